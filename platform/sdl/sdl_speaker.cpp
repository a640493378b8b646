// The PC speaker as a square wave through SDL audio. Each change comes stamped with the
// program's clock at the moment it was made and is placed at that moment in the sample
// stream (plus a fixed latency), so every tone and every silence lasts exactly what its cue
// says; applying changes whenever the audio callback next ran would shorten or swallow the
// short gaps.
#include <SDL.h>

#include <atomic>
#include <deque>
#include <iostream>
#include <mutex>

#include "platform/sdl/sdl_devices.h"

namespace {

constexpr int SampleRate = 48000;
constexpr int BufferSamples = 512;
// Two buffer periods: a change always reaches the callback before its place in the stream.
constexpr std::int64_t LatencySamples = 2 * BufferSamples;
constexpr std::int16_t Amplitude = 6000;

struct ToneChange {
    std::int64_t sample;
    unsigned hz;
};

SDL_AudioDeviceID Device = 0;
std::mutex QueueLock;
std::deque<ToneChange> Queue;
// Stream sample minus clock time in samples, smoothed over callbacks; written by the audio
// thread, read by the game thread.
std::atomic<std::int64_t> StreamOffset{0};
std::atomic<bool> OffsetKnown{false};

// Owned by the audio thread.
std::deque<ToneChange> Scheduled;
std::int64_t StreamSample = 0;
std::uint32_t Phase = 0;
std::uint32_t PhaseStep = 0;
double SmoothedOffset = 0;

std::int64_t DeviceOpenedAt = 0;

std::int64_t SamplesAt(std::uint64_t us) {
    return static_cast<std::int64_t>(us) * SampleRate / 1000000;
}

void FillAudio(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    const double measured = static_cast<double>(StreamSample - SamplesAt(SdlNowUs()));
    SmoothedOffset = OffsetKnown ? SmoothedOffset + (measured - SmoothedOffset) / 32 : measured;
    StreamOffset = static_cast<std::int64_t>(SmoothedOffset);
    OffsetKnown = true;
    {
        std::lock_guard<std::mutex> hold(QueueLock);
        Scheduled.insert(Scheduled.end(), Queue.begin(), Queue.end());
        Queue.clear();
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
    DeviceOpenedAt = SamplesAt(SdlNowUs());
    SDL_PauseAudioDevice(Device, 0);
}

void SetSdlTone(unsigned hz, std::uint64_t atUs) {
    if (Device == 0) {
        return;
    }
    // Before the first callback the stream is taken to start when the device opened.
    const std::int64_t offset = OffsetKnown ? StreamOffset.load() : -DeviceOpenedAt;
    const ToneChange change{SamplesAt(atUs) + offset + LatencySamples, hz};
    std::lock_guard<std::mutex> hold(QueueLock);
    Queue.push_back(change);
}

void CloseSdlSpeaker() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        Device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
