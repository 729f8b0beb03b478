/*
 * Builds the fixed built-in sequences from tables in which each row is one step: its duration in
 * ms, the keys it releases and the keys it strikes. A number picks a family and whether to build
 * its major or minor variant. The minor variant reuses the major rows and swaps in a key list only
 * where a row gives one. Each table ends with a 0 ms step that releases what is still sounding.
 */
#include "midi/sounds/BuiltInSequence.h"

#include <vector>

namespace {

using Keys = std::vector<int>;

// One step as listed for the major variant, with the minor variant's keys where they differ.
struct StepRow {
    int ms;
    Keys off;
    Keys on;
    // When set, these replace off or on for the minor variant only; unset means both variants use
    // the major list.
    std::optional<Keys> offMinor = std::nullopt;
    std::optional<Keys> onMinor = std::nullopt;
};

struct Family {
    int firstNumber;
    int velocity;
    // Refers to a function-local static table, so a Family returned by value from familyOf stays
    // valid.
    const std::vector<StepRow>& rows;
};

const std::vector<StepRow>& neapolitan()
{
    static const std::vector<StepRow> rows{
        {500, {}, {60}},
        {500, {}, {63}},
        {1000, {}, {68}},
        {500, {60, 63, 68}, {}},
        {1000, {}, {60, 63, 68}},
        {1000, {60, 63, 68}, {62, 66, 50}},
        {2000, {50, 66, 62}, {55, 59, 62, 67}, std::nullopt, Keys{55, 58, 62, 67}},
        {0, {55, 59, 62, 67}, {}, Keys{55, 58, 62, 67}},
    };
    return rows;
}

const std::vector<StepRow>& italian()
{
    static const std::vector<StepRow> rows{
        {500, {}, {60}},
        {500, {}, {64}},
        {1000, {}, {70}},
        {500, {60, 64, 70}, {}},
        {1000, {}, {60, 64, 70}},
        {1000, {60, 64, 70}, {59, 63, 66, 71}},
        {1000, {71}, {69}},
        {2000, {59, 63, 66, 69}, {52, 64, 68}, std::nullopt, Keys{52, 64, 67}},
        {0, {52, 64, 68}, {}, Keys{52, 64, 67}},
    };
    return rows;
}

const std::vector<StepRow>& french()
{
    // Key 66 sounds on through step 7: it is struck again without a release.
    static const std::vector<StepRow> rows{
        {500, {}, {60}},
        {500, {}, {64}},
        {500, {}, {66}},
        {1000, {}, {70}},
        {500, {60, 64, 70, 66}, {}},
        {1000, {}, {60, 64, 70, 66}},
        {1000, {60, 64, 70}, {59, 63, 66, 71}},
        {1000, {71}, {69}},
        {2000, {59, 63, 66, 69}, {52, 64, 68}, std::nullopt, Keys{52, 64, 67}},
        {0, {52, 64, 68}, {}, Keys{52, 64, 67}},
    };
    return rows;
}

const std::vector<StepRow>& german()
{
    static const std::vector<StepRow> rows{
        {500, {}, {60}},
        {500, {}, {64}},
        {500, {}, {67}},
        {1000, {}, {70}},
        {500, {60, 64, 67, 70}, {}},
        {1000, {}, {60, 64, 67, 70}},
        {1000, {60, 64, 67, 70}, {59, 64, 68, 71}, std::nullopt, Keys{59, 64, 67, 71}},
        {1000, {59, 64, 68, 71}, {63, 66, 59, 69}, Keys{59, 64, 67, 71}},
        {2000, {59, 63, 66, 69}, {52, 64, 68}, std::nullopt, Keys{52, 64, 67}},
        {0, {52, 64, 68}, {}, Keys{52, 64, 67}},
    };
    return rows;
}

const std::vector<StepRow>& scaleAndCadence()
{
    static const std::vector<StepRow> rows{
        {300, {}, {60}},
        {150, {60}, {62}},
        {150, {62}, {64}, std::nullopt, Keys{63}},
        {150, {64}, {65}, Keys{63}},
        {150, {65}, {67}},
        {150, {67}, {69}},
        {150, {69}, {71}},
        {600, {71}, {72, 48, 64, 67}, std::nullopt, Keys{72, 48, 63, 67}},
        {600, {48, 64, 67, 72}, {72, 69, 65, 53}, Keys{48, 63, 67, 72}, Keys{72, 68, 65, 53}},
        {600, {53, 65, 69, 72}, {72, 67, 64, 55}, Keys{53, 65, 68, 72}, Keys{72, 67, 63, 55}},
        {600, {55, 64, 67, 72}, {71, 67, 65, 55}, Keys{55, 63, 67, 72}},
        {1200, {55, 65, 67, 71}, {72, 67, 64, 48}, std::nullopt, Keys{72, 67, 63, 48}},
        {0, {48, 72, 64, 67}, {}, Keys{48, 72, 63, 67}},
    };
    return rows;
}

std::optional<Family> familyOf(int number)
{
    // Each family owns two numbers, its major number and the next one for minor. 2008 falls
    // between German (2006/2007) and the scale (2009/2010) and matches no family.
    const Family families[]{
        {kSeqNeapolitanMajor, 60, neapolitan()},  {kSeqItalianMajor, 60, italian()},
        {kSeqFrenchMajor, 60, french()},          {kSeqGermanMajor, 60, german()},
        {kSeqScaleMajor, 100, scaleAndCadence()},
    };
    for (const Family& family : families) {
        if (number == family.firstNumber || number == family.firstNumber + 1)
            return family;
    }
    return std::nullopt;
}

CSequence build(const Family& family, bool minor)
{
    constexpr int channel = 0;
    CSequence seq;
    for (const StepRow& row : family.rows) {
        CSeqStep& step = seq.AddStep(row.ms);
        // Releases are added before strikes, so a key both released and struck in one step is
        // sounded again rather than cut off. Key 72 in the ninth scale row is an example. In
        // either list, a row's minor keys are used only when building the minor variant.
        for (int key : (minor && row.offMinor) ? *row.offMinor : row.off)
            step.AddNoteOffMIDIVal(key, channel);
        // For 2010, the third scale row strikes 63 where 2009 strikes 64.
        for (int key : (minor && row.onMinor) ? *row.onMinor : row.on)
            step.AddNoteOnMIDIVal(key, family.velocity, channel);
    }
    return seq;
}

} // namespace

std::optional<CSequence> BuiltInSequence(int number)
{
    const std::optional<Family> family = familyOf(number);
    if (!family)
        return std::nullopt;
    // The number after a family's first is the minor variant; for example, 2003 builds the Italian
    // rows with their minor lists.
    return build(*family, number != family->firstNumber);
}
