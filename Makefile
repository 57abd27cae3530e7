# Thin wrapper: everything is CMake underneath (see CMakePresets.json).
.PHONY: all deps test-deps web-deps build run test package web-build web clean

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

run: build
	./build/mirupot

test: test-deps build
	ctest --preset default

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

web: web-build
	node platform/web/serve.mjs build-web/site 8000

clean:
	rm -rf build build-asan build-web
