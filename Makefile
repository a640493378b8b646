# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
BUILD ?= build
JOBS ?= $(shell nproc)
# make bench: a Release build of its own, and the benchmark's runs of the game and the floor.
BENCH_BUILD ?= build-release
BENCH_RUNS ?= 5

.PHONY: play test build setup specimens bench clean

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j$(JOBS) --target levorne levorne_floor levorne_bench
	./$(BENCH_BUILD)/bench/levorne_bench $(BENCH_BUILD)/levorne $(BENCH_BUILD)/bench/levorne_floor $(BENCH_RUNS)

specimens: build
	cmake --build $(BUILD) --target specimens

setup:
	./scripts/setup-debian.sh

clean:
	rm -rf $(BUILD) $(BENCH_BUILD)
