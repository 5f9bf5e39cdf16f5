# The entry points: `make run`, `make test` and `make windows`. They install
# what is missing first, so they work on a fresh Debian 12 machine.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
ASAN_BUILD ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
# libFuzzer runs: seconds per target.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_TARGETS = form fixed cli
# The Windows programs, cross-built with MinGW-w64 and run under Wine: the
# 32-bit ones (the main ones) and the 64-bit ones.
WIN_BUILD ?= build-win32
WIN64_BUILD ?= build-win64
# The host build generates the resource scripts from res/; each Windows
# build compiles them with its own windres.
WIN_HOST_FLAGS = -DYW_LINUX_CLI=$(abspath $(BUILD))/bin/yearwise-cli -DYW_HOST_BUILD=$(abspath $(BUILD))
WIN_CMAKE_FLAGS ?= $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake $(WIN_HOST_FLAGS)
WIN64_CMAKE_FLAGS ?= $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-x86_64.cmake $(WIN_HOST_FLAGS)
WIN_READY = scripts/windows-ready

PREFIX ?= /usr/local
# The time the packages date their files with: the user's, else the last
# commit's (scripts/source-date-epoch). Every build sees the same one.
ifeq ($(SOURCE_DATE_EPOCH),)
SOURCE_DATE_EPOCH := $(shell scripts/source-date-epoch)
endif
export SOURCE_DATE_EPOCH
# make reproducible: where the second build goes.
REPRO_BUILD ?= build-reproducible
# What `make run` may start, with the help page: no tests, no benchmarks.
PROGRAMS = yearwise yearwise-cli yw_help

.PHONY: all deps configure build test test-linux test-asan test-windows windows windows-build windows64-build \
        windows-package host-resources \
        run install package bench fuzz clean reproducible

all: build

# What scripts/install-deps installs first: the Linux build's packages for
# run, install and package; the Windows cross build and Wine only for the
# goals that build the Windows programs; everything for test and bench.
DEPS := linux
ifneq ($(filter windows windows-build windows64-build windows-package host-resources reproducible,$(MAKECMDGOALS)),)
DEPS := windows
endif
ifneq ($(filter test test-linux test-asan test-windows bench,$(MAKECMDGOALS)),)
DEPS := test
endif

deps:
	@scripts/install-deps $(DEPS)

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

# A build configured before the Windows tools were installed (make run,
# then make windows) looks for them again once they are there.
configure: deps $(BUILD)/build.ninja
	@if grep -qs '^YW_WIN32_TOOLS:INTERNAL=OFF' $(BUILD)/CMakeCache.txt && \
	  command -v i686-w64-mingw32-windres >/dev/null && command -v i686-w64-mingw32-g++ >/dev/null; then \
	  cmake $(BUILD); fi

build: configure
	cmake --build $(BUILD)

test: test-linux test-asan test-windows
	@$(MAKE) --no-print-directory reproducible

test-linux: build
	ctest --test-dir $(BUILD) --output-on-failure

