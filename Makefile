# Lumtar: make run | make test | make package | make install | make test-asan
#         make test-windows-core | make bench | make fuzz | make serve
SHELL := bash
.SHELLFLAGS := -o pipefail -c
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PROGRAM ?= qvd
PREFIX ?= /usr/local

# The makes that cmake --build starts would announce every folder they enter.
MAKEFLAGS += --no-print-directory
# Test lines only: ctest's "Start" lines double every test.
CTEST_LINES = grep --line-buffered -v -E '^ +Start +[0-9]+: '

.PHONY: deps build build-run run test test-asan package install test-windows-core bench fuzz serve clean

deps:
	@bash scripts/install-deps.sh test

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The programs alone, optimised and without tests, in their own folder.
build-run:
	@bash scripts/install-deps.sh run
	@cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DLUMTAR_BUILD_TESTS=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build build-run -j $(JOBS)

run: build-run
	@bash scripts/run.sh build-run/bin/$(PROGRAM)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) | $(CTEST_LINES)

test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLUMTAR_SANITIZE=ON >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) | $(CTEST_LINES)

# A Debian package of the three programs: build-run/lumtar_VERSION_ARCH.deb.
package: build-run
	@cd build-run && cpack -G DEB

install: build-run
	@cmake --install build-run --prefix $(PREFIX)

# The core and its tables built for Windows with MinGW-w64 and run under Wine.
test-windows-core:
	@bash scripts/install-deps.sh windows
	@bash scripts/test-windows-core.sh

bench: deps
	@cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DLUMTAR_BUILD_TESTS=OFF -DLUMTAR_BUILD_BENCH=ON >/dev/null
	@cmake --build build-release -j $(JOBS)
	@python3 scripts/bench.py build-release docs/benchmarks.md

fuzz:
	@bash scripts/install-deps.sh fuzz
	@bash scripts/fuzz.sh

serve:
	@bash scripts/serve.sh

clean:
	rm -rf $(BUILD) build-run build-asan build-release build-fuzz build-windows
