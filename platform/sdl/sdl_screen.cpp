// The window: the 640 x 480 framebuffer shown at a whole scale, letterboxed when the window is
// resized, and shrunk to fit a window smaller than the screen (screen_fit.h). It is drawn
// straight into the window's own framebuffer, and a present sends the X server only the rows
// and columns that changed since the last one: a click's result reaches the screen in a
// fraction of a millisecond even at scale 2, where copying the whole window through a
// renderer took two.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/screen_fit.h"
#include "platform/sdl/sdl_screen.h"
#include "platform/sdl/sdl_system.h"
#include "platform/start/options.h"
#include "platform/system/exit_codes.h"
#include "platform/system/message_line.h"
#include "platform/system/program_end.h"
#include "platform/timer/exact_sleep.h"
#include "platform/video/graphics.h"

namespace {

SDL_Window* Window = nullptr;
// The window's framebuffer as last fitted: a new one (resized, full screen) is cleared and
// drawn whole.
SDL_Surface* Surface = nullptr;
int SurfaceWidth = 0, SurfaceHeight = 0;
ScreenFit Fit;
Uint32 Colours[16];
bool ShowWhole = true;

[[noreturn]] void CannotOpenScreen() {
    WriteLine(stdout, std::string("cannot open the graphics screen: ") + SDL_GetError());
    EndProgram(ExitFailed);
}

// The window opens centred on the first display, Windows's main monitor.
constexpr int OpeningDisplay = 0;

// The largest whole scale that fits the display's usable area, counted in its real pixels:
// SDL counts them so on Windows too, the program being aware of each monitor's scaling.
int ScaleThatFits() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(OpeningDisplay, &usable) != 0) {
        return 1;
    }
    return std::max(1, std::min(usable.w / ScreenWidth, usable.h / ScreenHeight));
}

bool FitToWindow() {
    SDL_Surface* surface = SDL_GetWindowSurface(Window);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) {
        return false;
    }
    if (surface == Surface && surface->w == SurfaceWidth && surface->h == SurfaceHeight) {
        return true;
    }
    Surface = surface;
    SurfaceWidth = surface->w;
    SurfaceHeight = surface->h;
    Fit = FitScreen(SurfaceWidth, SurfaceHeight);
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t rgb = StandardPalette[i];
        Colours[i] = SDL_MapRGB(surface->format, static_cast<Uint8>(rgb >> 16),
                                static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb));
    }
    SDL_FillRect(surface, nullptr, Colours[0]);
    ShowWhole = true;
    return true;
}

// The window rectangle that shows screen columns left to right of rows top to bottom; empty
// where a shrunk picture shows none of them.
SDL_Rect WindowRect(int left, int right, int top, int bottom) {
    const int x = Fit.columnStart[static_cast<std::size_t>(left)];
    const int y = Fit.rowStart[static_cast<std::size_t>(top)];
    return SDL_Rect{Fit.left + x, Fit.top + y,
                    Fit.columnStart[static_cast<std::size_t>(right) + 1] - x,
                    Fit.rowStart[static_cast<std::size_t>(bottom) + 1] - y};
}

// Screen columns left to right of row y into the framebuffer, each on the window pixels that
// show it.
void DrawRow(int y, int left, int right) {
    const std::uint8_t* screen = ScreenPixels() + static_cast<std::ptrdiff_t>(y) * ScreenWidth;
    const SDL_Rect span = WindowRect(left, right, y, y);
    if (span.w <= 0 || span.h <= 0) {
        return;
    }
    const auto columns = [&](int x) {
        return std::pair{Fit.left + Fit.columnStart[static_cast<std::size_t>(x)],
                         Fit.columnStart[static_cast<std::size_t>(x) + 1] -
                             Fit.columnStart[static_cast<std::size_t>(x)]};
    };
    if (Surface->format->BytesPerPixel != 4) {
        for (int x = left; x <= right; ++x) {
            const auto [first, count] = columns(x);
            SDL_Rect block{first, span.y, count, span.h};
            SDL_FillRect(Surface, &block, Colours[screen[x]]);
        }
        return;
    }
    auto* top = static_cast<std::uint8_t*>(Surface->pixels) +
                static_cast<std::ptrdiff_t>(span.y) * Surface->pitch;
    auto* row = reinterpret_cast<Uint32*>(top);
    for (int x = left; x <= right; ++x) {
        const auto [first, count] = columns(x);
        std::fill_n(row + first, count, Colours[screen[x]]);
    }
    const std::size_t bytes = static_cast<std::size_t>(span.w) * 4;
    const std::uint8_t* first = top + static_cast<std::ptrdiff_t>(span.x) * 4;
    for (int copy = 1; copy < span.h; ++copy) {
        std::memcpy(top + static_cast<std::ptrdiff_t>(copy) * Surface->pitch +
                        static_cast<std::ptrdiff_t>(span.x) * 4,
                    first, bytes);
    }
}

