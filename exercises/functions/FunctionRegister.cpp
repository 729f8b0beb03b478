#include "exercises/functions/FunctionRegister.h"

#include <array>

namespace {

// Treble, bass, alto, tenor, soprano, mezzo-soprano, baritone.
constexpr std::array<FunctionRegister, 7> kRegisters{{
    {58, 82}, {38, 62}, {48, 72}, {45, 69}, {55, 79}, {52, 76}, {41, 66},
}};

} // namespace

FunctionRegister FunctionRegisterOf(int clef)
{
    return clef >= 1 && clef <= int(kRegisters.size()) ? kRegisters[clef - 1] : kRegisters[0];
}
