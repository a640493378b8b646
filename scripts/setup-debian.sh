#!/bin/sh
# Installs the Debian packages the game, its browser build and their tests need, when some
# are missing.
set -e
# desktop-file-utils, appstream and man-db check the installed menu entry, metadata and manual;
# emscripten and chromium make and test the browser build; clang-14 and its runtime
# libraries build the fuzz targets (libFuzzer); xvfb gives the window's tests an X server,
# and the X libraries let the window test and the benchmark drive the window from outside
# (XTest clicks, DAMAGE and shared-memory read-back).
packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev desktop-file-utils appstream man-db emscripten chromium clang-14 libclang-rt-14-dev xvfb
    libx11-dev libxext-dev libxtst-dev libxdamage-dev"
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
# Node may come from elsewhere than Debian, whose npm package would then conflict with it: only
# a machine without node or npm gets Debian's.
command -v node >/dev/null 2>&1 || missing="$missing nodejs"
command -v npm >/dev/null 2>&1 || missing="$missing npm"
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
