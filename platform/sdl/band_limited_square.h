#pragma once
// The speaker's square wave drawn from its harmonics below the hearing's top, so that none
// folds back under the stream's Nyquist frequency as a buzz the speaker never had. The
// fundamental has the plain square's amplitude; silence is exact zeros.
#include <cstdint>

struct SquareVoice {
    double phase = 0;     // in cycles, 0 at a rising edge's middle
    double cycles = 0;    // a sample's advance of the phase; 0 while silent
    int oddHarmonics = 0; // the harmonics 1, 3, 5 ... summed
};

// Called at a change of the speaker: a pitch change goes on from the phase it reached, and
// silence starts the next tone at a rising edge, as the speaker's timer does.
void SetVoiceTone(SquareVoice& voice, unsigned hz, int sampleRate);
// The next sample; never 0 while a tone sounds, so that a tone and a silence are told apart
// sample by sample.
std::int16_t NextVoiceSample(SquareVoice& voice, std::int16_t amplitude);
