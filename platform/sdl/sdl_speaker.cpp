// The PC speaker as a square wave through SDL audio. Each change comes stamped with the
// program's clock at the moment it was made and is placed at that moment in the sample
// stream, so every tone and every silence lasts what its cue says; applying changes
// whenever the audio callback next ran would shorten or swallow the short gaps.
// A sound card's clock is never quite the system's (SDL's disk driver runs 5 % fast), so
// clock time turns into samples at the rate the device really takes them: the slope of
// all its callbacks, stream sample against clock. The changes of a cue follow each other
// in samples, each placed from the one before it, so the jitter of the callbacks never
// reaches a tone's length; the first change after a pause is placed from the latest
// callback, two buffers ahead of it.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/message_line.h"
#include "platform/sdl/sdl_devices.h"

namespace {

constexpr int SampleRate = 48000;
constexpr double NominalPerUs = SampleRate / 1e6;
constexpr int BufferSamples = 512;
// Two buffer periods ahead of the latest callback: a change always reaches the callback
// before its place in the stream.
constexpr double LatencySamples = 2 * BufferSamples;
// A change this close after the one before is placed from it.
constexpr std::uint64_t FollowingUs = 2000000;
constexpr std::int16_t Amplitude = 6000;

struct ToneChange {
    std::int64_t sample;
    unsigned hz;
};

// The callbacks so far, for a straight line through them: sums of clock (from the first
// callback) and stream sample, and of their squares and products.
struct CallbackLine {
    double count = 0, sumUs = 0, sumSample = 0, sumUsUs = 0, sumUsSample = 0;
    double firstUs = 0;
    double latestUs = 0, latestSample = 0;
};

SDL_AudioDeviceID Device = 0;

// Shared by the game thread and the audio thread, under the lock.
std::mutex Lock;
std::deque<ToneChange> Queue;
CallbackLine Line;
std::uint64_t DeviceOpenedAtUs = 0;

// Owned by the game thread: the last change placed.
bool Placed = false;
std::uint64_t PlacedAtUs = 0;
double PlacedSample = 0;

// Owned by the audio thread.
std::deque<ToneChange> Scheduled;
std::int64_t StreamSample = 0;
std::uint32_t Phase = 0;
std::uint32_t PhaseStep = 0;

// Stream samples a microsecond of the clock, as the callbacks so far show it; the nominal
// rate until they span a few buffers.
double SamplesPerUs() {
    if (Line.count < 3 || Line.latestUs - Line.firstUs < 20000) {
        return NominalPerUs;
    }
    const double n = Line.count;
    const double variance = n * Line.sumUsUs - Line.sumUs * Line.sumUs;
    return variance > 0 ? (n * Line.sumUsSample - Line.sumUs * Line.sumSample) / variance
                        : NominalPerUs;
}

// Where a change made at atUs goes in the stream.
double PlaceChange(std::uint64_t atUs) {
    const double perUs = SamplesPerUs();
    const double ahead =
        Line.count == 0
            ? (static_cast<double>(atUs) - static_cast<double>(DeviceOpenedAtUs)) * NominalPerUs +
                  LatencySamples
            : Line.latestSample + (static_cast<double>(atUs) - Line.latestUs) * perUs +
                  LatencySamples;
    if (Placed && atUs - PlacedAtUs <= FollowingUs) {
        const double following = PlacedSample + static_cast<double>(atUs - PlacedAtUs) * perUs;
        // Unless the stream has caught up with the cue (a callback has already filled the
        // place), or a stalled device has left the cue far ahead of it: after a stall the
        // rest of the cue keeps its rhythm, a little later.
        const double filled = Line.count == 0 ? 0 : Line.latestSample + BufferSamples;
        if (following >= filled + 32 && following <= ahead + 8 * BufferSamples) {
            return following;
        }
    }
    return std::max(ahead, Placed ? PlacedSample : 0.0);
}

void FillAudio(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    {
        std::lock_guard<std::mutex> hold(Lock);
        const auto nowUs = static_cast<double>(SdlNowUs());
        if (Line.count == 0) {
            Line.firstUs = nowUs;
        }
        const double us = nowUs - Line.firstUs;
        const auto sample = static_cast<double>(StreamSample);
        Line.count += 1;
        Line.sumUs += us;
        Line.sumSample += sample;
        Line.sumUsUs += us * us;
        Line.sumUsSample += us * sample;
        Line.latestUs = nowUs;
        Line.latestSample = sample;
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
        WriteLine(stderr, std::string("levorne: no sound: ") + SDL_GetError());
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
        WriteLine(stderr, std::string("levorne: no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(Lock);
        DeviceOpenedAtUs = SdlNowUs();
        Line = CallbackLine{};
        Placed = false;
    }
    SDL_PauseAudioDevice(Device, 0);
}

void SetSdlTone(unsigned hz, std::uint64_t atUs) {
    if (Device == 0) {
        return;
    }
    std::lock_guard<std::mutex> hold(Lock);
    PlacedSample = PlaceChange(atUs);
    PlacedAtUs = atUs;
    Placed = true;
    Queue.push_back(ToneChange{static_cast<std::int64_t>(PlacedSample + 0.5), hz});
}

void CloseSdlSpeaker() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        Device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
