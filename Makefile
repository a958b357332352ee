# The two commands of the README: `make run` and `make test`.
SHELL := /bin/bash

# Debian packages each command needs.
PKGS_BUILD := cmake ninja-build g++ ccache qt6-base-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dri \
              libglx-mesa0 libxkbcommon-dev fonts-dejavu-core qt6-translations-l10n \
              libjpeg62-turbo-dev fonts-liberation2 qt6-multimedia-dev
PKGS_TEST  := $(PKGS_BUILD) clang lld libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev clang-format \
              xvfb xauth locales openssl poppler-utils openbox xdotool x11-utils

JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test deps-run deps-test build-release build-test build-gcc

run: deps-run build-release
	./build/release/src/app/kavento

# The sanitizer build runs every test but the window and drawing tests (label gl). Those draw full-size
# windows through Mesa's software rasteriser, which the sanitizers slow many times over, so they run in
# the optimised g++ build, which make test builds anyway to keep the tree compiling with Debian's own
# compiler. Both runs report before the command fails.
test: deps-test build-test build-gcc
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then run="xvfb-run -a"; else run=""; fi; \
	status=0; \
	( cd build/test && $$run ctest --output-on-failure -j $(JOBS) -LE '^gl$$' ) || status=1; \
	( cd build/gcc && $$run ctest --output-on-failure -j $(JOBS) -L '^gl$$' ) || status=1; \
	exit $$status

build-release:
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=OFF
	cmake --build build/release -j $(JOBS)

# The test build: warnings are errors.
build-test:
	CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DKV_BUILD_TESTS=ON -DKV_SANITIZE=ON -DKV_FUZZ=ON -DKV_WERROR=ON -DKV_BUILD_BENCH=OFF
	cmake --build build/test -j $(JOBS)

# g++ (Debian's default compiler), optimised, tests included, and the benchmarks (built, never run, so
# that they keep compiling; they measure an optimised build).
build-gcc:
	CXX=g++ cmake -S . -B build/gcc -G Ninja -DCMAKE_BUILD_TYPE=Release -DKV_BUILD_TESTS=ON -DKV_BUILD_BENCH=ON
	cmake --build build/gcc -j $(JOBS)

# Installs what is missing (apt-get as root, sudo otherwise); does nothing when all is there.
define install_missing
	@missing=""; for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo apt-get update -q && DEBIAN_FRONTEND=noninteractive $$sudo apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install_missing,$(PKGS_BUILD))

# Number formatting is tested under a comma-decimal locale as well.
deps-test:
	$(call install_missing,$(PKGS_TEST))
	@locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || { \
	  if [ "$$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi; \
	  $$sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8; }
