#include "exercises/scales/ScaleRegister.h"

#include "generate/CAleaScale.h"

#include <iterator>

namespace {

struct Register {
    int lowest;
    int highest;
};

// Treble, bass, alto, tenor, soprano, mezzo-soprano, baritone: a whole scale fits the staff.
constexpr Register kRegisters[] = {{55, 86}, {35, 65}, {50, 75}, {42, 72},
                                   {52, 82}, {49, 79}, {38, 69}};

} // namespace

void UseScaleRegister(CAleaScale& generator, int clef)
{
    if (clef < 1 || clef > int(std::size(kRegisters)))
        return;
    const Register& r = kRegisters[clef - 1];
    generator.setMinMIDIVal(r.lowest);
    generator.setMaxMIDIVal(r.highest);
}
