#!/bin/sh
# make test-windows: the Windows build's own test suite under wine, then its headless games,
# window, zip and installer seen from outside, all in an X server of their own and a wine
# prefix kept in the Windows build folder.
#   tests/windows/run.sh LINUX_BUILD WINDOWS_BUILD [JOBS]
set -e
linux_build=$(cd "$1" && pwd)
windows_build=$(cd "$2" && pwd)
jobs=${3:-2}

# Debian's wine script warns on every start that the 32-bit half is missing; the 64-bit
# loader it starts is what the tests need.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
export WINEPREFIX="$windows_build/wine" WINEARCH=win64 WINEDEBUG=-all
# No .NET or HTML engine: their installers would wait for someone to answer them.
export WINEDLLOVERRIDES="mscoree=;mshtml="

work=$(mktemp -d)
xvfb=""
cleanup() {
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Xvfb picks a free display number and writes it once it accepts connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
tries=0
while [ ! -s "$work/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "making the wine prefix $WINEPREFIX"
    "$wine" wineboot.exe -i >/dev/null 2>&1
    WINEPREFIX="$WINEPREFIX" wineserver -w
fi

# One wine server for the whole run: one that ends between two tests, as it does a few
# seconds after its last program, can fail the next program's start. Its own programs (the
# devices, the desktop) start with the first program and live as long as it: they are started
# here, on /dev/null, so that no test's output stays open in them.
WINEPREFIX="$WINEPREFIX" wineserver -p </dev/null >/dev/null 2>&1
"$wine" cmd.exe /c exit </dev/null >/dev/null 2>&1

status=0
echo "== the Windows build's test suite, under wine"
(cd "$windows_build" && ctest --output-on-failure -j"$jobs") || status=1
echo "== the Windows build from outside: headless games, window, zip, installer"
LEVORNE_WINE="$wine" LEVORNE_WINDOWS_BUILD="$windows_build" \
    "$linux_build/tests/windows_wine_tests" --gtest_filter='-*WineSound*' || status=1
# The sound through wine, heard once more before it counts as a failure: SDL's DirectSound
# writer now and then leaves a step of wine's mixer unwritten, which breaks a tone, and a
# click can reach the game late through wine's own event delivery; neither is the game's.
wine_sound() {
    LEVORNE_WINE="$wine" LEVORNE_WINDOWS_BUILD="$windows_build" \
        "$linux_build/tests/windows_wine_tests" --gtest_filter='*WineSound*'
}
if ! wine_sound; then
    echo "== the sound through wine heard once more"
    wine_sound || status=1
fi
exit $status
