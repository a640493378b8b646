# make play: set up a fresh Debian machine, build, and start the game on the data it ships.
# make test: the same set-up, then the whole test suite.
# make web: the browser build in build/web; make serve-web serves it on 127.0.0.1;
# make test-web: its end-to-end tests in a headless Chromium.
BUILD ?= build
JOBS ?= $(shell nproc)
# Debian's emscripten finds its optimiser's modules (acorn) only there.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs

.PHONY: play test build setup specimens clean web serve-web test-web

play: build
	./$(BUILD)/levorne --data data

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

specimens: build
	cmake --build $(BUILD) --target specimens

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

setup:
	./scripts/setup-debian.sh

clean:
	rm -rf $(BUILD) tests/web/node_modules
