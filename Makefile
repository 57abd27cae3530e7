# Thin wrapper: everything is CMake underneath (see CMakePresets.json).
.PHONY: all deps test-deps build run test clean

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

test: test-deps build
	ctest --preset default

clean:
	rm -rf build build-asan
