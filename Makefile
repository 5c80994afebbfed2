# make build | make run | make test | make fuzz
JOBS ?= $(shell nproc)
RELEASE := build/release
ASAN := build/asan
FUZZBUILD := build/fuzz
# make fuzz: every harness (or the ones named in FUZZ) for FUZZ_SECONDS each, all at once.
FUZZ ?=
FUZZ_SECONDS ?= 300

.PHONY: deps build run test fuzz bench clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(RELEASE) -j $(JOBS)

run: build
	@scripts/run-game $(RELEASE)

# The window test runs the release program; the rest of the suite runs under the sanitizers.
test: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(RELEASE) -j $(JOBS) --target lanefall
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DLANEFALL_SANITIZE=ON \
		-DLANEFALL_WINDOW_PROGRAM=$(CURDIR)/$(RELEASE)/app/lanefall
	cmake --build $(ASAN) -j $(JOBS)
	ctest --test-dir $(ASAN) --output-on-failure -j $(JOBS)

fuzz:
	@scripts/install-deps --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZBUILD) -DCMAKE_BUILD_TYPE=Debug -DLANEFALL_FUZZ=ON \
		-DLANEFALL_BENCH=OFF
	cmake --build $(FUZZBUILD) -j $(JOBS) --target fuzz_harnesses
	@scripts/run-fuzz $(FUZZBUILD) $(FUZZ_SECONDS) $(FUZZ)

bench: build
	@for b in $(RELEASE)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
