#!/usr/bin/awk -f
# test-summary.awk LOG: the last line of a `make test` that passed, from what its steps wrote into LOG, where each line
# of a step begins with its name: how many checks of the sources ran (every step but the four of the builds), how many
# tests each ctest ran and how many fuzzers. ctest's tests are programs, or parts of them. A count that is missing
# fails, so that the line never says more than the log shows.
function lacking(what) {
    print "Failed: " FILENAME " has no line of " what "."
    exit 1
}
match($0, /^\[[a-z-]+\] /) {
    step = substr($0, 2, RLENGTH - 3)
    if (step !~ /^(windows|native|threads|fuzz)$/) checks[step] = 1
}
/^\[(windows|native|threads)\] 100% tests passed, 0 tests failed out of [0-9]+$/ { tests[step] = $NF }
/^\[fuzz\] [^ ]+: [0-9]+ runs in / { ++fuzzers }
END {
    for (step in checks) ++sources
    if (!sources) lacking("a check of the sources")
    if (!("windows" in tests)) lacking("ctest's count of the Windows tests")
    if (!("native" in tests)) lacking("ctest's count of the native tests")
    if (!("threads" in tests)) lacking("ctest's count of the tests under ThreadSanitizer")
    if (!fuzzers) lacking("a fuzzer")
    printf "Everything passed: the %d checks of the sources, %d tests under Wine, %d native tests, %d under " \
        "ThreadSanitizer (ctest's tests, each a program or a part of one) and %d fuzzers.\n", sources, tests["windows"],
        tests["native"], tests["threads"], fuzzers
}
