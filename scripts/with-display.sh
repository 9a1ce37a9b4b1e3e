#!/usr/bin/env bash
# with-display.sh COMMAND...: runs the command on a virtual display of its own, with Wine started and ended around it.
# SCREEN=WIDTHxHEIGHT sets the display's size, 1600x1200 without it.
source "$(dirname "$0")/common.sh"

size=${SCREEN:-1600x1200}
# Xvfb picks a free display and writes its number once it takes connections. Displays of their own run side by side,
# each with the Wine prefix that ONDRIMA_WINE_PREFIX names.
log=${ONDRIMA_WINE_PREFIX:-$ROOT/build/wine}.xvfb.log
exec {number}< <(exec Xvfb -displayfd 1 -screen 0 "${size}x24" -nolisten tcp -noreset 2>"$log")
server=$!

# Wine and the display end with this script, unless it is killed: wineserver ends every process of the prefix at once
# and is given 20 s to end itself, and the display ends in any case. The runner of the tests, which ends this script
# at a program's limit, waits longer than that before it kills. The script ends with the command's status; a part of
# the end that fails says so, and fails a command that passed.
end() {
    local status=$? stop=0
    timeout 20 "$ROOT/scripts/wine.sh" --stop || stop=$?
    if ((stop == 124)); then
        echo "with-display.sh: Wine's processes did not end within 20 s." >&2
    elif ((stop != 0)); then
        echo "with-display.sh: ending Wine failed with status $stop." >&2
    fi
    # Hundreds of processes start every second while the tests run, so the process number of a display that has
    # ended may be another's by now: only a child of this script is ended, whose parent follows its state, after its
    # name in parentheses.
    local stat='' parent=''
    read -r stat 2>/dev/null <"/proc/$server/stat" || true
    read -r _ parent _ <<<"${stat##*) }"
    if [[ $parent == "$$" ]]; then
        kill "$server" 2>/dev/null || true
    elif [[ -n ${display-} ]]; then
        echo "with-display.sh: the virtual display ended before the command did. See $log." >&2
        stop=1
    fi
    ((status != 0 || stop == 0)) || status=1
    exit "$status"
}
trap end EXIT
read -r -t 60 -u "$number" display || fail "the virtual display did not start. See $log."
export DISPLAY=:$display

"$ROOT/scripts/wine.sh" --start
"$@"
