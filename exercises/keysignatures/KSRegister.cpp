#include "exercises/keysignatures/KSRegister.h"

#include "generate/CAleaScale.h"

#include <iterator>

namespace {

struct Register {
    int lowest;
    int highest;
};

// Treble, bass, alto, tenor, soprano, mezzo-soprano, baritone: where a signature's tonic sits
// on the staff of the clef.
constexpr Register kRegisters[] = {{60, 83}, {39, 62}, {50, 73}, {46, 69},
                                   {57, 80}, {53, 76}, {43, 66}};

} // namespace

void UseKeySignatureRegister(CAleaScale& generator, int clef)
{
    if (clef < 1 || clef > int(std::size(kRegisters)))
        return;
    const Register& r = kRegisters[clef - 1];
    generator.setMinMIDIVal(r.lowest);
    generator.setMaxMIDIVal(r.highest);
}
