#!/bin/sh
# Builds what the Windows build links, once, into a cache folder: SDL2 and libpng from
# Debian's own source packages (apt-get source), GoogleTest from the sources of Debian's
# googletest package, all with the mingw-w64 toolchain; zlib is Debian's libz-mingw-w64-dev.
# A later run with the same versions and the same recipe leaves the cache as it is.
#
#   scripts/windows-dependencies.sh CACHE_FOLDER [JOBS]
#
# Leaves CACHE_FOLDER/prefix with include/, lib/ and share/licenses/.
set -e
if [ $# -lt 1 ]; then
    echo "usage: $0 CACHE_FOLDER [JOBS]" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
cache=$(cd "$1" && pwd)
jobs=${2:-2}
toolchain="$here/cmake/mingw-w64-x86_64.cmake"
sdl_version=2.26.5
png_version=1.6.39
mingw=/usr/x86_64-w64-mingw32

# The recipe: these versions, this script and the toolchain file. Any change builds afresh.
recipe="SDL2 $sdl_version, libpng $png_version, $(dpkg-query -W -f='googletest ${Version}' googletest)
$(cat "$0" "$toolchain" | sha256sum)"
if [ -f "$cache/recipe" ] && [ "$(cat "$cache/recipe")" = "$recipe" ]; then
    exit 0
fi
rm -rf "$cache/sources" "$cache/work" "$cache/prefix" "$cache/recipe"
mkdir -p "$cache/sources" "$cache/work"
prefix="$cache/prefix"

echo "Windows dependencies: fetching Debian's sources of SDL2 and libpng"
(cd "$cache/sources" && apt-get source -q libsdl2 libpng1.6 >"$cache/work/apt-get-source.log" 2>&1) || {
    cat "$cache/work/apt-get-source.log" >&2
    echo "apt-get source failed; scripts/setup-debian.sh windows adds the deb-src entry it needs" >&2
    exit 1
}
sdl_source=$(find "$cache/sources" -maxdepth 1 -type d -name "libsdl2-$sdl_version*")
png_source=$(find "$cache/sources" -maxdepth 1 -type d -name "libpng1.6-$png_version*")
if [ -z "$sdl_source" ] || [ -z "$png_source" ]; then
    echo "Debian's sources are not SDL2 $sdl_version and libpng $png_version:" \
        "$(ls "$cache/sources")" >&2
    exit 1
fi

# What is built here is the same wherever and whenever it is built, as the release needs: no
# path of the cache in the libraries (SDL2's assertions name their source files, and they are
# linked into the program), no link time in what is linked here, and no time of the project's
# last commit, which changes while the cache is kept.
unset SOURCE_DATE_EPOCH
reproducible_flags="-ffile-prefix-map=$cache=."

# Quiet builds: their logs stay in the cache, and a failure shows its own.
build() {
    name=$1
    source=$2
    shift 2
    echo "Windows dependencies: building $name"
    log="$cache/work/$name.log"
    if ! { cmake -S "$source" -B "$cache/work/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DLEVORNE_WINDOWS_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_C_FLAGS="$reproducible_flags" \
        -DCMAKE_CXX_FLAGS="$reproducible_flags" \
        -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp "$@" &&
        cmake --build "$cache/work/$name" -j"$jobs" &&
        cmake --install "$cache/work/$name"; } >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "building $name for Windows failed; the whole log is $log" >&2
        exit 1
    fi
}

# SDL2 linked into the program (its zlib licence allows it), so that levorne.exe copied alone
# still starts; its tests are not needed.
build SDL2 "$sdl_source" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF
# libpng linked into the program, over Debian's static zlib for mingw-w64.
build libpng "$png_source" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON -DSKIP_INSTALL_FILES=ON \
    -DZLIB_INCLUDE_DIR="$mingw/include" -DZLIB_LIBRARY="$mingw/lib/libz.a"
# GoogleTest for the cross-compiled test suite.
build googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON

# The licences that travel with the built libraries, beside the one SDL2 installs itself;
# winpthreads, mingw-w64's, is linked into every program too: its stanzas of Debian's
# copyright file and the licences they name (its tests, which are not linked, left out).
mkdir -p "$prefix/share/licenses/libpng" "$prefix/share/licenses/zlib" \
    "$prefix/share/licenses/winpthreads"
cp "$png_source/LICENSE" "$prefix/share/licenses/libpng/LICENSE"
cp /usr/share/doc/libz-mingw-w64-dev/copyright "$prefix/share/licenses/zlib/copyright"
awk -v RS= -v ORS='\n\n' '(/^Files: mingw-w64-libraries\/winpthreads\// && !/tests_pthread/) ||
    /^License: (expat|BSD-3-clause)\n/' /usr/share/doc/mingw-w64-x86-64-dev/copyright \
    >"$prefix/share/licenses/winpthreads/copyright"
if ! grep -q "^Files: mingw-w64-libraries/winpthreads/\*" "$prefix/share/licenses/winpthreads/copyright"; then
    echo "no winpthreads stanza in mingw-w64-x86-64-dev's copyright file" >&2
    exit 1
fi
rm -rf "$cache/sources" "$cache/work/SDL2" "$cache/work/libpng" "$cache/work/googletest"
echo "$recipe" >"$cache/recipe"
