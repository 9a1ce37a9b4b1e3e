#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. Does nothing when none is.
source "$(dirname "$0")/common.sh"

packages=(
    # Building
    g++ make cmake ninja-build ccache mold python3 librsvg2-bin clang-format-14 llvm-14
    g++-mingw-w64-x86-64-posix libz-mingw-w64-dev dpkg-dev patch xz-utils bzip2 googletest
    # What the product calls or embeds
    zlib1g-dev libpng-dev libfreetype-dev libflac-dev libmpg123-dev fonts-open-sans
    # Running Windows programs. Without its preloader, Wine takes its fixed places only after the system has put the
    # loader's heap at a random place, which now and then is Wine's shared page: the program ends at once, status 1.
    wine wine64 wine64-preloader xvfb xauth xdotool
    # Tests, and the outside programs that they compare with
    libgtest-dev libxml2-utils imagemagick sox flac lame
    # Fuzzers and benchmarks
    clang-14 libclang-rt-14-dev libbenchmark-dev libfftw3-dev libpixman-1-dev
)

command -v dpkg-query >/dev/null || fail "this needs Debian 12. Elsewhere, use a Debian 12 container."
missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${#missing[@]} Debian packages and what they need, which takes a few minutes: ${missing[*]}"
as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "installing them needs root. Run scripts/setup.sh as root, or install sudo."
    as_root=(sudo "${as_root[@]}")
fi
install=("${as_root[@]}" apt-get install -y --no-install-recommends -o DPkg::Lock::Timeout=300)
echo "Reading the lists of Debian's packages"
# One unreachable source among several is no reason to stop: the installation tells whether it mattered.
"${as_root[@]}" apt-get update >"$TOOLBOX/setup.log" 2>&1 || true
echo "Downloading the packages"
quietly "$TOOLBOX/setup.log" "the packages could not be downloaded. Check the network and apt's sources." \
    "${install[@]}" --download-only "${missing[@]}"
echo "Unpacking and setting up the packages"
quietly "$TOOLBOX/setup.log" "the packages could not be installed." "${install[@]}" "${missing[@]}"
echo "Installed the Debian packages"
