// The screen is the page's canvas: each present hands the palette indices and the palette
// to the page, which paints them with putImageData.
#include <emscripten.h>

#include "platform/browser/browser_devices.h"
#include "platform/video/graphics.h"

namespace {

// clang-format off
EM_JS(void, PaintCanvas, (const std::uint8_t* pixels, const std::uint32_t* palette), {
    Module.levorne.present(HEAPU8, pixels, palette);
});
EM_JS(void, ShowPagePointer, (int visible), {
    Module.levorne.showPointer(visible !== 0);
});
EM_JS(void, SetPageTitle, (const char* title), {
    document.title = UTF8ToString(title);
});
EM_JS(void, TogglePageFullscreen, (), {
    Module.levorne.toggleFullscreen();
});
// clang-format on

void Present() {
    PaintCanvas(ScreenPixels(), StandardPalette);
    MarkScreenShown();
}

} // namespace

void OpenBrowserScreen() {
    ShowPagePointer(0);
    Present();
}

// The last picture stays on the canvas until the page shows its closing line.
void CloseBrowserScreen() {}

void PresentBrowserScreenIfChanged() {
    if (ScreenChangedSinceShown()) {
        Present();
    }
}

void SetBrowserPointerVisible(bool visible) {
    ShowPagePointer(visible ? 1 : 0);
}

void SetBrowserTitle(const std::string& title) {
    SetPageTitle(title.c_str());
}

void ToggleBrowserFullscreen() {
    TogglePageFullscreen();
}
