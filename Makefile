# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
# make test-asan: the whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
# make coverage: the whole suite in a build that counts what it runs, then the lines and
# branches run in each folder of the sources (gcovr).
# make fuzz: each libFuzzer target for FUZZ_SECONDS (60 unless told), stopping at a finding.
# make package: the Debian package, built with Debian's own compiler flags, in build-package/.
# make screenshots: the three pictures of docs/, remade from scripted headless games.
# make web: the browser build in build/web; make serve-web serves it on 127.0.0.1;
# make test-web: its end-to-end tests in headless Chromium and Firefox ESR, and in WebKitGTK
# under an X server of their own.
# make bench: the benchmark against a floor program, in a Release build of its own.
# make bench-web: the browser build's benchmark in Chromium against a floor page, Lighthouse, and
# the page's sound through a sound server of its own in Chromium, Firefox ESR and WebKitGTK.
# make windows: the Windows build, cross-compiled with mingw-w64, its zip and its installer in
# build/windows/; make test-windows: its tests under wine, in an X server of their own.
# make release: every file of a version, built from its sources' archive, with SHA256SUMS, in
# build/release/; make test-release: two releases from two clones, byte for byte the same.
BUILD ?= build
ASAN_BUILD ?= build-asan
COVERAGE_BUILD ?= build-coverage
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS = bitmap_fuzz text_files_fuzz script_fuzz command_line_fuzz run_text_fuzz \
	shade_text_fuzz
PACKAGE_BUILD ?= build-package
# Beside the flags of dpkg-buildflags (hardening=+all), which Debian 12 leaves out of them:
# probes of large stack frames, and CET's shadow stack and indirect branch tracking.
HARDENING_FLAGS = -fstack-clash-protection -fcf-protection
# Debian 12's C library start files carry no CET marks, so the linker would drop the program's
# own: they are set for the whole program. Linux enforces only the shadow stack on programs,
# and the start files keep it (plain calls and returns).
HARDENING_LINK_FLAGS = -Wl,-z,ibt -Wl,-z,shstk
JOBS ?= $(shell nproc)
BENCH_BUILD ?= build-release
BENCH_RUNS ?= 5
WINDOWS_BUILD ?= $(BUILD)/windows
# SDL2, libpng and GoogleTest built for Windows once, and kept.
WINDOWS_DEPENDENCIES ?= $(BUILD)/windows-deps
# Where make release puts a version's files; make test-release makes its two releases in
# RELEASE_TEST.
RELEASE ?= $(BUILD)/release
RELEASE_TEST ?= $(BUILD)/release-test
# The one time every build stamps on what it makes (the files' dates in the archives, the
# Windows program's time stamp): the sources' commit's, so that the same sources make the same
# files whenever they are built.
ifndef SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH := $(shell ./scripts/source-date-epoch.sh)
endif
export SOURCE_DATE_EPOCH
# Debian's emscripten finds its optimiser's modules (acorn) only there.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: play test test-asan coverage fuzz build setup specimens bench bench-web package screenshots \
	clean web serve-web test-web windows test-windows setup-windows release test-release

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEVORNE_SANITIZE=ON
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j$(JOBS)

# The branches gcc adds for exceptions thrown through a call are no path of the game's; the
# counters of an earlier run are removed first. gcovr looks for counters in the coverage build
# only: from the top it would walk into the wine prefix, whose drive Z: is the whole system.
coverage: setup
	cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLEVORNE_COVERAGE=ON
	cmake --build $(COVERAGE_BUILD) -j$(JOBS)
	find $(COVERAGE_BUILD) -name '*.gcda' -delete
	# The case that a suite run as root plays as nobody writes its counters too.
	find $(COVERAGE_BUILD) -type d -exec chmod a+rwx {} +
	cd $(COVERAGE_BUILD) && umask 0 && ctest --output-on-failure -j$(JOBS)
	gcovr --root . --object-directory $(COVERAGE_BUILD) -j$(JOBS) \
		--filter 'bitmap/' --filter 'fonts/' --filter 'game/' --filter 'platform/' --filter 'tools/' \
		--exclude-throw-branches --exclude-unreachable-branches \
		--txt $(COVERAGE_BUILD)/coverage.txt --json-summary $(COVERAGE_BUILD)/coverage.json \
		$(COVERAGE_BUILD)
	./scripts/coverage-folders.py $(COVERAGE_BUILD)/coverage.json

