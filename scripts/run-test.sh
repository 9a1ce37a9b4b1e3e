#!/usr/bin/env bash
# run-test.sh [--progress] NAME SECONDS COMMAND...: runs a GoogleTest program, or some of its cases, for ctest. Its
# output keeps what --gtest_brief would show, and the case that was running when it failed or stopped. Its last line
# says how the program ended, whatever ended it: passed or failed, the status, the time, and the case that it was in,
# the last that had begun, or that none had. A status is any number: under Wine a crash ends a program with the low
# byte of its exception code, 5 for an access violation, and a program that never starts may end with 1.
#
# A program that runs for longer than SECONDS is ended: it is sent TERM, and 30 s later KILL, time enough for
# scripts/with-display.sh to end Wine and its display. The program stays in ctest's process group, so that an
# interruption ends it too, and a process that it started and that others share, as Wine's desktop, outlives it. An
# interruption of this script alone is passed on to the program, and its line then says so.
#
# The program writes into a file, which is read once it has ended: a process that the program starts and leaves
# running, as Wine starts its desktop, keeps only that file open, and never the pipe from which ctest reads.
#
# With --progress it also says as each suite starts and as each case ends, with its time, and every 20 s of a case
# that runs for long, since ctest shows what a program writes only once it has ended. Those lines go to the descriptor
# that ONDRIMA_PROGRESS_FD names, if any; should they stop, as where nobody reads them, the program runs on.
#
# Nothing that fails here may end this script before its last line, so it sets none of the shell's options that end a
# script, shares nothing with the other scripts, and looks at each status itself. Bash reads the braces whole before it
# runs them, so that a change to this file, as a checkout makes, cannot reach one that runs.
{

# A signal that is caught cuts a wait short; the status comes from the next.
interruption='' cut='' program=''
caught() {
    interruption=${interruption:-SIG$1} cut=yes
    [[ -z $program ]] || kill -s "$1" "$program" 2>/dev/null
}
for signal in INT TERM HUP; do trap "caught $signal" $signal; done

kill_after=30
progress=false
[[ ${1-} != --progress ]] || { progress=true && shift; }
if (($# < 3)); then
    echo "Failed: run-test.sh needs a name, a limit in seconds and a command."
    exit 2
fi
name=$1 seconds=$2
shift 2

# Written by bash, not awk: Debian's awk, mawk, reads a pipe in whole blocks, so its lines would come in bursts. A case
# that skips itself is said with its reason: what the program writes after GoogleTest's place of the skip until the
# case ends, which is the reason alone unless the case itself writes more as it ends.
say_progress() {
    local line='' piece running='' started said=$SECONDS outcome centiseconds skipping='' reason='' why
    while :; do
        if [[ -n $running ]] && ((SECONDS - said >= 20)); then
            printf '            %s %s: running for %d sec\n' "$name" "$running" $((SECONDS - started)) || return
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
            running=${BASH_REMATCH[1]} started=$SECONDS skipping='' reason=''
        elif [[ $line =~ ^\[----------\]\ [0-9]+\ tests?\ from\ ([^ ]+)$ ]]; then
            printf '            %s %s ...\n' "$name" "${BASH_REMATCH[1]}" || return
            said=$SECONDS
        # A case that failed names its parameter before its time.
        elif [[ $line =~ ^\[\ *(OK|FAILED|SKIPPED)\ *\]\ ([^ ,]+)(,\ .*)?\ \(([0-9]+)\ ms\)$ ]]; then
            running='' why=''
            case ${BASH_REMATCH[1]} in
                OK) outcome=passed ;;
                FAILED) outcome=failed ;;
                *) outcome=skipped why=" (${reason:-no reason given})" ;;
            esac
            centiseconds=$(((BASH_REMATCH[4] + 5) / 10))
            printf '            %s %s %s: %d.%02d sec%s\n' "$name" "${BASH_REMATCH[2]}" $outcome \
                $((centiseconds / 100)) $((centiseconds % 100)) "$why" || return
            said=$SECONDS
        elif [[ -n $running && $line =~ :[0-9]+:\ Skipped$ ]]; then
            skipping=yes
        elif [[ -n $skipping && -n $line ]]; then
            reason+=${reason:+ }$line
        fi
        line=''
    done
}

