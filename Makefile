# make build | make run | make test
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan

.PHONY: deps build run test bench clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	@scripts/run-game $(RELEASE)

test: deps
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DLANEFALL_SANITIZE=ON
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

bench: build
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
