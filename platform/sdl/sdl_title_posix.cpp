// The window's title. SDL gives the window manager two: _NET_WM_NAME in UTF-8, which is
// right, and the old WM_NAME, which it fills through the C library's locale, and a program
// that never sets one hands over the UTF-8 bytes as they are: a title bar that reads WM_NAME
// as its type says, Latin-1, shows "PÃ¢tisseries". So WM_NAME is set again by Xlib's own
// conversion from UTF-8, which needs no locale: Latin-1 (STRING) when every character has
// one, else COMPOUND_TEXT, which carries the rest. Both titles then say the same.
#include <SDL.h>
#include <SDL_syswm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_title.h"

namespace {

void SetLegacyX11Title(SDL_Window* window, const std::string& title) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return;
    }
    char* text = const_cast<char*>(title.c_str());
    XTextProperty property{};
    // Negative when the conversion failed; otherwise the number of characters neither form
    // could carry, drawn by Xlib's default character.
    if (Xutf8TextListToTextProperty(info.info.x11.display, &text, 1, XStdICCTextStyle, &property) <
        0) {
        return;
    }
    XSetWMName(info.info.x11.display, info.info.x11.window, &property);
    XFree(property.value);
    XFlush(info.info.x11.display);
}

} // namespace

void SetSdlTitle(const std::string& title) {
    SDL_Window* window = SdlWindow();
    if (window == nullptr) {
        return;
    }
    SDL_SetWindowTitle(window, title.c_str());
    SetLegacyX11Title(window, title);
}
