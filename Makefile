# The two commands of the README: `make run` and `make test`.
#   make          the user build in build/: optimised dravimol, dravimol-dict, the distribution
#   make test     that, then the sanitised test build in build/dev, and every test
#   make install  the user build into $(DESTDIR)$(PREFIX): bin/, share/dravimol, manual pages
#   make package  the Debian package build/dravimol_<version>_<arch>.deb
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
MAKEFLAGS += --no-print-directory

.PHONY: all setup build dev run test install package bench pictures clean

all: build

setup:
	@scripts/setup

# configure PRESET FOLDER: configures once; a folder left by another generator is remade.
define configure
	@if [ -f $(2)/CMakeCache.txt ] && ! grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(2)/CMakeCache.txt; then \
	  echo "$(2) was configured with another generator: configuring it afresh"; rm -rf $(2); fi
	@[ -f $(2)/CMakeCache.txt ] || cmake --preset $(1) >/dev/null
endef

build: setup
	$(call configure,user,build)
	@cmake --build --preset user -j $(JOBS)

dev: build
	$(call configure,dev,build/dev)
	@cmake --build --preset dev -j $(JOBS)

# The first start installs the delivered data into the drive root unless a drive
# holds dravimol.ini.
run: build
	build/dravimol

test: dev
	@ctest --preset dev -j $(JOBS)

install: build
	DESTDIR="$(DESTDIR)" cmake --install build --prefix "$(PREFIX)"

package: build
	@cd build && cpack --config CPackConfig.cmake >/dev/null && ls "$$PWD"/dravimol_*.deb

# The README's pictures in docs/, made by dravimol-rig from the delivered files.
pictures: build
	@scripts/pictures build

bench:
	@scripts/setup --bench
	bench/run
	bench/host_run
	bench/base_forms

clean:
	rm -rf build
