# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
# make package: the Debian package, built with Debian's own compiler flags, in build-package/.
# make screenshots: the three pictures of docs/, remade from scripted headless games.
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)

.PHONY: play test build setup specimens package screenshots clean

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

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
	rm -rf $(BUILD) $(PACKAGE_BUILD)
