#pragma once

#include <QtGlobal>

// The one pseudo-random source of the program: uniform single-precision values in [0, 1).
// Generators reseed it from the clock when they are created; a fixed seed (tests, the tool's
// --seed) stays in force until released, and while it does, those reseeds are skipped so a run
// repeats exactly. User-interface thread only.
class CRandomSource {
public:
    // r with 0 <= r < 1.
    static float Next();
    // Uniform over 1..n (n >= 1): the integer part of n * r + 1.
    static int Between(int n);

    // Seeds from the wall clock of the time source in force, unless a fixed seed is set.
    static void ReseedFromClock();
    // Seeds now and keeps this seed until ReleaseSeed.
    static void FixSeed(quint32 seed);
    static void ReleaseSeed();
    static bool SeedFixed();
};
