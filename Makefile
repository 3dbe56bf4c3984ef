# Two set-up commands: `make run` and `make test` (see README.md).
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

# make install [PREFIX=/usr] [DESTDIR=...] [STRIP=1]: builds what it installs
# (the programs, bundles and libraries; no test or benchmark) and installs
# it (layout in cmake/Zor.cmake), stripped with STRIP=1 or as
# `make install-strip`; make uninstall removes exactly that again. A tree it
# configures first is configured without the tests (BUILD_TESTING off: no
# GoogleTest needed); a tree configured before keeps its tests.
PREFIX ?=
STRIP ?=
# More arguments for every cmake configure (a packager's own, docs/build.md).
CMAKE_ARGS ?=

.PHONY: deps configure build build-asan run test fuzz install install-strip uninstall clean

# Ninja when it is installed (install-deps installs it; a tree configured
# before with another generator keeps it), and ccache when it is installed
# (told that the tests' precompiled header may be cached).
# Recursive variables: looked up when a recipe runs, after `deps`.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,$(if $(shell command -v ninja),-G Ninja))
ccache = env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache
launcher = $(if $(shell command -v ccache),"-DCMAKE_C_COMPILER_LAUNCHER=$(ccache)" "-DCMAKE_CXX_COMPILER_LAUNCHER=$(ccache)")

deps:
	@./scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) $(call generator,$(BUILD)) $(launcher) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBUILD_TESTING=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(call generator,$(ASAN_BUILD)) $(launcher) -DCMAKE_BUILD_TYPE=Debug \
		-DZOR_SANITIZE=ON -DBUILD_TESTING=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

run: build
	@./scripts/run-sample.sh $(BUILD)

test: build build-asan
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	@cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS) -LE no-asan

# The fuzz targets (tests/fuzz) with clang's libFuzzer and the sanitizers,
# each run for FUZZ_SECONDS; FUZZ_TARGETS picks some (default: all).
fuzz:
	@./scripts/install-deps.sh --fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
		-DCMAKE_CXX_COMPILER=clang++ -DZOR_SANITIZE=ON -DZOR_FUZZ=ON \
		-DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets
	@FUZZ_SECONDS=$(FUZZ_SECONDS) ./scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_TARGETS)

install:
	@./scripts/install-deps.sh --no-tests
	@cmake -S . -B $(BUILD) $(call generator,$(BUILD)) $(launcher) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF) $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target deliverables
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX)) $(if $(STRIP),--strip)

install-strip:
	@$(MAKE) --no-print-directory install STRIP=1

uninstall:
	@test -f $(BUILD)/zor-uninstall.cmake || { echo "no build in $(BUILD): nothing known to uninstall" >&2; exit 1; }
	@DESTDIR="$(DESTDIR)" cmake $(if $(PREFIX),-DZOR_PREFIX=$(PREFIX)) -P $(BUILD)/zor-uninstall.cmake

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
