#include "exercises/chords/ChordRegister.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordTheoryRecord.h"
#include "generate/CAleaChord.h"

#include <array>

namespace {

struct ClefRanges {
    ChordRange construction;
    ChordRange identification;
};

// Clefs 1..7: treble, bass, alto, tenor, soprano, mezzo-soprano, baritone.
constexpr std::array<ClefRanges, 7> kRanges{{
    {{55, 86}, {55, 85}},
    {{35, 65}, {35, 65}},
    {{50, 75}, {50, 75}},
    {{42, 72}, {42, 72}},
    {{52, 82}, {52, 82}},
    {{49, 79}, {49, 79}},
    {{38, 69}, {38, 69}},
}};

} // namespace

namespace ChordRegister {

std::optional<ChordRange> ForClef(int clef, bool construction)
{
    if (clef < 1 || clef > int(kRanges.size()))
        return std::nullopt;
    const ClefRanges& r = kRanges[clef - 1];
    return construction ? r.construction : r.identification;
}

void Use(CAleaChord& generator, int clef, bool construction)
{
    if (const auto range = ForClef(clef, construction)) {
        // The maximum is only accepted above the minimum, which may still be the old one.
        generator.setMinMIDIVal(1);
        generator.setMaxMIDIVal(range->max);
        generator.setMinMIDIVal(range->min);
    }
}

int ClefOf(const std::optional<CChordTheoryRecord>& options)
{
    return options ? options->clef : Clefs::Default;
}

} // namespace ChordRegister
