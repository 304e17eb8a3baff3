# The two set-up commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
# `make play` boots the game; `make play ARGS="--scene ADDRESS"` opens one scene by itself.
ARGS ?=

.PHONY: play test deps build-release build-asan bench fuzz format

play: deps build-release
	./build/release/src/clamber $(ARGS)

test: deps build-asan
	ctest --preset asan

deps:
	@scripts/install-deps

build-release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

build-asan:
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

bench: deps build-release
	tools/bench/run-all build/release

FUZZ_SECONDS ?= 60
fuzz:
	@scripts/install-deps --fuzz
	CXX=clang++-14 cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLAMBER_FUZZ=ON \
		-DCLAMBER_BUILD_TESTS=OFF -DCLAMBER_BUILD_BENCH=OFF >/dev/null
	cmake --build build/fuzz -j $(JOBS)
	tools/fuzz/run-all build/fuzz $(FUZZ_SECONDS)

format:
	find src tests tools -name '*.h' -o -name '*.cpp' | xargs clang-format -i
