# Every target first installs what it lacks. The build itself is CMake's; see CMakePresets.json.

SHELL := bash
.SHELLFLAGS := -o pipefail -c

JOBS ?= $(shell nproc)
# The Windows tests mostly wait for Wine, so twice as many run at once.
WINDOWS_TEST_JOBS ?= $(shell echo $$((2 * $(JOBS))))
FUZZ_SECONDS ?= 120
# How long `make test` runs each fuzzer on its corpus.
TEST_FUZZ_SECONDS ?= 5
VST ?= 3
STATE ?= resources/examples/state.xml
OUT ?= build/output.wav
# The checks of the sources, which `make test` runs side by side.
SOURCE_CHECKS = check-includes check-layout test-link-guard test-unity-check test-skin-fitting test-runner \
	test-display test-make-test
# What the steps of `make test` wrote, from which its last line counts what passed.
TEST_LOG ?= build/test.log
SOURCES = $(shell find src tests tools bench fuzz -name '*.h' -o -name '*.cpp' 2>/dev/null)

# $(call build,preset[,target]) and $(call ctest,preset[,jobs]). The resource packages draw with the build's job count.
build = { test -f build/$1/build.ninja || $(NICE) cmake --preset $1; } && \
	ONDRIMA_JOBS=$(JOBS) $(NICE) cmake --build build/$1 -j $(JOBS) $(if $2,--target $2)
ctest = ctest --test-dir build/$1 -j $(or $2,$(JOBS)) --output-on-failure --no-tests=error

.PHONY: plugin run test test-style check-sources check-waits $(SOURCE_CHECKS) test-native test-threads test-fuzz \
	test-windows build-windows build-native build-tsan build-fuzz endurance bench fuzz format setup cross clean

# `make test` runs builds beside tests. The four builds take turns, each with all the jobs: Windows, native,
# ThreadSanitizer, fuzzers. Their tests take turns in the same order, each as soon as its build and the tests before it
# are done, beside the next build. Each of the four builds with its configuring, the first one too, and the check of
# unity builds after the native and the ThreadSanitizer build, takes only the time that the tests leave idle
# (SCHED_IDLE), so that a test that counts on its threads running together meets no more than its own kind beside it;
# the libraries that the first build cross-builds before it, beside which only the checks of the sources run, keep the
# usual priority. Where the system refuses that priority, as a container or a sandbox may, `make test` says so once
# and runs them at nice 19, the lowest priority that nice gives. The checks of the sources run side by side beside the
# first build, and the check of the waits, which reads what that build compiled, before the first tests. Each line
# that a step prints then begins with its name: windows (the plug-in's too), native, threads or fuzz, and for a check
# its target (check-layout, check-waits, ...); but not the set-up's, which may ask for sudo's password. Each target
# alone runs as it says, at the usual priority.
ifdef STEPS_SIDE_BY_SIDE
named = 2>&1 | sed -u 's|^|[$(STEP)] |'
build-native: | build-windows
build-tsan: | build-native
build-fuzz: | build-tsan
test-windows: | check-sources check-waits
test-native: | test-windows
test-threads: | test-native
test-fuzz: | test-threads
else
.NOTPARALLEL:
endif
$(SOURCE_CHECKS) check-waits: STEP = $@
cross plugin build-windows test-windows: STEP = windows
build-native test-native: STEP = native
build-tsan test-threads: STEP = threads
build-fuzz test-fuzz: STEP = fuzz

plugin: cross
	@{ $(call build,windows,plugin) && scripts/distribute.sh; } $(named)

# make run [IN=file.wav] [OUT=file.wav] [STATE=file] [VST=2|3]
run: plugin
	@$(call build,windows,OndrimaHost)
	@scripts/run.sh --vst "$(VST)" --state "$(STATE)" --out "$(OUT)" $(if $(IN),--in "$(IN)")

# The priority of the builds is decided here, once for all of them (NICE). Once every step has passed, the last line
# counts what ran, from what the steps wrote (TEST_LOG).
test:
	@if chrt --idle 0 true 2>/dev/null; then idle='chrt --idle 0'; else idle='nice -n 19' && \
		echo "This system refuses the idle priority (chrt --idle 0), so the builds run at nice 19 instead."; fi && \
	mkdir -p $(dir $(TEST_LOG)) && $(MAKE) --no-print-directory -j STEPS_SIDE_BY_SIDE=1 NICE="$$idle" \
		test-style test-windows test-native test-threads test-fuzz | tee $(TEST_LOG)
	@scripts/test-summary.awk -v checks="$(SOURCE_CHECKS) check-waits" $(TEST_LOG)

