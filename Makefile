# Entry points: make play, make test, make test-sanitize, make fuzz, make bench.
BUILD ?= build
RELEASE ?= build-release
SANITIZE ?= build-sanitize
FUZZ ?= build-fuzz
FUZZ_SECONDS ?= 20
JOBS ?= $(shell nproc)

.PHONY: setup build-release play test test-sanitize fuzz bench clean

setup:
	@scripts/setup

build-release: setup
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target quillmora

play: build-release
	$(RELEASE)/quillmora

test: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 300

# The whole project and its tests under clang's address and undefined-behaviour checks; any report fails.
test-sanitize: setup
	@cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQM_SANITIZE=ON \
	  -DQM_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(SANITIZE) -j $(JOBS)
	cd $(SANITIZE) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Every fuzz target built with clang, then each run FUZZ_SECONDS on its seeds (all at once); any fault fails.
fuzz: setup
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DQM_FUZZ=ON \
	  -DQM_BUILD_TESTS=OFF -DQM_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS)
	scripts/fuzz-smoke $(FUZZ) $(FUZZ_SECONDS)

bench: setup
	@cmake -S . -B $(RELEASE)-bench -DCMAKE_BUILD_TYPE=Release -DQM_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE)-bench -j $(JOBS) --target quillmora_bench
	$(RELEASE)-bench/quillmora_bench

clean:
	rm -rf $(BUILD) $(RELEASE) $(RELEASE)-bench $(SANITIZE) $(FUZZ)