# A filter that matches nothing fails, so that a part of the tests cannot be lost to a change of names. `pending` is
# the line of the case under way until something of it is shown, and `current` the name of that case until it ends.
# The exit status is 1 where the program passed but matched no test. A program that fails before any case begins
# shows the lines that the brief leaves out too, which say how far it came.
brief='
{ sub(/\r$/, "") }
/^\[==========\] 0 tests from / { matched_none = 1 }
/^\[ RUN      \] / { pending = $0; current = last = substr($0, 14); next }
/^\[ +(OK|FAILED|SKIPPED) +\] .* \([0-9]+ ms\)$/ { current = "" }
/^\[       OK \] / { pending = ""; next }
/^\[(----------|==========|  PASSED  )\]/ || /^(Note: |Running main\(\) from )/ || /^$/ {
    if (last == "" && $0 != "") left_out[left++] = $0
    next
}
{
    if (pending != "") print pending
    pending = ""
    print
}
END {
    if (last == "" && code != 0) for (line = 0; line < left; ++line) print left_out[line]
    if (pending != "") print pending
    if (note != "") print note
    place = current != "" ? "in " current : last != "" ? "after " last : "before any case began"
    ending = "with status " code (signal != "" ? " (" signal ")" : "") " after " took " s"
    if (interruption != "")
        how = "was interrupted by " interruption ", " ending
    else if ((code == 124 || code == 137) && took >= seconds)
        how = "was ended at its limit of " seconds " s, " ending
    else
        how = "ended " ending
    passed = code == 0 && !matched_none
    if (passed && last == "") place = ""  # a program of no cases, as a fuzzer
    print (passed ? "Passed: " : "Failed: ") name " " how (place != "" ? ", " place : "") \
        (matched_none ? ": no test matched" : "") "."
    exit code == 0 && matched_none
}'

centiseconds() {
    local now=${EPOCHREALTIME//[^0-9]/} # in microseconds, whatever the locale's decimal point
    echo $((10#$now / 10000))
}

output=$(mktemp) || {
    echo "Failed: $name did not start, with status 1 after 0.00 s, before any case began: no temporary file."
    exit 1
}
trap 'rm -f "$output"' EXIT

progress_fd=''
if $progress && [[ ${ONDRIMA_PROGRESS_FD-} =~ ^[0-9]+$ ]] && { true >&"$ONDRIMA_PROGRESS_FD"; } 2>/dev/null; then
    progress_fd=$ONDRIMA_PROGRESS_FD
fi

# The program keeps no descriptor of the progress lines, and timeout takes the place of the subshell, so that its pid
# is the program's.
started=$(centiseconds)
(
    [[ ! ${ONDRIMA_PROGRESS_FD-} =~ ^[0-9]+$ ]] || eval "exec $ONDRIMA_PROGRESS_FD>&-"
    exec timeout --foreground --kill-after=$kill_after "$seconds" "$@"
) >"$output" 2>&1 &
program=$!
[[ -z $interruption ]] || kill -s "${interruption#SIG}" $program # one that came as it started
reader=''
if [[ -n $progress_fd ]]; then
    tail --follow --sleep-interval=0.2 --pid=$program --lines=+1 "$output" | say_progress >&"$progress_fd" 2>/dev/null &
    reader=$!
fi

wait_for() {
    local status
    while :; do
        cut=''
        wait "$1" 2>/dev/null # and no word from bash of a signal that ended it
        status=$?
        [[ -n $cut ]] || return $status
    done
}

wait_for $program
code=$?
took=$(($(centiseconds) - started))
took=$(printf '%d.%02d' $((took / 100)) $((took % 100)))
signal=''
((code <= 128 || code > 128 + 64)) || signal=SIG$(kill -l $((code - 128)) 2>/dev/null)
[[ $signal != SIG ]] || signal=''
note=''
if [[ -n $reader ]]; then
    # A reader whose lines nobody takes would wait for ever: it has five seconds to say the last of them.
    for ((tries = 0; tries < 50; ++tries)); do
        kill -0 "$reader" 2>/dev/null || break
        sleep 0.1
    done
    kill "$reader" 2>/dev/null
    wait_for "$reader" || note="The progress lines stopped before the end, with status $?."
fi

awk -v name="$name" -v seconds="$seconds" -v code="$code" -v took="$took" -v signal="$signal" \
    -v interruption="$interruption" -v note="$note" "$brief" "$output"
case $? in
    0) ;;
    1) ((code != 0)) || code=1 ;;
    *)
        echo "Failed: $name ended with status $code after $took s; its output could not be read."
        ((code != 0)) || code=1
        ;;
esac
exit "$code"
}
