// The PC speaker as a band-limited square wave (band_limited_square.h) through SDL audio.
// Each change comes stamped with the program's clock at the moment it was made and is placed
// at that moment in the sample stream (stream_placement.h), so every tone and every silence
// lasts what its cue says; applying changes whenever the audio callback next ran would
// shorten or swallow the short gaps.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/sdl/band_limited_square.h"
#include "platform/sdl/sdl_clock.h"
#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/stream_placement.h"
#include "platform/system/message_line.h"

namespace {

constexpr std::int16_t Amplitude = 6000;
// The first buffers come at once; a device that has not asked for any by then starts late.
constexpr std::uint64_t QuietUs = 3000;
constexpr std::uint64_t FirstBuffersUs = 200000;
// The server's buffer: what the beep waits, beyond one of SDL's, for no dropout under load.
constexpr const char* ServerBufferMs = "20";
// Shorter than any silence of the cues.
constexpr std::int64_t NoSilenceSamples = StreamRate / 2000;

struct ToneChange {
    std::int64_t sample;
    unsigned hz;
};

SDL_AudioDeviceID Device = 0;

// Shared by the game thread and the audio thread, under the lock.
std::mutex Lock;
std::deque<ToneChange> Queue;
StreamPlacement Placement;

// Owned by the audio thread.
std::deque<ToneChange> Scheduled;
std::int64_t StreamSample = 0;
SquareVoice Voice;

void FillAudio(void*, Uint8* stream, int length) {
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    {
        std::lock_guard<std::mutex> hold(Lock);
        RecordCallback(Placement, SdlNowUs(), StreamSample, count);
        Scheduled.insert(Scheduled.end(), Queue.begin(), Queue.end());
        Queue.clear();
    }
    if (Voice.cycles == 0 &&
        (Scheduled.empty() || Scheduled.front().sample >= StreamSample + count)) {
        // Silent, and nothing changes in this buffer.
        std::memset(stream, 0, static_cast<std::size_t>(length));
        StreamSample += count;
        return;
    }
    for (int i = 0; i < count; ++i) {
        while (!Scheduled.empty() && Scheduled.front().sample <= StreamSample + i) {
            const ToneChange change = Scheduled.front();
            Scheduled.pop_front();
            // A silence that ends as it starts (a cue's closing silence as the next cue
            // begins) is none: the tone goes on without a zero or a jump of its phase.
            if (change.hz != 0 || Scheduled.empty() ||
                Scheduled.front().sample >= change.sample + NoSilenceSamples) {
                SetVoiceTone(Voice, change.hz, StreamRate);
            }
        }
        out[i] = NextVoiceSample(Voice, Amplitude);
    }
    StreamSample += count;
}

// A sound server asks for its whole buffer as the stream opens: until it has, the first
// cue could not be placed past what it takes, and the rest of the cue would lag its start.
void WaitForFirstBuffers() {
    const std::uint64_t startUs = SdlNowUs();
    int seen = 0;
    std::uint64_t lastUs = startUs;
    for (;;) {
        const std::uint64_t nowUs = SdlNowUs();
        int callbacks = 0;
        {
            std::lock_guard<std::mutex> hold(Lock);
            callbacks = Placement.callbacks;
        }
        if (callbacks != seen) {
            seen = callbacks;
            lastUs = nowUs;
        }
        if ((seen > 0 && nowUs - lastUs >= QuietUs) || nowUs - startUs >= FirstBuffersUs) {
            return;
        }
        SDL_Delay(1);
    }
}

// SDL asks PulseAudio (and PipeWire's server for it) to keep a single buffer of 10.7 ms:
// a busy machine that holds the audio thread back longer empties it, and the player hears a
// dropout inside a tone. A server buffer of its own, unless the player chose one (on Windows
// the variable means nothing).
void AskForServerBuffer() {
    SDL_setenv("PULSE_LATENCY_MSEC", ServerBufferMs, 0);
}

} // namespace

void OpenSdlSpeaker() {
    AskForServerBuffer();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        WriteLine(stderr, std::string("levorne: no sound: ") + SDL_GetError());
        return;
    }
    // A stream of its own: it starts at sample 0, silent.
    Scheduled.clear();
    Queue.clear();
    StreamSample = 0;
    Voice = SquareVoice{};
    SDL_AudioSpec wanted{};
    wanted.freq = StreamRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = StreamBufferSamples;
    wanted.callback = FillAudio;
    SDL_AudioSpec obtained{};
    // The device's own period where it has one (WASAPI's 480 frames, under wine too): SDL
    // then calls back as the device takes samples, with no buffer of its own in between to
    // delay the beep.
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (Device == 0) {
        WriteLine(stderr, std::string("levorne: no sound: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    {
        std::lock_guard<std::mutex> hold(Lock);
        StartStream(Placement, SdlNowUs());
    }
    SDL_PauseAudioDevice(Device, 0);
    WaitForFirstBuffers();
}

void SetSdlTone(unsigned hz, std::uint64_t atUs) {
    if (Device == 0) {
        return;
    }
    std::lock_guard<std::mutex> hold(Lock);
    Queue.push_back(ToneChange{PlaceChange(Placement, atUs, hz), hz});
}

void CloseSdlSpeaker() {
    if (Device != 0) {
        SDL_CloseAudioDevice(Device);
        Device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}
