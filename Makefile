# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build setup specimens clean

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

specimens: build
	cmake --build $(BUILD) --target specimens

setup:
	./scripts/setup-debian.sh

clean:
	rm -rf $(BUILD)
