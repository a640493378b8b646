#pragma once
// The program's one random-number generator, the same sequence for one seed on every build.
#include <cstdint>

// Seeds from the clock, or from the seed given on the command line. Called at start-up.
void Randomize();
// Seeds with a fixed value (tests, and --seed).
void SeedRandom(std::uint32_t seed);
// Uniform over 0 to n - 1, 0 when n is 0 or below. Used by the word draw and the shaded fonts.
int Random(int n);
