#!/usr/bin/env bash
# run.sh [OPTION...]: runs the development host on dist/Ondrima.dll. Its Wine prefix is not the tests', so the settings
# and presets that you make stay, and the tests never see them.
source "$(dirname "$0")/common.sh"

export ONDRIMA_WINE_PREFIX=$ROOT/build/wine-run
host=("$ROOT/scripts/wine.sh" "$ROOT/build/windows/bin/OndrimaHost.exe" --plugin "$ROOT/dist/Ondrima.dll" "$@")
if [[ -n ${DISPLAY:-} ]]; then
    trap '"$ROOT/scripts/wine.sh" --stop' EXIT
    "${host[@]}"
else
    "$ROOT/scripts/with-display.sh" "${host[@]}" --screenshot build/editor.png
fi
