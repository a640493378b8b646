#!/bin/sh
# The fence around the devices: only the SDL backend includes SDL, only the browser backend
# talks to the page, only the Windows files call Windows, and only the desktop start-up asks
# which backend runs.
cd "$(dirname "$0")/.." || exit 2
status=0
sdl=$(grep -rlE '#include *[<"]SDL' game fonts bitmap tools platform | grep -v '^platform/sdl/')
if [ -n "$sdl" ]; then
    echo "SDL outside platform/sdl/:" $sdl
    status=1
fi
page=$(grep -rlE '#include *[<"]emscripten|EM_JS|EM_ASM' game fonts bitmap tools platform |
    grep -v '^platform/browser/')
if [ -n "$page" ]; then
    echo "the page's interfaces outside platform/browser/:" $page
    status=1
fi
# Only the platform's Windows files (name_windows.cpp, windows_*) and the Windows tests call
# the Windows API.
windows=$(grep -rlE '#include *[<"](windows|shellapi|io)\.h' game fonts bitmap tools platform |
    grep -v -e '_windows\.' -e '/windows_')
if [ -n "$windows" ]; then
    echo "the Windows API outside the platform's Windows files:" $windows
    status=1
fi
asks=$(grep -rlE '\.headless\b' --include='*.cpp' --include='*.h' platform game fonts bitmap |
    grep -v -e '^platform/native/' -e '^platform/headless/' -e '^platform/start/options\.')
if [ -n "$asks" ]; then
    echo "a device file asks which backend runs:" $asks
    status=1
fi
exit $status