# The sources are checked beside the first build, each check a target of its own, so that `make test` runs them side
# by side; the waits in what the Windows build compiled, so that part waits for it, or builds it when this runs alone.
test-style: check-sources check-waits
check-sources: $(SOURCE_CHECKS)
$(SOURCE_CHECKS): setup

check-includes:
	@{ echo "Checking that each include points only downwards and that Windows' headers and conditions stay in the"\
		"Windows folders" && \
	scripts/check-includes.py; } $(named)

check-layout:
	@{ echo "Checking the layout of the sources" && { clang-format-14 --dry-run --Werror $(SOURCES) || \
		{ echo "Failed: the layout differs. Run 'make format'."; exit 1; }; } && \
	echo "All $(words $(SOURCES)) sources are laid out as clang-format-14 lays them out."; } $(named)

test-link-guard:
	@{ echo "The link guard: that it refuses each of our files that reach a thread record and removes the library" && \
	tests/scripts/link-guard-test.py -v; } $(named)

test-unity-check:
	@{ echo "The check of unity builds: that it refuses a source that names an earlier one's internal function,"\
		"variable or enumerator, reads only the units that the build lists, and that a using enum or a namespace alias"\
		"is built alone" && \
	tests/scripts/check-unity-test.py -v; } $(named)

test-skin-fitting:
	@{ echo "The fitting of the skin's pictures to the pixels of every width" && tests/scripts/gridfit-test.py; } $(named)

test-runner:
	@{ echo "The test runner: that its last line says how a program ended, whatever ended it" && \
	tests/scripts/run-test-test.py -v; } $(named)

test-display:
	@{ echo "The virtual display: that it ends with the command's status and says what of its end failed" && \
	tests/scripts/with-display-test.py -v; } $(named)

test-make-test:
	@{ echo "The run of every test: that it falls back to nice 19 where the idle priority is refused, and that its"\
		"last line counts what passed, and only once everything has" && tests/scripts/make-test-test.py -v; } $(named)

check-waits: build-windows
	@{ echo "The check of waits: that it refuses each of the toolchain's atomic waits and passes the sound forms" && \
	JOBS=$(JOBS) tests/scripts/check-waits-test.py -v && \
	echo "Checking the waits in what was built for Windows" && \
	JOBS=$(JOBS) scripts/check-waits.py; } $(named)

build-native: setup
	@{ echo "Building the tests natively, under AddressSanitizer and UndefinedBehaviorSanitizer" && \
	$(call build,native) && JOBS=$(JOBS) $(NICE) scripts/check-unity.py build/native; } $(named)

test-native: build-native
	@{ echo "Running the native tests" && ONDRIMA_PROGRESS_FD=3 $(call ctest,native) 3>&1; } $(named)

build-tsan: setup
	@{ echo "Building the threaded tests under ThreadSanitizer" && \
	$(call build,tsan,tests) && JOBS=$(JOBS) $(NICE) scripts/check-unity.py build/tsan; } $(named)

test-threads: build-tsan
	@{ echo "Running the threaded tests under ThreadSanitizer" && $(call ctest,tsan); } $(named)

# The fuzzers are built with their own compiler, and each runs on its corpus for a few seconds.
build-fuzz: setup
	@{ echo "Building the fuzzers with clang" && $(call build,fuzz,fuzzers); } $(named)

test-fuzz: build-fuzz
	@{ echo "Running the fuzzers, as many at once as there are cores, each until more than $(TEST_FUZZ_SECONDS) s"\
		"have passed" && scripts/fuzz.sh $(TEST_FUZZ_SECONDS); } $(named)

build-windows: plugin
	@{ echo "Building the Windows tests" && $(call build,windows); } $(named)

test-windows: build-windows
	@{ echo "Running the Windows tests under Wine: a few minutes, with a line as each program starts and ends, and"\
		"as each case of the host tests ends" && \
	scripts/with-display.sh sh -c 'ONDRIMA_PROGRESS_FD=3 exec $(call ctest,windows,$(WINDOWS_TEST_JOBS)) 3>&1'; \
	} $(named)

endurance: plugin
	@$(call build,windows,host_tests)
	@ONDRIMA_ENDURANCE_SECONDS=600 scripts/with-display.sh scripts/wine.sh build/windows/bin/host_tests.exe \
		--gtest_filter='Endurance.*'

bench: setup
	@$(call build,bench,benches)
	@scripts/bench.py build/bench/bin/*_bench

fuzz: setup
	@$(call build,fuzz,fuzzers)
	@scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZERS)

format: setup
	@clang-format-14 -i $(SOURCES)

setup:
	@scripts/setup.sh

cross: setup
	@JOBS=$(JOBS) scripts/cross-dependencies.sh $(named)

clean:
	rm -rf dist build/native build/quick build/tsan build/windows build/bench build/fuzz $(TEST_LOG)
