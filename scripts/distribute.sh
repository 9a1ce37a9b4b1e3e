#!/usr/bin/env bash
# Fills dist/ from the Windows build.
source "$(dirname "$0")/common.sh"
cd "$ROOT"

dll=build/windows/bin/Ondrima.dll
system='advapi32|comctl32|gdi32|kernel32|msimg32|msvcrt|ole32|shell32|shlwapi|user32|winmm|ws2_32'
foreign=$(x86_64-w64-mingw32-objdump -p $dll | sed -n 's/.*DLL Name: //p' | grep -viE "^($system)\.dll$" || true)
[[ -z $foreign ]] || fail "the plug-in imports $foreign, which Windows does not have. Link it statically."

rm -rf dist
install -D $dll dist/Ondrima.dll
install -D $dll dist/Ondrima.vst3/Contents/x86_64-win/Ondrima.vst3
install -m 644 "build/windows/bin/Default (light).yrf" dist/
install -D -m 644 -t dist/DocEffects resources/help/*.txt

install -D -m 644 -t dist/licences "$TOOLBOX"/windows/licences/* docs/NOTICES.txt
install -m 644 /usr/share/doc/libz-mingw-w64-dev/copyright dist/licences/zlib.txt
install -m 644 /usr/share/doc/mingw-w64-common/copyright dist/licences/MinGW-w64.txt
cat /usr/share/doc/fonts-open-sans/copyright /usr/share/common-licenses/Apache-2.0 >"dist/licences/Open Sans.txt"
echo "The plug-in is in dist/."