constexpr int BandSlack = 32;

// Draws what changed, row by row, and sends each band of changed rows as one rectangle.
void Present() {
    if (Window == nullptr || !FitToWindow()) {
        return;
    }
    const bool locked = SDL_MUSTLOCK(Surface) && SDL_LockSurface(Surface) == 0;
    std::vector<SDL_Rect> bands;
    int bandTop = -1, bandLeft = 0, bandRight = 0;
    const auto closeBand = [&](int bottom) {
        if (bandTop >= 0) {
            const SDL_Rect band = WindowRect(bandLeft, bandRight, bandTop, bottom);
            if (band.w > 0 && band.h > 0) {
                bands.push_back(band);
            }
            bandTop = -1;
        }
    };
    for (int y = 0; y < ScreenHeight; ++y) {
        ChangedColumns row = ChangedColumnsOfRow(y);
        if (ShowWhole) {
            row = ChangedColumns{0, ScreenWidth - 1};
        }
        if (row.left > row.right) {
            closeBand(y - 1);
            continue;
        }
        DrawRow(y, row.left, row.right);
        // A row much wider or narrower than the band so far starts a band of its own, so
        // that a post and a diagonal (the gallows) are not sent as the square around them.
        if (bandTop >= 0 && (std::abs(row.left - bandLeft) > BandSlack ||
                             std::abs(row.right - bandRight) > BandSlack)) {
            closeBand(y - 1);
        }
        if (bandTop < 0) {
            bandTop = y;
            bandLeft = row.left;
            bandRight = row.right;
        } else {
            bandLeft = std::min<int>(bandLeft, row.left);
            bandRight = std::max<int>(bandRight, row.right);
        }
    }
    closeBand(ScreenHeight - 1);
    if (locked) {
        SDL_UnlockSurface(Surface);
    }
    if (ShowWhole) {
        // The black bars as well.
        bands.assign(1, SDL_Rect{0, 0, SurfaceWidth, SurfaceHeight});
    }
    if (!bands.empty()) {
        SDL_UpdateWindowSurfaceRects(Window, bands.data(), static_cast<int>(bands.size()));
    }
    ShowWhole = false;
    MarkScreenShown();
}

// A window coordinate in framebuffer pixels, which a high-density display may count apart.
int ToSurface(int windowCoordinate, int windowSize, int surfaceSize) {
    return windowSize > 0 ? static_cast<int>(static_cast<long long>(windowCoordinate) *
                                             surfaceSize / windowSize)
                          : windowCoordinate;
}

} // namespace

void OpenSdlScreen() {
    ChooseSdlVideoDriver();
    // Without framebuffer acceleration the window's framebuffer is a shared-memory image
    // of the X server: no GL library is loaded, and start-up takes a third of the time and
    // memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A game waiting for a click may wait for hours: the screen saver and the display's
    // sleep come as they would without it, which SDL prevents unless told.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        CannotOpenScreen();
    }
    // The last part of every wait is a short sleep, which must end on time. Only this
    // thread: the audio thread, started before, keeps its own.
    SharpenSleepsOfThisThread();
    const int scale = Options().scale > 0 ? Options().scale : ScaleThatFits();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Options().fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    Window = SDL_CreateWindow("Le Vorne", SDL_WINDOWPOS_CENTERED_DISPLAY(OpeningDisplay),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(OpeningDisplay), ScreenWidth * scale,
                              ScreenHeight * scale, flags);
    if (Window == nullptr || !FitToWindow()) {
        CannotOpenScreen();
    }
    SDL_ShowCursor(SDL_DISABLE);
    // Nothing is sent yet: the first present is the first drawn screen, and the window is
    // black until then.
}

void CloseSdlScreen() {
    if (Window != nullptr) {
        SDL_DestroyWindow(Window);
    }
    Window = nullptr;
    Surface = nullptr;
    SurfaceWidth = SurfaceHeight = 0;
}

void PresentWholeSdlScreen() {
    ShowWhole = true;
    Present();
}

void WindowToScreen(int windowX, int windowY, int& x, int& y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(Window, &width, &height);
    x = ScreenColumnAt(Fit, ToSurface(windowX, width, SurfaceWidth));
    y = ScreenRowAt(Fit, ToSurface(windowY, height, SurfaceHeight));
}

bool SdlWindowOpen() {
    return Window != nullptr;
}

SDL_Window* SdlWindow() {
    return Window;
}

void PresentSdlScreenIfChanged() {
    if (Window != nullptr && ScreenChangedSinceShown()) {
        Present();
    }
}

void SetSdlPointerVisible(bool visible) {
    if (Window != nullptr) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    }
}

void ToggleSdlFullscreen() {
    if (Window == nullptr) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
