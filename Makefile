# Thin wrapper: everything is CMake underneath (see CMakePresets.json).
.PHONY: all deps test-deps web-deps web-test-deps web-logic-tests web-bench build run test package web-build web clean

all: build

deps:
	scripts/install-deps

test-deps:
	scripts/install-deps --test

web-deps:
	scripts/install-deps --web

build: deps
	cmake --preset default
	cmake --build --preset default

# The game alone, not its tests and benchmarks (in the same build tree): half the files and under
# a quarter of the processor time of the whole build, for a quick first start on a school PC.
run: deps
	cmake --preset default
	cmake --build --preset default --target mirupot
	./build/mirupot

# Both compilers every time: the desktop and its tests with GCC, the logic tests and the site
# with em++; the browser tests (web_* in ctest) run on that site in headless Chromium and in
# WebKitGTK. As many tests at once as the machine has processors.
# CTEST_FLAGS: more of ctest's options, as .ci/run passes (given to both runs; a relative
# --output-junit file lands in each build tree).
test: test-deps build web-build web-test-deps web-logic-tests
	status=0; ctest --preset default -j $$(nproc) $(CTEST_FLAGS) || status=$$?; \
	ctest --test-dir build-web-tests --output-on-failure $(CTEST_FLAGS) || status=$$?; \
	exit $$status

# playwright-core and selenium-webdriver for the browser tests, exactly as the lockfile says; no
# browser download (the tests drive Debian's Chromium and WebKitGTK).
WEB_TEST_MODULES = tests/web/node_modules/.package-lock.json
$(WEB_TEST_MODULES): tests/web/package.json tests/web/package-lock.json
	cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
	touch $@

web-test-deps: test-deps $(WEB_TEST_MODULES)

# The logic tests built by em++ and run as wasm under node: the same test files as with GCC.
web-logic-tests: web-deps
	$(WEB_ENV) emcmake cmake -S . -B build-web-tests -DCMAKE_BUILD_TYPE=Release \
		-DMIRUPOT_BUILD_TESTS=ON -DMIRUPOT_BUILD_BENCH=OFF
	$(WEB_ENV) cmake --build build-web-tests -j 6 --target logic_tests

# The browser benchmark beside its yardstick page, at full speed and on a 4× slower CPU, with
# Lighthouse's performance score and matches per second as wasm (in Chromium and under node) and
# native.
web-bench: build web-build web-test-deps web-logic-tests
	$(WEB_ENV) cmake --build build-web-tests -j 6 --target match_rate
	cmake --build --preset default --target logic_bench
	node bench/web/run.mjs

# The Debian package, build/mirupot_<version>_<arch>.deb (dpkg-dev and file come with test-deps).
package: test-deps build
	cd build && cpack -G DEB

# The browser build: the site in build-web/site, served from this machine for a try.
# em++ of Debian's emscripten runs its JavaScript tools on the machine's node, which needs
# Debian's node modules on its path.
WEB_ENV = NODE_PATH=/usr/share/nodejs

web-build: web-deps
	$(WEB_ENV) emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DMIRUPOT_BUILD_TESTS=OFF
	$(WEB_ENV) cmake --build build-web -j 6

# HOST=0.0.0.0: served to the other machines of the network too (the class's tablets), not only to
# this one. Only from make's command line: a shell's own HOST (zsh's: the machine's name) is not
# taken.
HOST = 127.0.0.1
web: web-build
	node platform/web/serve.mjs build-web/site 8000 '$(HOST)'

clean:
	rm -rf build build-asan build-web build-web-tests
