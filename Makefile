# Every target first installs what it lacks. The build itself is CMake's; see CMakePresets.json.

JOBS ?= $(shell nproc)
# The Windows tests mostly wait for Wine, so twice as many run at once.
WINDOWS_TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
FUZZ_SECONDS ?= 120
# How long `make test` runs each fuzzer on its corpus.
TEST_FUZZ_SECONDS ?= 5
VST ?= 3
STATE ?= resources/examples/state.xml
OUT ?= build/output.wav
SOURCES = $(shell find src tests tools bench fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null)

# $(call build,preset[,target]) and $(call ctest,preset[,jobs])
build = @{ test -f build/$1/build.ninja || cmake --preset $1; } && cmake --build build/$1 -j $(JOBS) $(if $2,--target $2)
ctest = ctest --test-dir build/$1 -j $(or $2,$(JOBS)) --output-on-failure --no-tests=error

.PHONY: plugin run test test-style test-native test-threads test-fuzz test-windows endurance bench fuzz format setup cross clean
.NOTPARALLEL:

plugin: cross
	$(call build,windows,plugin)
	@scripts/distribute.sh

# make run [IN=file.wav] [OUT=file.wav] [STATE=file] [VST=2|3]
run: plugin
	$(call build,windows,OndrimaHost)
	@scripts/run.sh --vst "$(VST)" --state "$(STATE)" --out "$(OUT)" $(if $(IN),--in "$(IN)")

test: test-style test-native test-threads test-fuzz test-windows

# The waits are checked in what the Windows build compiled, so this builds it, and test-windows finds it built.
test-style: cross
	@echo "Checking the includes and the layout of the sources, testing the link guard, the fitting of the skin and"\
		"the test runner, then building the plugin and the tests for Windows, testing the check of the waits and"\
		"checking the waits in what was built"
	@scripts/check-includes.py
	@tests/scripts/link-guard-test.py
	@tests/scripts/gridfit-test.py
	@tests/scripts/run-test-test.py
	@clang-format-14 --dry-run --Werror $(SOURCES) || { echo "Failed: the layout differs. Run 'make format'."; exit 1; }
	$(call build,windows)
	@JOBS=$(JOBS) tests/scripts/check-waits-test.py
	@JOBS=$(JOBS) scripts/check-waits.py

test-native: setup
	@echo "Building and running the tests natively, under AddressSanitizer and UndefinedBehaviorSanitizer"
	$(call build,native)
	@ONDRIMA_PROGRESS_FD=3 $(call ctest,native) 3>&1

test-threads: setup
	@echo "Building and running the threaded tests under ThreadSanitizer"
	$(call build,tsan,tests)
	@$(call ctest,tsan)

# The fuzzers are built with their own compiler, and each runs on its corpus for a few seconds.
test-fuzz: setup
	@echo "Building the fuzzers with clang, then running them, as many at once as there are cores, each until more"\
		"than $(TEST_FUZZ_SECONDS) s have passed"
	$(call build,fuzz,fuzzers)
	@scripts/fuzz.sh $(TEST_FUZZ_SECONDS)

test-windows: plugin
	@echo "Building the Windows tests, then running them under Wine: a few minutes, with a line as each program starts"\
		"and ends, and as each case of the host tests ends"
	$(call build,windows)
	@scripts/with-display.sh sh -c 'ONDRIMA_PROGRESS_FD=3 exec $(call ctest,windows,$(WINDOWS_TEST_JOBS)) 3>&1'

endurance: plugin
	$(call build,windows,host_tests)
	@ONDRIMA_ENDURANCE_SECONDS=600 scripts/with-display.sh scripts/wine.sh build/windows/bin/host_tests.exe \
		--gtest_filter='Endurance.*'

bench: setup
	$(call build,bench,benches)
	@scripts/bench.py build/bench/bin/*_bench

fuzz: setup
	$(call build,fuzz,fuzzers)
	@scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZERS)

format: setup
	@clang-format-14 -i $(SOURCES)

setup:
	@scripts/setup.sh

cross: setup
	@scripts/cross-dependencies.sh

clean:
	rm -rf dist build/native build/quick build/tsan build/windows build/bench build/fuzz
