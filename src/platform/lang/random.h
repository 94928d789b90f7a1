#pragma once
// The process-wide pseudo-random generator (the runtime's Randomize and Rnd).
#include <cstdint>

namespace lang {

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value (tests).
void Randomize(uint64_t seed);
// A value in [0, 1).
double Rnd();
// A whole number from low to high inclusive.
int RandomBetween(int low, int high);

}  // namespace lang
