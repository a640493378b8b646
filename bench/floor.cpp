// The floor the benchmark holds the game against: the least an SDL2 program with the
// game's window settings does before it waits. The same software renderer without
// framebuffer acceleration, a window of the game's size at the scale given, the audio
// device opened as the game opens it, one present of a non-black frame, then a wait on
// the event queue until the window is closed. A mouse press in the window sounds the click's
// beep (a plain square wave, 300 Hz for 300 ms) from the first sample of the next buffer the
// device takes: the soonest a press can be heard. Usage: levorne_floor [SCALE]
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Rate = 48000;
constexpr int BeepSamples = Rate * 300 / 1000;
constexpr int HalfPeriodSamples = Rate / 300 / 2;
constexpr Sint16 Amplitude = 6000;

// Set by the event loop, taken by the audio thread at its next buffer.
std::atomic<bool> BeepAsked{false};
// Owned by the audio thread: how much of the beep is left to play.
int BeepLeft = 0;

void FillAudio(void*, Uint8* stream, int length) {
    if (BeepAsked.exchange(false, std::memory_order_relaxed)) {
        BeepLeft = BeepSamples;
    }
    if (BeepLeft == 0) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    auto* out = reinterpret_cast<Sint16*>(stream);
    const int count = length / static_cast<int>(sizeof(Sint16));
    for (int i = 0; i < count; ++i) {
        if (BeepLeft == 0) {
            out[i] = 0;
            continue;
        }
        const bool high = (BeepSamples - BeepLeft) / HalfPeriodSamples % 2 == 0;
        out[i] = high ? Amplitude : static_cast<Sint16>(-Amplitude);
        --BeepLeft;
    }
}

} // namespace

int main(int argc, char** argv) {
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // The game asks a sound server for a 20 ms buffer unless the player chose one; a floor
    // on a shorter buffer would be heard sooner for that alone.
    SDL_setenv("PULSE_LATENCY_MSEC", "20", 0);

    // The game opens its speaker before its screen.
    SDL_AudioDeviceID audio = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec wanted{};
        wanted.freq = Rate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 512;
        wanted.callback = FillAudio;
        SDL_AudioSpec obtained{};
        audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
        if (audio != 0) {
            SDL_PauseAudioDevice(audio, 0);
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SDL_Log("no video: %s", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640 * scale,
                         480 * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        SDL_Log("no window: %s", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0xAA, 0x00, 0x00, 0xFF);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);

    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_MOUSEBUTTONDOWN && audio != 0) {
            BeepAsked.store(true, std::memory_order_relaxed);
        }
    }
    if (audio != 0) {
        SDL_CloseAudioDevice(audio);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
