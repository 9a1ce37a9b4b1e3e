#!/usr/bin/env bash
# run.sh [OPTION...]: runs the development host on dist/Ondrima.dll. Its Wine prefix is not the tests', so the settings
# and presets that you make stay, and the tests never see them.
source "$(dirname "$0")/common.sh"

export ONDRIMA_WINE_PREFIX=$ROOT/build/wine-run

# The help texts and the style go where a user puts them: %APPDATA%\Tavrinko\Data\DocEffects and
# %APPDATA%\Tavrinko\YTexturedStyles. Without the style file the style window offers no style to choose.
"$ROOT/scripts/wine.sh" --prepare
for data in "$ONDRIMA_WINE_PREFIX"/drive_c/users/*/AppData/Roaming; do
    install -D -m 644 -t "$data/Tavrinko/Data/DocEffects" "$ROOT"/dist/DocEffects/*.txt
    install -D -m 644 -t "$data/Tavrinko/YTexturedStyles" "$ROOT"/dist/*.yrf
done

host=("$ROOT/scripts/wine.sh" "$ROOT/build/windows/bin/OndrimaHost.exe" --plugin "$ROOT/dist/Ondrima.dll" "$@")
if [[ -n ${DISPLAY:-} ]]; then
    trap '"$ROOT/scripts/wine.sh" --stop' EXIT
    "${host[@]}"
else
    "$ROOT/scripts/with-display.sh" "${host[@]}" --screenshot build/editor.png
fi
