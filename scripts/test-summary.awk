#!/usr/bin/awk -f
# test-summary.awk -v checks="NAME..." LOG: the last line of a `make test` that passed, from what its steps wrote into
# LOG, where each line of a step begins with its name: the checks of the style step (each one named must have written
# a line), how many tests each ctest ran and how many fuzzers. ctest's tests are programs, or parts of them. A count
# that is missing fails, so that the line never says more than the log shows.
function lacking(what) {
    print "Failed: " FILENAME " has no line of " what "."
    exit 1
}
match($0, /^\[[a-z-]+\] /) {
    step = substr($0, 2, RLENGTH - 3)
    wrote[step] = 1
}
/^\[(windows|native|threads)\] 100% tests passed, 0 tests failed out of [0-9]+$/ { tests[step] = $NF }
/^\[fuzz\] [^ ]+: [0-9]+ runs in / { ++fuzzers }
END {
    named = split(checks, check, " ")
    if (!named) lacking("a check of the style step, as none was named")
    for (i = 1; i <= named; ++i)
        if (!(check[i] in wrote)) lacking("the check " check[i])
    if (!("windows" in tests)) lacking("ctest's count of the Windows tests")
    if (!("native" in tests)) lacking("ctest's count of the native tests")
    if (!("threads" in tests)) lacking("ctest's count of the tests under ThreadSanitizer")
    if (!fuzzers) lacking("a fuzzer")
    printf "Everything passed: the %d checks of the style step, %d tests under Wine, %d native tests, %d under " \
        "ThreadSanitizer (ctest's tests, each a program or a part of one) and %d fuzzers.\n", named, tests["windows"],
        tests["native"], tests["threads"], fuzzers
}
