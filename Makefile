# SPDX-License-Identifier: GPL-3.0-or-later
# `make run` builds and starts Kelvora on the bundled season; `make test` builds and
# runs every test. Both first install the Debian packages listed in .ci/packages that
# are missing.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 30
FUZZ_RUNS  ?= 10000000
# Above the largest seed (the shipped help file, 40 KB), so that no seed is cut; the
# time limit keeps the run short.
FUZZ_MAX_LEN ?= 65536
JOBS       ?= $(shell nproc)
PACKAGES   := $(shell cat .ci/packages)
SUDO       := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps configure build run test check asan fuzz fuzz-build fuzz-long validate bench deb clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds the program and the export tool (not the tests), then starts the program in
# the repository, its base folder.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kelvora kelvora-export
	./$(BUILD)/kelvora

# Everything CI checks: the full test suite, the same under sanitizers, a short
# fuzzing run of every parser, the desktop files and the Debian package.
test: check asan fuzz validate deb

check: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole program's tests, widget tests included (offscreen), under AddressSanitizer
# and UBSan. Leaks found inside system libraries are suppressed in tests/lsan.supp.
asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DKELVORA_CORE_ONLY=OFF -DKELVORA_SANITIZE=ON \
	  -DKELVORA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1"
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

fuzz-build: deps
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DKELVORA_CORE_ONLY=ON -DKELVORA_FUZZ=ON \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Runs every fuzz target from its seeds in fuzz/seeds and its kept corpus, with the
# libFuzzer limit $(1).
define run_fuzzers
	@set -e; for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  [ -x "$$f" ] || continue; \
	  name=$$(basename $$f); corpus=$(FUZZ_BUILD)/corpus/$$name; mkdir -p $$corpus; \
	  echo "fuzzing $$name ($(1))"; \
	  $$f $(1) -rss_limit_mb=2048 -max_len=$(FUZZ_MAX_LEN) -print_final_stats=1 \
	    $$corpus fuzz/seeds/$$name 2>$(FUZZ_BUILD)/$$name.log || \
	    { tail -n 60 $(FUZZ_BUILD)/$$name.log; exit 1; }; \
	  grep -h 'stat::number_of_executed_units\|DONE' $(FUZZ_BUILD)/$$name.log | tail -n 2; \
	done
endef

# A short run of every target (CI).
fuzz: fuzz-build
	$(call run_fuzzers,-max_total_time=$(FUZZ_SECONDS))

# Every target until $(FUZZ_RUNS) inputs.
fuzz-long: fuzz-build
	$(call run_fuzzers,-runs=$(FUZZ_RUNS))

validate: build
	@for d in res/*.desktop; do [ ! -f "$$d" ] || desktop-file-validate "$$d" || exit 1; done
	@for m in res/*.metainfo.xml; do [ ! -f "$$m" ] || appstreamcli validate --no-net "$$m" || exit 1; done

bench: build
	@for b in kelvora_bench kelvora_gui_bench kelvora_startup_bench; do \
	  [ ! -x $(BUILD)/bench/$$b ] || $(BUILD)/bench/$$b || exit 1; done

# The Debian package $(BUILD)/kelvora_<version>_amd64.deb of the install rules, checked
# by lintian (an error fails).
deb: build
	rm -f $(BUILD)/kelvora_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error $(BUILD)/kelvora_*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
