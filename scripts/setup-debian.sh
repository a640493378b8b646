#!/bin/sh
# Installs the Debian packages the game and its tests need, when some are missing.
set -e
# desktop-file-utils, appstream and man-db check the installed menu entry, metadata and manual;
# clang-14 and its runtime libraries build the fuzz targets (libFuzzer); xvfb gives the
# window's tests an X server of their own.
packages="build-essential cmake pkg-config libsdl2-dev libpng-dev libgtest-dev desktop-file-utils appstream man-db clang-14 libclang-rt-14-dev xvfb"
missing=""
for package in $packages; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $package"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