$(ASAN_BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYW_SANITIZE=ON -DYW_BENCH=OFF

test-asan: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) --parallel 2
	$(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure

# The cross builds compile the host build's resource scripts, which must
# exist before they build.
host-resources: configure
	cmake --build $(BUILD) --target yw_win32_resources

$(WIN_BUILD)/build.ninja: CMakeLists.txt cmake/mingw-i686.cmake cmake/MinGW.cmake | deps host-resources
	cmake -S . -B $(WIN_BUILD) -G Ninja $(WIN_CMAKE_FLAGS)

$(WIN64_BUILD)/build.ninja: CMakeLists.txt cmake/mingw-x86_64.cmake cmake/MinGW.cmake | deps host-resources
	cmake -S . -B $(WIN64_BUILD) -G Ninja $(WIN64_CMAKE_FLAGS)

# Yearwise.exe, yearwise-cli.exe and the help page, in $(WIN_BUILD)/bin
# (32-bit) and $(WIN64_BUILD)/bin (64-bit).
windows: host-resources $(WIN_BUILD)/build.ninja $(WIN64_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) --target yearwise yearwise-cli yw_help
	cmake --build $(WIN64_BUILD) --target yearwise yearwise-cli yw_help
	@echo "Yearwise.exe, yearwise-cli.exe and the help page yearwise.html are in $(WIN_BUILD)/bin (32-bit)" \
	  "and $(WIN64_BUILD)/bin (64-bit)"

# The Windows programs and their tests under Wine, 32-bit and then 64-bit,
# each build's on one virtual X display (Wine's windows need one, and its
# server keeps the display it started with); each skipped with a message
# where its cross compiler or Wine cannot be had. The Wine servers are
# ended however the tests end; a failure in either fails the whole. Each
# suite starts with no server left of an earlier run, of either build.
WINE_STOP_ALL = scripts/wine-run --prefix $(abspath $(WIN_BUILD))/wine --stop 2>/dev/null; \
  scripts/wine-run --prefix $(abspath $(WIN64_BUILD))/wine --arch win64 --stop 2>/dev/null
test-windows: build
	@status=0; \
	if $(WIN_READY) win32; then \
	  $(WINE_STOP_ALL); \
	  $(MAKE) --no-print-directory windows-build && \
	  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir $(WIN_BUILD) --output-on-failure || status=1; \
	  scripts/wine-run --prefix $(abspath $(WIN_BUILD))/wine --stop; \
	fi; \
	if $(WIN_READY) win64; then \
	  $(WINE_STOP_ALL); \
	  $(MAKE) --no-print-directory windows64-build && \
	  xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir $(WIN64_BUILD) --output-on-failure || status=1; \
	  scripts/wine-run --prefix $(abspath $(WIN64_BUILD))/wine --arch win64 --stop; \
	fi; \
	exit $$status

# The download in $(WIN_BUILD): Yearwise-<version>-win32.zip and the
# per-user installer Yearwise-<version>-setup.exe; where a 64-bit build is
# configured ($(WIN64_BUILD)), its Yearwise-<version>-win64.zip beside them;
# their SHA256SUMS, and the signatures scripts/release-sign makes where the
# maintainer gives keys.
windows-package: windows
	cmake --build $(WIN_BUILD) --target windows_package
	@if [ -f $(WIN64_BUILD)/build.ninja ]; then \
	  cmake --build $(WIN64_BUILD) --target windows_package && \
	  cmake -E copy $(WIN64_BUILD)/Yearwise-*-win64.zip $(WIN_BUILD)/; \
	fi
	@cd $(WIN_BUILD) && $(CURDIR)/scripts/release-sign sums . $$(ls Yearwise-*.zip Yearwise-*-setup.exe) && \
	  ls -1 Yearwise-*.zip Yearwise-*-setup.exe SHA256SUMS* | sed 's|^|$(WIN_BUILD)/|'

windows-build: host-resources $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD)

windows64-build: host-resources $(WIN64_BUILD)/build.ninja
	cmake --build $(WIN64_BUILD)

fuzz:
	@scripts/install-deps fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DYW_FUZZ=ON -DYW_GUI=OFF -DYW_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --parallel 2
	@tests/fuzz/run $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_TARGETS)

run: configure
	cmake --build $(BUILD) --target $(PROGRAMS)
	@scripts/run $(BUILD)

# `make install PREFIX=... DESTDIR=...`
install: configure
	cmake --build $(BUILD) --target $(PROGRAMS) yw_desktop
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, $(BUILD)/yearwise_<version>_<arch>.deb, and its
# SHA256SUMS (signed where YW_GPG_KEY is set: scripts/release-sign). CPack
# gives the .deb's three members the modes the umask leaves: 022, as
# dpkg-deb's.
package: configure
	cmake --build $(BUILD) --target $(PROGRAMS) yw_desktop
	rm -f $(BUILD)/yearwise_*.deb
	cd $(BUILD) && umask 022 && cpack
	@cd $(BUILD) && $(CURDIR)/scripts/release-sign sums . $$(ls yearwise_*.deb)

# The shipped files built again from a copy of the tree, in another folder,
# under another TZ, locale and umask, and compared byte for byte with
# these: the .deb and, where the Windows part can be built, both builds'
# programs, both zips and the setup program (scripts/reproducible).
reproducible: package
	@if $(WIN_READY) win32 && $(WIN_READY) win64; then \
	  $(MAKE) --no-print-directory windows-package && \
	  scripts/reproducible check --work $(REPRO_BUILD) --cmake-flags="$(CMAKE_FLAGS)" --linux $(BUILD) \
	    --win32 $(WIN_BUILD) --win64 $(WIN64_BUILD); \
	else \
	  echo "reproducible: the Windows files are not compared (above: why)"; \
	  scripts/reproducible check --work $(REPRO_BUILD) --cmake-flags="$(CMAKE_FLAGS)" --linux $(BUILD); \
	fi

# The Windows figures need the Windows build; without a cross compiler or
# Wine the bench says it skipped them.
bench: build
	@if $(WIN_READY); then $(MAKE) --no-print-directory windows-build; fi
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WIN_BUILD) $(WIN64_BUILD) $(REPRO_BUILD)
