#pragma once
// How clean a recorded tone is: the energy that is not at its pitch's harmonics (aliases
// folded back under the Nyquist frequency, noise, dropouts) against the energy that is.
#include <cstdint>
#include <vector>

// Decibels of the off-harmonic energy under the harmonic energy, over the longest stretch of
// whole periods of hz (an integer) inside samples[begin, end); 0 when the stretch holds no
// whole period or no sound.
double OffHarmonicDecibels(const std::vector<std::int16_t>& samples, std::size_t begin,
                           std::size_t end, unsigned hz, int sampleRate);
