#!/usr/bin/env bash
# suites.sh NAME COMMAND...: runs a GoogleTest program that takes minutes, and says as each of its suites starts and
# ends, since ctest shows what a program writes only once it has ended. Those lines go to the descriptor that
# ONDRIMA_PROGRESS_FD names, if any. The program's own output keeps what --gtest_brief would show, and the test that was
# running when it failed or stopped.
source "$(dirname "$0")/common.sh"

name=$1
shift

suites='
{ sub(/\r$/, "") }  # Windows ends its lines so.
/^\[----------\] [0-9]+ tests? from / {
    suite = $0
    sub(/^\[----------\] [0-9]+ tests? from /, "", suite)
    if (suite ~ / \([0-9]+ ms total\)$/) {
        milliseconds = suite
        sub(/^.* \(/, "", milliseconds)
        sub(/ \([0-9]+ ms total\)$/, "", suite)
        printf "            %s %s: %.2f sec\n", program, suite, milliseconds / 1000
    } else {
        printf "            %s %s ...\n", program, suite
    }
    fflush()
}'
brief='
/^\[ RUN      \] / { running = $0; next }
/^\[       OK \] / { running = ""; next }
/^\[(----------|==========|  PASSED  )\]/ || /^\r?$/ { next }
{
    if (running != "") print running
    running = ""
    print
}
END { if (running != "") print running }'

status=0
if [[ -n ${ONDRIMA_PROGRESS_FD-} ]]; then
    "$@" {ONDRIMA_PROGRESS_FD}>&- | tee >(awk -v program="$name" "$suites" >&"$ONDRIMA_PROGRESS_FD") | awk "$brief" ||
        status=$?
    wait # for the line of the last suite
else
    "$@" | awk "$brief" || status=$?
fi
exit $status
