#!/usr/bin/env bash
# suites.sh NAME COMMAND...: runs a GoogleTest program, or some of its cases, that takes minutes, and says as each of
# its suites starts and as each case ends, with its time, since ctest shows what a program writes only once it has
# ended. Those lines go to the descriptor that ONDRIMA_PROGRESS_FD names, if any. The program's own output keeps what
# --gtest_brief would show, and the test that was running when it failed or stopped.
source "$(dirname "$0")/common.sh"

name=$1
shift

# Written by bash, not awk: Debian's awk, mawk, reads a pipe in whole blocks, so its lines would come in bursts. A case
# that runs for long says so every 20 s, so that a run of such cases side by side is never long quiet.
say_progress() {
    local line='' piece running='' started said=$SECONDS outcome centiseconds
    while :; do
        if [[ -n $running ]] && ((SECONDS - said >= 20)); then
            printf '            %s %s: running for %d sec\n' "$name" "$running" $((SECONDS - started))
            said=$SECONDS
        fi
        if IFS= read -r -t 5 piece; then
            line+=${piece%$'\r'} # Windows ends its lines so.
        else
            (($? > 128)) || break # the end of the output
            line+=$piece          # what came of a line before the wait ended
            continue
        fi
        if [[ $line =~ ^\[\ RUN\ +\]\ ([^ ]+)$ ]]; then
            running=${BASH_REMATCH[1]} started=$SECONDS
        elif [[ $line =~ ^\[----------\]\ [0-9]+\ tests?\ from\ ([^ ]+)$ ]]; then
            printf '            %s %s ...\n' "$name" "${BASH_REMATCH[1]}"
            said=$SECONDS
        # A case that failed names its parameter before its time.
        elif [[ $line =~ ^\[\ *(OK|FAILED|SKIPPED)\ *\]\ ([^ ,]+)(,\ .*)?\ \(([0-9]+)\ ms\)$ ]]; then
            running=''
            case ${BASH_REMATCH[1]} in OK) outcome=passed ;; FAILED) outcome=failed ;; *) outcome=skipped ;; esac
            centiseconds=$(((BASH_REMATCH[4] + 5) / 10))
            printf '            %s %s %s: %d.%02d sec\n' "$name" "${BASH_REMATCH[2]}" $outcome $((centiseconds / 100)) \
                $((centiseconds % 100))
            said=$SECONDS
        fi
        line=''
    done
}
# A filter that matches nothing fails, so that a part of the tests cannot be lost to a change of names.
brief='
/^\[==========\] 0 tests from / { matched_none = 1 }
/^\[ RUN      \] / { running = $0; next }
/^\[       OK \] / { running = ""; next }
/^\[(----------|==========|  PASSED  )\]/ || /^\r?$/ { next }
{
    if (running != "") print running
    running = ""
    print
}
END {
    if (running != "") print running
    if (matched_none) { print "No test matched."; exit 1 }
}'

status=0
if [[ -n ${ONDRIMA_PROGRESS_FD-} ]]; then
    "$@" {ONDRIMA_PROGRESS_FD}>&- | tee >(say_progress >&"$ONDRIMA_PROGRESS_FD") | awk "$brief" ||
        status=$?
    wait # for the line of the last case
else
    "$@" | awk "$brief" || status=$?
fi
exit $status
