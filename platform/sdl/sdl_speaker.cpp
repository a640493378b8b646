// The PC speaker as a square wave through SDL audio. Each change comes stamped with the
// program's clock at the moment it was made and is placed at that moment in the sample
// stream (plus a fixed latency), so every tone and every silence lasts exactly what its cue
// says; applying changes whenever the audio callback next ran would shorten or swallow the
// short gaps. A sound card's clock is never quite the system's (SDL's disk driver runs 5 %
// fast): the stream's position is a straight line fitted through the last callbacks, stream
// sample against clock, so its rate is the rate at which the samples are really taken.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <iostream>
#include <mutex>

#include "platform/sdl/sdl_devices.h"

namespace {

constexpr int SampleRate = 48000;
constexpr int BufferSamples = 512;
// Two buffer periods: a change always reaches the callback before its place in the stream.
constexpr double LatencySamples = 2 * BufferSamples;
constexpr std::int16_t Amplitude = 6000;

struct ToneChange {
    std::int64_t sample;
    unsigned hz;
};

// A callback's moment on the clock and the first stream sample it filled.
struct Callback {
    double us;
    double sample;
};
// About 2.7 s of callbacks: enough to average out their jitter, short enough to follow a
// clock that wanders.
constexpr std::size_t FittedCallbacks = 256;

SDL_AudioDeviceID Device = 0;

// Shared by the game thread and the audio thread, under the lock.
std::mutex Lock;
std::deque<ToneChange> Queue;
std::array<Callback, FittedCallbacks> Callbacks;
std::size_t CallbackCount = 0;
std::uint64_t DeviceOpenedAtUs = 0;

// Owned by the game thread.
std::int64_t LastPlacedSample = 0;

// Owned by the audio thread.
std::deque<ToneChange> Scheduled;
std::int64_t StreamSample = 0;
std::uint32_t Phase = 0;
std::uint32_t PhaseStep = 0;

// The stream sample that is taken at the clock's atUs, by the fitted line; before there
// are callbacks enough for a slope, the nominal rate from the last one (or the opening).
double StreamSampleAt(std::uint64_t atUs) {
    const std::size_t count = std::min(CallbackCount, FittedCallbacks);
    constexpr double NominalPerUs = SampleRate / 1e6;
    if (count < 3) {
        if (count == 0) {
            return (static_cast<double>(atUs) - static_cast<double>(DeviceOpenedAtUs)) *
                   NominalPerUs;
        }
        const Callback& last = Callbacks[(CallbackCount - 1) % FittedCallbacks];
        return last.sample + (static_cast<double>(atUs) - last.us) * NominalPerUs;
    }
    double meanUs = 0, meanSample = 0;
    for (std::size_t i = 0; i < count; ++i) {
        meanUs += Callbacks[i].us;
        meanSample += Callbacks[i].sample;
    }
    meanUs /= static_cast<double>(count);
    meanSample /= static_cast<double>(count);
    double covariance = 0, variance = 0;
    for (std::size_t i = 0; i < count; ++i) {
        covariance += (Callbacks[i].us - meanUs) * (Callbacks[i].sample - meanSample);
        variance += (Callbacks[i].us - meanUs) * (Callbacks[i].us - meanUs);
    }
    const double perUs = variance > 0 ? covariance / variance : NominalPerUs;
    return meanSample + (static_cast<double>(atUs) - meanUs) * perUs;
}

void FillAudio(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    {
        std::lock_guard<std::mutex> hold(Lock);
        Callbacks[CallbackCount % FittedCallbacks] = {static_cast<double>(SdlNowUs()),
                                                      static_cast<double>(StreamSample)};
        ++CallbackCount;
        Scheduled.insert(Scheduled.end(), Queue.begin(), Queue.end());
        Queue.clear();
    }
    if (PhaseStep == 0 && (Scheduled.empty() || Scheduled.front().sample >= StreamSample + count)) {
        // Silent, and nothing changes in this buffer.
        std::memset(stream, 0, static_cast<std::size_t>(length));
        StreamSample += count;
        return;
    }
    for (int i = 0; i < count; ++i) {
        while (!Scheduled.empty() && Scheduled.front().sample <= StreamSample + i) {
            const unsigned hz = Scheduled.front().hz;
            PhaseStep =
                static_cast<std::uint32_t>((static_cast<std::uint64_t>(hz) << 32) / SampleRate);
            if (hz == 0) {
                Phase = 0;
            }
            Scheduled.pop_front();
        }
        out[i] = PhaseStep == 0 ? 0 : (Phase < 0x80000000u ? Amplitude : -Amplitude);
        Phase += PhaseStep;
    }
    StreamSample += count;
}

} // namespace

void OpenSdlSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "levorne: no sound: " << SDL_GetError() << '\n';
        return;
    }
    // A stream of its own: it starts at sample 0, silent.
    Scheduled.clear();
    Queue.clear();
    StreamSample = 0;
    Phase = PhaseStep = 0;
    SDL_AudioSpec wanted{};
    wanted.freq = SampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = BufferSamples;
    wanted.callback = FillAudio;
    SDL_AudioSpec obtained{};
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (Device == 0) {
        std::cerr << "levorne: no sound: " << SDL_GetError() << '\n';
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(Lock);
        DeviceOpenedAtUs = SdlNowUs();
        CallbackCount = 0;
        LastPlacedSample = 0;
    }
    SDL_PauseAudioDevice(Device, 0);
}

void SetSdlTone(unsigned hz, std::uint64_t atUs) {
    if (Device == 0) {
        return;
    }
    std::lock_guard<std::mutex> hold(Lock);
    // Changes keep their order even where the fitted line has just moved back a little.
    const auto sample = std::max(
        LastPlacedSample, static_cast<std::int64_t>(StreamSampleAt(atUs) + LatencySamples + 0.5));
    LastPlacedSample = sample;
    Queue.push_back(ToneChange{sample, hz});
}

void CloseSdlSpeaker() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        Device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
