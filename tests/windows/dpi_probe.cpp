// What the system tells a program of the screen's scaling, for the wine tests to know what
// the game was shown: "DPI UNAWARE_WIDTH WIDTH", the system's DPI, the screen's width as a
// thread unaware of the scaling sees it (Windows shrinks the screen by the scale for it) and
// as the program itself sees it (wine 8 treats every program as aware of the scaling, and so
// shows it the real pixels).
#include <windows.h>

#include <cstdio>

int main() {
    const UINT dpi = GetDpiForSystem();
    const int width = GetSystemMetrics(SM_CXSCREEN);
    SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE);
    const int unawareWidth = GetSystemMetrics(SM_CXSCREEN);
    std::printf("%u %d %d\n", dpi, unawareWidth, width);
    return 0;
}
