# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
# make test-asan: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# make fuzz: each libFuzzer target for FUZZ_SECONDS (60 unless told), stopping at a finding.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = bitmap_fuzz text_files_fuzz script_fuzz command_line_fuzz run_text_fuzz \
	shade_text_fuzz
JOBS ?= $(shell nproc)

.PHONY: play test test-asan fuzz build setup specimens clean

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEVORNE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

fuzz: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLEVORNE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

specimens: build
	cmake --build $(BUILD) --target specimens

setup:
	./scripts/setup-debian.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
