#!/usr/bin/env bash
# run-test.sh [--progress] NAME SECONDS COMMAND...: runs a GoogleTest program, or some of its cases, for ctest. Its
# output keeps what --gtest_brief would show, and the case that was running when it failed or stopped.
#
# A program that runs for longer than SECONDS is ended, and the last line names it and the case that it was in, or the
# last that had begun; so does the line of a program that ended with a status above 128, as one ended by a signal, or
# under Wine one that crashed, does.
#
# The program writes into a file, which this follows until the program ends: a process that the program starts and
# leaves running, as Wine starts its desktop, keeps only that file open, and never the pipe from which ctest reads.
#
# With --progress it also says as each suite starts and as each case ends, with its time, and every 20 s of a case
# that runs for long, since ctest shows what a program writes only once it has ended. Those lines go to the descriptor
# that ONDRIMA_PROGRESS_FD names, if any.
source "$(dirname "$0")/common.sh"

progress=false
[[ $1 != --progress ]] || { progress=true && shift; }
name=$1 seconds=$2
shift 2
output=$(mktemp) status=$(mktemp)
trap 'rm -f "$output" "$status"' EXIT

# Written by bash, not awk: Debian's awk, mawk, reads a pipe in whole blocks, so its lines would come in bursts.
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
# A filter that matches nothing fails, so that a part of the tests cannot be lost to a change of names. `pending` is
# the line of the case under way until something of it is shown, and `current` the name of that case until it ends.
brief='
{ sub(/\r$/, "") }
/^\[==========\] 0 tests from / { matched_none = 1 }
/^\[ RUN      \] / { pending = $0; current = last = substr($0, 14); next }
/^\[ +(OK|FAILED|SKIPPED) +\] .* \([0-9]+ ms\)$/ { current = "" }
/^\[       OK \] / { pending = ""; next }
/^\[(----------|==========|  PASSED  )\]/ || /^(Note: |Running main\(\) from )/ || /^$/ { next }
{
    if (pending != "") print pending
    pending = ""
    print
}
END {
    getline ending <status
    split(ending, field, " ")
    code = field[1]; took = field[2]
    if (pending != "") print pending
    place = current != "" ? ", in " current : last != "" ? ", after " last : ""
    if (code == 124 || (code == 137 && took >= seconds))
        print "Failed: " name " was ended at its limit of " seconds " s" place "."
    else if (code > 128)
        print "Failed: " name " ended with status " code " after " took " s" place "."
    if (matched_none) print "No test matched."
}'

# At its limit timeout ends the program, and 10 s later kills it if it has not ended. The program stays in ctest's
# process group, so that an interruption ends it too, and a process that it started and that others share, as Wine's
# desktop, outlives it. It does not keep the descriptor of the progress lines.
{
    [[ ! ${ONDRIMA_PROGRESS_FD-} =~ ^[0-9]+$ ]] || eval "exec $ONDRIMA_PROGRESS_FD>&-"
    started=$SECONDS
    timeout --foreground --kill-after=10 "$seconds" "$@" && code=0 || code=$?
    echo "$code $((SECONDS - started))" >"$status"
} >"$output" 2>&1 &
follow=(tail --follow --sleep-interval=0.2 --pid=$! --lines=+1 "$output")
if $progress && [[ -n ${ONDRIMA_PROGRESS_FD-} ]]; then
    "${follow[@]}" | tee >(say_progress >&"$ONDRIMA_PROGRESS_FD") | awk -v status="$status" -v name="$name" \
        -v seconds="$seconds" "$brief"
    wait # for the line of the last case
else
    "${follow[@]}" | awk -v status="$status" -v name="$name" -v seconds="$seconds" "$brief"
fi
read -r code _ <"$status"
((code != 0)) || ! grep -q '^\[==========\] 0 tests from ' "$output" || code=1
exit "$code"
