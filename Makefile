# The entry points: `make run`, `make test` and `make windows`. They install
# what is missing first, so they work on a fresh Debian 12 machine.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The 32-bit Windows programs, cross-built with MinGW-w64 and run under Wine.
WIN_BUILD ?= build-win32
WIN_CMAKE_FLAGS ?= $(CMAKE_FLAGS) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
  -DYW_LINUX_CLI=$(abspath $(BUILD))/bin/yearwise-cli
WIN_READY = scripts/windows-ready

.PHONY: all deps configure build test test-linux test-windows windows windows-build run bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

$(WIN_BUILD)/build.ninja: CMakeLists.txt cmake/mingw-i686.cmake | deps
	cmake -S . -B $(WIN_BUILD) -G Ninja $(WIN_CMAKE_FLAGS)

# yearwise-cli.exe and the help page, in $(WIN_BUILD)/bin.
windows: deps $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) --target yearwise-cli
	@echo "yearwise-cli.exe and its help page yearwise.html are in $(WIN_BUILD)/bin"

test: test-linux test-windows

test-linux: build
	ctest --test-dir $(BUILD) --output-on-failure

# The Windows programs and their tests under Wine; skipped with a message
# where the cross compiler or Wine cannot be had. The Wine server is ended
# however the tests end.
test-windows: build
	@if $(WIN_READY); then \
	  $(MAKE) --no-print-directory windows-build && \
	  { ctest --test-dir $(WIN_BUILD) --output-on-failure; status=$$?; \
	    scripts/wine-run --prefix $(abspath $(WIN_BUILD))/wine --stop; exit $$status; }; \
	fi

windows-build: deps $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD)

run: build
	@scripts/run $(BUILD)

bench: build
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD) $(WIN_BUILD)
