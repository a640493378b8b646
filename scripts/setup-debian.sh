#!/bin/sh
# Installs the Debian packages the game, its browser build and their tests need, when some
# are missing. With the argument "windows", also what the Windows build and its tests need,
# and a deb-src entry so that SDL2 and libpng can be built from Debian's own sources; with
# "release", also what make release needs.
set -e
# desktop-file-utils, appstream and man-db check the installed menu entry, metadata and manual;
# emscripten makes the browser build, and chromium, firefox-esr and webkit2gtk-driver (WebKitGTK's
# WebDriver server, which brings its MiniBrowser) test it; clang-14 and its runtime
# libraries build the fuzz targets (libFuzzer); xvfb gives the window's tests an X server,
# and the X libraries let the window test and the benchmark drive the window from outside
# (XTest clicks, DAMAGE and shared-memory read-back) and read its screen saver (Xss); zip and
# unzip make and read the zips; gcovr sums up make coverage; pulseaudio and its tools (pactl,
# parec) give the speaker's tests a sound server of their own and record what reaches it, and
# pipewire, pipewire-pulse and wireplumber (with a message bus of its own, dbus-daemon) the same
# through PipeWire's PulseAudio server; xdotool clicks the windowed browser's page, and
# gstreamer1.0-pulseaudio plays the page's sound in WebKit.
packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev desktop-file-utils appstream man-db emscripten chromium firefox-esr webkit2gtk-driver clang-14 libclang-rt-14-dev xvfb pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus-daemon xdotool gstreamer1.0-pulseaudio
    libx11-dev libxext-dev libxtst-dev libxdamage-dev libxss-dev zip unzip gcovr"
# The Windows build: the mingw-w64 cross compilers, zlib built for them, NSIS for the
# installer and zip for the archive; wine runs the programs and the installer in the tests,
# and googletest brings GoogleTest's sources, which are compiled for Windows there.
windows_packages="mingw-w64 libz-mingw-w64-dev nsis zip wine wine64 googletest"
# A release ("release"): all of the Windows build's, and xz for the sources' archive,
# devscripts' hardening-check for the programs, diffoscope to show where two builds differ.
release_packages="xz-utils devscripts diffoscope-minimal"
windows=false
case "${1:-}" in
"") ;;
windows) windows=true packages="$packages $windows_packages" ;;
release) windows=true packages="$packages $windows_packages $release_packages" ;;
*)
    echo "usage: $0 [windows | release]" >&2
    exit 2
    ;;
esac

if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi

missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
# Node may come from elsewhere than Debian, whose npm package would then conflict with it: only
# a machine without node or npm gets Debian's.
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"

# apt-get source needs the source side of the Debian archive the machine already uses: the
# same addresses, suites, components and keys as its main entry (the security archive's
# sources are not needed), as a deb-src entry of its own.
sources_list=/etc/apt/sources.list.d/debian-sources.sources
need_sources=false
if $windows && ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package:'; then
    need_sources=true
fi

[ -z "$missing" ] && ! $need_sources && exit 0

if $need_sources; then
    echo "adding the deb-src entry $sources_list"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        # The stanzas of Debian's own deb822 file but the security archive's, as deb-src.
        grep -v '^#' /etc/apt/sources.list.d/debian.sources |
            awk 'BEGIN { RS = ""; ORS = "\n\n" }
                 /URIs:/ && !/security/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' |
            $sudo tee "$sources_list" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
        # The one-line entries but the security archive's, as deb-src lines.
        sed -n -e '/security/d' -e 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
            $sudo tee "${sources_list%.sources}.list" >/dev/null
    else
        echo "no Debian archive entry to copy as deb-src; add one for SDL2 and libpng" >&2
        exit 1
    fi
fi
if [ -n "$missing" ]; then
    echo "installing:$missing"
fi
$sudo apt-get update
if [ -n "$missing" ]; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
