/*
 * Stores each tune as a list of speaker steps and plays them by switching the speaker, then
 * blocking for the step's wait. The speaker keeps its state between steps, so a cue has to end
 * with Off to leave silence behind.
 */
#include "game/sound_cues.h"

#include "platform/sound/speaker.h"
#include "platform/timer/timer.h"

namespace {
constexpr ToneStep Tone(std::uint16_t hz, std::uint16_t wait) {
    return {ToneAction::Tone, hz, wait};
}
constexpr ToneStep Off(std::uint16_t wait) {
    return {ToneAction::Off, 0, wait};
}
// Leaves the speaker as it is and just adds time: in TitleJingle, 200 ms of tone plus Hold(100)
// sounds for 300 ms.
constexpr ToneStep Hold(std::uint16_t wait) {
    return {ToneAction::Hold, 0, wait};
}
} // namespace

// The pitch changes of the first four steps follow each other with no silence between.
const Cue TitleJingle = {Tone(950, 100), Tone(900, 100), Tone(950, 300), Tone(300, 200),
                         Off(25),        Tone(300, 200), Hold(100),      Off(1500)};
// Off(0) silences the beep and returns at once, adding no pause after a pick.
const Cue ClickBeep = {Tone(300, 300), Off(0)};
const Cue WinJingle = {Tone(300, 200), Off(10),        Tone(500, 200), Off(60), Tone(400, 200),
                       Off(10),        Tone(700, 500), Off(10),        Off(600)};
const Cue LossJingle = {Tone(200, 400), Off(5),  Tone(100, 300), Off(90),
                        Tone(75, 300),  Off(10), Tone(50, 500),  Off(600)};

void WaitMs(std::uint16_t ms) {
    // 16 x 16 bits into 32: the longest wait, 65535 ms, still fits in microseconds.
    WaitMicroseconds(static_cast<std::uint32_t>(ms) * 1000u);
}

// A zero wait skips WaitMs, but the step's action still takes effect.
void PlayCue(const Cue& cue) {
    for (const ToneStep& step : cue) {
        switch (step.action) {
        case ToneAction::Tone:
            Sound(step.frequency);
            break;
        case ToneAction::Off:
            NoSound();
            break;
        case ToneAction::Hold:
            break;
        }
        if (step.wait != 0) {
            WaitMs(step.wait);
        }
    }
}
