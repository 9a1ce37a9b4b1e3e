#!/usr/bin/env bash
# Builds the static Windows libraries that Debian does not ship, from Debian's source packages, into
# build/toolbox/windows. Each is built once; delete that folder to build them again. JOBS compile at once, by default
# as many as there are cores.
source "$(dirname "$0")/common.sh"

shopt -s extglob

prefix=$TOOLBOX/windows
work=$TOOLBOX/sources
log=$TOOLBOX/cross-dependencies.log
jobs=${JOBS:-$(nproc)}
apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources"
    -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache" -o "APT::Sandbox::User=$(id -un)")

# The machine's own Debian sources as source-package sources, with private state, so that apt's stays untouched.
prepare_apt() {
    [[ -e $work/apt/ready ]] && return
    mkdir -p "$work"/apt/{sources,lists/partial,cache}
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] && grep -q 'bookworm' "$file" || continue
        sed -E 's/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$work/apt/sources/${file##*/}"
    done
    apt-get "${apt_options[@]}" update || true
    touch "$work/apt/ready"
}

# Unpacks by hand, since dpkg-source insists on upstream's signature file, which a mirror may lack.
unpack() {
    local upstream=(*.orig.tar.@(gz|xz|bz2)) debian=(*.debian.tar.*) extra patch
    [[ -f ${upstream[0]} && -f ${debian[0]} ]] || return 1
    mkdir tree && tar -xf "${upstream[0]}" -C tree --strip-components=1 && tar -xf "${debian[0]}" -C tree || return 1
    for extra in *.orig-*.tar.@(gz|xz|bz2); do
        [[ $extra =~ \.orig-([^.*]+)\.tar ]] || continue
        mkdir -p "tree/${BASH_REMATCH[1]}" && tar -xf "$extra" -C "tree/${BASH_REMATCH[1]}" --strip-components=1
    done
    for patch in $(grep -sv '^#' tree/debian/patches/series); do
        patch -d tree -p1 <"tree/debian/patches/$patch" || return 1
    done
}

# The version of a package's source that apt fetches first: the newest that the mirror lists.
newest_version() {
    apt-get "${apt_options[@]}" source --print-uris "$1" | awk -v name="$1_" '$2 ~ /\.dsc$/ &&
        index($2, name) == 1 { print substr($2, length(name) + 1, length($2) - length(name) - 4) }'
}

# Leaves the package's sources in $work/<package>/tree: the newest version, or else the release's, which the
# terminal is told of.
fetch() {
    local package=$1 version wanted built note
    prepare_apt
    wanted=$(newest_version "$package") || true
    for version in "$package" "$package/bookworm"; do
        rm -rf "${work:?}/$package" && mkdir -p "$work/$package" && cd "$work/$package"
        apt-get "${apt_options[@]}" source --download-only "$version" || true
        unpack || continue
        if [[ $version == */* ]]; then
            built=(*.dsc) && built=${built[0]#"${package}_"} && built=${built%.dsc}
            note="$package: the source of ${wanted:-its newest version} could not be fetched,"
            note+=" so $built (bookworm) is built instead."
            echo "$note" && echo "$note" >&3
        fi
        return
    done
    rm -f "$work/apt/ready"
    return 1
}

with_cmake() {
    local source=$1 build=$work/build
    shift
    rm -rf "$build"
    cmake -S "$source" -B "$build" -G Ninja --toolchain "$ROOT/cmake/MinGW.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
        cmake --build "$build" -j "$jobs" --target install
}

build_libpng() {
    fetch libpng1.6 && with_cmake tree -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF &&
        cp tree/LICENSE "$prefix/licences/libpng.txt"
}

# Without our zlib, FreeType would bring its own, whose names clash with it.
build_freetype() {
    fetch freetype && with_cmake tree -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_{BZIP2,PNG,HARFBUZZ,BROTLI}=ON &&
        cp tree/docs/FTL.TXT "$prefix/licences/FreeType.txt"
}

build_flac() {
    fetch flac && with_cmake tree -DBUILD_{CXXLIBS,PROGRAMS,EXAMPLES,TESTING,DOCS}=OFF -DINSTALL_MANPAGES=OFF \
        -DWITH_{OGG,FORTIFY_SOURCE,STACK_PROTECTOR}=OFF && cp tree/COPYING.Xiph "$prefix/licences/libFLAC.txt"
}

# Its configuring and compiling take half a minute between them, so each says that it begins.
build_mpg123() {
    fetch mpg123 && cd tree && echo "Configuring mpg123" >&3 &&
        ./configure --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix --prefix="$prefix" --disable-shared \
            --enable-static --with-audio=dummy &&
        echo "Compiling mpg123" >&3 && make -j"$jobs" src/libmpg123/libmpg123.la &&
        cp src/libmpg123/.libs/libmpg123.a "$prefix/lib" &&
        cp src/libmpg123/{mpg123,fmt123}.h "$prefix/include" && cp COPYING "$prefix/licences/libmpg123.txt"
}

build_googletest() {
    with_cmake /usr/src/googletest -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON
}

mkdir -p "$prefix"/{built,licences} "$work"
exec 9>"$prefix/lock" && flock 9
exec 3>&1 # The terminal, past the builds' log.
for library in googletest libpng freetype flac mpg123; do
    [[ -e $prefix/built/$library ]] && continue
    echo "Cross-building $library"
    quietly "$log" "$library could not be fetched or built. Check that apt's mirror serves source packages." \
        "build_$library"
    touch "$prefix/built/$library"
done
