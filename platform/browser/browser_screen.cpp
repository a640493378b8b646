// The screen is the page's canvas: each present hands the palette indices and the palette
// to the page, which paints them with putImageData.
#include <emscripten.h>

#include "platform/browser/browser_screen.h"
#include "platform/video/graphics.h"
#include "platform/video/screen_text.h"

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
EM_JS(void, ShowPageReading, (const char* outcome, const char* theme, const char* word,
                              const char* used, int wrong, const char* score), {
    Module.levorne.showReading({
        outcome: UTF8ToString(outcome),
        theme: UTF8ToString(theme),
        word: UTF8ToString(word),
        used: UTF8ToString(used),
        wrong: wrong,
        score: UTF8ToString(score),
    });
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

// The page marks the used letters on its keyboard, shows the theme and tells screen readers.
void ShowBrowserScreenText(const ScreenText& text) {
    const char* const outcomes[] = {"playing", "won", "lost", "ended"};
    ShowPageReading(outcomes[static_cast<int>(text.outcome)], text.theme.c_str(), text.word.c_str(),
                    text.usedLetters.c_str(), text.wrongPicks, text.score.c_str());
}
