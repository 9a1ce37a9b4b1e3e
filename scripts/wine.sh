#!/usr/bin/env bash
# wine.sh PROGRAM [ARGUMENT...]: runs a Windows program in the project's own Wine prefix, which it makes on first use.
# wine.sh --prepare: only makes the prefix.
# wine.sh --start, --stop: starts Wine's services for a series of programs; ends whatever runs in the prefix.
# ONDRIMA_WINE_PREFIX names the prefix, build/wine without it. Wine makes one prefix, build/wine-template, in which
# nothing runs afterwards; every other prefix is a copy of it, with which it shares through hard links the system's own
# programs and libraries, most of its size. A prefix in which programs run is never copied: a file that one of them
# removes while the copy reads the folder would fail the copy. Nothing may write to the shared files, so a copy never
# updates itself, as Wine would after an upgrade; each prefix notes the version of Wine that made it, and another
# version makes the template and every copy anew.
source "$(dirname "$0")/common.sh"
# Without this a failure here would end the test that runs the program without a word.
trap 'echo "wine.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

template=$ROOT/build/wine-template
# Of Wine's own messages only the errors of its address space are shown: a program that cannot have its fixed places,
# as without Wine's preloader, ends at once with status 1, and this is its only word.
export WINEPREFIX=${ONDRIMA_WINE_PREFIX:-$ROOT/build/wine} WINEDEBUG=${WINEDEBUG:--all,err+virtual} LC_ALL=C.UTF-8
version=$(wine --version)
# No offers to download .NET or a browser, no entries in the user's menus, and no debugger window after a crash.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='

if [[ $1 == --stop ]]; then
    [[ -d $WINEPREFIX ]] && wineserver -k 2>/dev/null && wineserver -w
    exit 0
fi

is_ready() {
    [[ -e $WINEPREFIX/ready && $(<"$WINEPREFIX/ready") == "$version" ]]
}

make_prefix() {
    rm -rf "$WINEPREFIX" && env -u DISPLAY wineboot --init && wineserver -w || return 1
    # Wine links these to the real home folder.
    find "$WINEPREFIX/drive_c/users" -type l -exec sh -c 'rm "$1" && mkdir "$1"' _ {} \;
    echo "$version" >"$WINEPREFIX/ready"
}

copy_prefix() {
    rm -rf "$WINEPREFIX" && cp -a --link "$template" "$WINEPREFIX" && rm -f "$WINEPREFIX"/{ready,wineserver} || return 1
    local file
    while IFS= read -r -d '' file; do
        cp -p "$file" "$file.own" && mv "$file.own" "$file" || return 1
    done < <(find "$WINEPREFIX" -type f -links +1 -not -path '*/windows/system32/*' -not -path '*/windows/syswow64/*' \
        -not -path '*/windows/winsxs/*' -print0)
    # Wine reads this word as "never update this prefix".
    echo disable >"$WINEPREFIX/.update-timestamp" && echo "$version" >"$WINEPREFIX/ready"
}

if ! is_ready; then
    exec 9>"$WINEPREFIX.lock" && flock 9
    if ! is_ready && [[ $WINEPREFIX != "$template" ]]; then
        ONDRIMA_WINE_PREFIX=$template "$0" --prepare 9>&- || exit 1
        quietly "$WINEPREFIX.log" "Wine's prefix could not be copied. Delete $WINEPREFIX and try again." \
            copy_prefix 9>&-
    elif ! is_ready; then
        echo "Making the Wine prefix $WINEPREFIX, which takes about 15 s" >&2
        quietly "$WINEPREFIX.log" "Wine could not make its prefix. Delete $WINEPREFIX and try again." make_prefix 9>&-
    fi
    exec 9>&-
fi

[[ $1 != --prepare ]] || exit 0

if [[ $1 == --start ]]; then
    # The services inherit the output of the program that starts them, and a reader of it would wait for their end.
    wineserver --persistent >/dev/null 2>&1 || true
    quietly "$WINEPREFIX.log" "Wine does not run. Delete $WINEPREFIX and try again." wine cmd /c exit
    exit 0
fi
exec wine "$@"
