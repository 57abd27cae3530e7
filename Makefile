# Thin wrapper: everything is CMake underneath (see CMakePresets.json).
.PHONY: all deps test-deps build run test package clean

all: build

deps:
	scripts/install-deps

test-deps:
	scripts/install-deps --test

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	./build/mirupot

# CTEST_FLAGS: more of ctest's options, as .ci/run passes.
test: test-deps build
	ctest --preset default $(CTEST_FLAGS)

# The Debian package, build/mirupot_<version>_<arch>.deb (dpkg-dev and file come with test-deps).
package: test-deps build
	cd build && cpack -G DEB

clean:
	rm -rf build build-asan
