# Short ways into the CMake build. See README.md.

BUILD ?= build
PREFIX ?= /usr/local
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
CMAKE_OPTIONS ?=
BENCH_OPTIONS ?=

SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')
MAKEFLAGS += --no-print-directory
# What every build needs, checked in the same call as what a target needs besides, so that one
# message names all that is missing.
TOOLCHAIN = $(firstword $(CXX)) g++ cmake cmake

# $(call configure,options) and $(call compile,target)
configure = cmake -S . -B $(BUILD) --log-level=WARNING $(1) $(CMAKE_OPTIONS)
compile = cmake --build $(BUILD) --parallel $(JOBS) --target $(1)

.PHONY: all example test sanitize bench lint format check-format install clean toolchain

all: toolchain
	$(call configure)
	$(call compile,tazro)

example: all
	$(BUILD)/tazro -i examples/primates.phy --r_seed 1

test:
	@tools/need $(TOOLCHAIN) gtest/gtest.h libgtest-dev gmock/gmock.h libgmock-dev
	$(call configure,-DTAZRO_TESTS=ON)
	$(call compile,tazro_tests)
	ctest --test-dir $(BUILD) --parallel $(JOBS) --output-on-failure --no-tests=error

sanitize:
	$(MAKE) test BUILD=$(BUILD)-sanitize CMAKE_OPTIONS='$(CMAKE_OPTIONS) -DTAZRO_SANITIZE=ON'

bench:
	@tools/need $(TOOLCHAIN) benchmark/benchmark.h libbenchmark-dev
	$(call configure,-DTAZRO_BENCH=ON)
	$(call compile,tazro_bench)
	$(BUILD)/tazro_bench $(BENCH_OPTIONS)

lint: toolchain
	@tools/need clang-tidy clang-tidy
	$(call configure)
	find src -name '*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(BUILD) --quiet \
	  --extra-arg=-fno-caret-diagnostics

format:
	@tools/need clang-format clang-format
	@clang-format -i $(SOURCES)

check-format:
	@tools/need clang-format clang-format
	@clang-format --dry-run --Werror $(SOURCES)

install: all
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(BUILD)-* examples/*_tazro_*.txt

toolchain:
	@tools/need $(TOOLCHAIN)
