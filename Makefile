# The two entry points: `make run` and `make test`. Both install what is
# missing first, so they work on a fresh Debian 12 machine.
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
PREFIX ?= /usr/local
# What `make run` may start, with the help page: no tests, no benchmarks.
PROGRAMS = yearwise yearwise-cli yw_help

.PHONY: all deps configure build test run install package bench clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure

run: configure
	cmake --build $(BUILD) --target $(PROGRAMS)
	@scripts/run $(BUILD)

# `make install PREFIX=... DESTDIR=...`
install: configure
	cmake --build $(BUILD) --target $(PROGRAMS) yw_desktop
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, $(BUILD)/yearwise_<version>_<arch>.deb.
package: configure
	cmake --build $(BUILD) --target $(PROGRAMS) yw_desktop
	cd $(BUILD) && cpack

bench: build
	@scripts/bench $(BUILD)

clean:
	rm -rf $(BUILD)
