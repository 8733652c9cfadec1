# The two set-up commands of a fresh Debian 12 machine: `make run` and `make test`.
BUILD_TYPE ?= Release
SANITIZE ?= 0
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
  BUILD_DIR := build/sanitize
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=Debug -DQUILLBOX_SANITIZE=ON
else
  BUILD_DIR := build/$(shell echo $(BUILD_TYPE) | tr A-Z a-z)
  CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)
endif

.PHONY: deps configure build run test fuzz bench format clean install package

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) $(EXTRA_CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/seed-data.sh
	@scripts/start.sh $(BUILD_DIR)/src/quillbox

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -LE fuzz

# Installs below PREFIX (default /usr/local): programs, menu entry, file type, icons, help pages.
PREFIX ?= /usr/local
install: build
	@scripts/install-prefix.sh $(BUILD_DIR) "$(PREFIX)"

# A Debian package for `apt install ./build/package/quillbox_*.deb`.
package: build
	@cpack --config $(BUILD_DIR)/CPackConfig.cmake -B $(CURDIR)/build/package

# The long mutation run over the notes-file reader (best with SANITIZE=1).
fuzz: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -L fuzz

bench: deps
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLBOX_BENCH=ON -DQUILLBOX_TESTS=OFF > /dev/null
	@cmake --build build/bench --target quillbox_bench -j $(JOBS)
	@build/bench/bench/quillbox_bench $(BENCH_ARGS)

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	@rm -rf build
