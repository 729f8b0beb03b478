#include "generate/CRandomSource.h"

#include "base/CTimeSource.h"

#include <random>

namespace {

struct State {
    std::mt19937 engine{5489u};
    bool fixed = false;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

float CRandomSource::Next()
{
    // 24 random bits fill a float's mantissa exactly, so 1.0 can never come out.
    return static_cast<float>(state().engine() >> 8) * (1.0f / 16777216.0f);
}

int CRandomSource::Between(int n)
{
    // In double the product of n and a 24-bit fraction below 1 stays below n.
    return static_cast<int>(static_cast<double>(n) * static_cast<double>(Next())) + 1;
}

void CRandomSource::ReseedFromClock()
{
    if (state().fixed)
        return;
    const qint64 ms = CTimeSource::current().now().toMSecsSinceEpoch();
    std::seed_seq seq{static_cast<quint32>(ms), static_cast<quint32>(quint64(ms) >> 32)};
    state().engine.seed(seq);
}

void CRandomSource::FixSeed(quint32 seed)
{
    state().engine.seed(seed);
    state().fixed = true;
}

void CRandomSource::ReleaseSeed()
{
    state().fixed = false;
}

bool CRandomSource::SeedFixed()
{
    return state().fixed;
}