fuzz: setup
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DLEVORNE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j$(JOBS)
	./tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

bench: setup
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BENCH_BUILD) -j$(JOBS) --target levorne levorne_floor levorne_bench
	./$(BENCH_BUILD)/bench/levorne_bench $(BENCH_BUILD)/levorne $(BENCH_BUILD)/bench/levorne_floor $(BENCH_RUNS)

bench-web: web bench/web/node_modules tests/web/node_modules
	node bench/web/bench.mjs $(BUILD)/web $(BENCH_RUNS)

bench/web/node_modules: bench/web/package.json bench/web/package-lock.json
	cd bench/web && npm ci --no-audit --no-fund
	touch $@

specimens: build
	cmake --build $(BUILD) --target specimens

# Debian keeps a game's program in /usr/games and its data in /usr/share/games. The folders
# CPack lays out take the umask's modes: 755 whoever builds.
package: setup
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
		-DCMAKE_INSTALL_BINDIR=games -DLEVORNE_INSTALL_DATA_DIR=share/games/levorne \
		-DBUILD_TESTING=OFF \
		-DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS) $(HARDENING_FLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS) $(HARDENING_LINK_FLAGS)"
	cmake --build $(PACKAGE_BUILD) -j$(JOBS)
	cd $(PACKAGE_BUILD) && umask 022 && cpack

screenshots: build
	cmake --build $(BUILD) --target screenshots

web: setup
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(BUILD)/emscripten -DCMAKE_BUILD_TYPE=MinSizeRel \
		-DLEVORNE_WEB_DIR=$(abspath $(BUILD))/web
	$(EMSCRIPTEN_ENV) cmake --build $(BUILD)/emscripten -j$(JOBS)

serve-web: web
	node scripts/serve-web.mjs $(BUILD)/web

# The native build makes the headless shots the browser's screens are compared with.
test-web: build web tests/web/node_modules
	node tests/web/run.mjs $(BUILD)/web $(BUILD)/levorne

tests/web/node_modules: tests/web/package.json tests/web/package-lock.json
	cd tests/web && npm ci --no-audit --no-fund
	touch $@

# The Windows program, its zip and its installer.
windows: setup-windows
	./scripts/windows-dependencies.sh $(WINDOWS_DEPENDENCIES) $(JOBS)
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DLEVORNE_WINDOWS_PREFIX=$(abspath $(WINDOWS_DEPENDENCIES))/prefix \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(WINDOWS_BUILD) -j$(JOBS) --target windows_packages

# The Linux build plays the same games, for the Windows one to be compared with.
test-windows: windows build
	cmake --build $(WINDOWS_BUILD) -j$(JOBS)
	cmake --build $(BUILD) -j$(JOBS) --target windows_wine_tests
	./tests/windows/run.sh $(BUILD) $(WINDOWS_BUILD) $(JOBS)

# The sources of the commit checked out; what is not committed is left out.
release:
	./scripts/release.sh $(RELEASE) $(JOBS) $(WINDOWS_DEPENDENCIES)

# Both releases take the Windows dependencies from the one cache, built once.
test-release:
	./tests/release/twice.sh $(RELEASE_TEST) $(JOBS) $(WINDOWS_DEPENDENCIES)

setup:
	./scripts/setup-debian.sh

setup-windows:
	./scripts/setup-debian.sh windows

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(COVERAGE_BUILD) $(FUZZ_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD) tests/web/node_modules \
		bench/web/node_modules
