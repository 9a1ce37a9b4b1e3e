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
# at a program's limit, waits longer than that before it kills.
trap 'timeout 20 "$ROOT/scripts/wine.sh" --stop; kill $server' EXIT
read -r -t 60 -u "$number" display || fail "the virtual display did not start. See $log."
export DISPLAY=:$display

"$ROOT/scripts/wine.sh" --start
"$@"
