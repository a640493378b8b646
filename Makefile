# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
# make test-asan: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# make fuzz: each libFuzzer target for FUZZ_SECONDS (60 unless told), stopping at a finding.
# make package: the Debian package, built with Debian's own compiler flags, in build-package/.
# make screenshots: the three pictures of docs/, remade from scripted headless games.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = bitmap_fuzz text_files_fuzz script_fuzz command_line_fuzz run_text_fuzz \
	shade_text_fuzz
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)

.PHONY: play test test-asan fuzz build setup specimens package screenshots clean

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

# Debian keeps a game's program in /usr/games and its data in /usr/share/games.
package: setup
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
		-DCMAKE_INSTALL_BINDIR=games -DLEVORNE_INSTALL_DATA_DIR=share/games/levorne \
		-DBUILD_TESTING=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"
	cmake --build $(PACKAGE_BUILD) -j$(JOBS)
	cd $(PACKAGE_BUILD) && cpack

screenshots: build
	cmake --build $(BUILD) --target screenshots

setup:
	./scripts/setup-debian.sh

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
