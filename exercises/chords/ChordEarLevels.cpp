/*
 * Builds the chord ear training level presets for the five ear training types once, in a static
 * table, and answers level counts and preset lookups from it. List families widen the checked
 * items from the first ones, repeat the widest choice as block chords, then go through the
 * inversions one chord at a time, and end with several chords and all their inversions. A type
 * missing from the table counts as one level with an empty preset.
 */
#include "exercises/chords/ChordEarLevels.h"

#include "exercises/ExerciseCatalogue.h"

#include <QMap>

namespace {

using Levels = QList<ChordEarLevel>;

constexpr qint32 bit(int item)
{
    // Item n's bit is n-1: bit(1) is 1 and bit(3) is 4.
    return 1 << (item - 1);
}

constexpr qint32 firstItems(int count)
{
    // firstItems(3) is 0b111, which is 7, and checks items 1 to 3.
    return (1 << count) - 1;
}

// The inversions from the first up to the given one (2..5).
QList<qint32> upTo(int lastInversion)
{
    QList<qint32> inversions;
    // upTo(4) gives {2, 3, 4}, while upTo(1) gives an empty list because the loop never runs.
    for (int inversion = 2; inversion <= lastInversion; ++inversion)
        inversions << inversion;
    return inversions;
}

// One chord with the first inversion, then the first two, and so on up to lastInversion.
void addInversionSteps(Levels& levels, int item, int lastInversion)
{
    // addInversionSteps(l, 2, 4) adds three levels for item 2 alone, with inversions {2}, {2, 3}
    // and {2, 3, 4}.
    for (int last = 2; last <= lastInversion; ++last)
        levels << ChordEarLevel{bit(item), upTo(last), false};
}

Levels triads()
{
    // Triads come to 11 levels: items 1..2, 1..3 and 1..4, the 1..4 block level, two inversion
    // steps for each of three chords, and the final block level.
    Levels l{{firstItems(2), {}, false}, {firstItems(3), {}, false}, {firstItems(4), {}, false},
             {firstItems(4), {}, true}};
    for (const int item : {1, 2, 3})
        addInversionSteps(l, item, 3);
    l << ChordEarLevel{firstItems(4), upTo(3), true};
    return l;
}

Levels sevenths()
{
    Levels l;
    for (int n = 1; n <= 6; ++n)
        l << ChordEarLevel{firstItems(n + 1), {}, false};
    l << ChordEarLevel{firstItems(7), {}, true};
    for (const int item : {1, 2, 3, 5})
        addInversionSteps(l, item, 4);
    l << ChordEarLevel{firstItems(5), upTo(4), true};
    return l;
}

Levels ninths()
{
    Levels l;
    for (int n = 2; n <= 5; ++n)
        l << ChordEarLevel{firstItems(n), {}, false};
    l << ChordEarLevel{firstItems(5), {}, true};
    for (int item = 1; item <= 5; ++item)
        addInversionSteps(l, item, 5);
    l << ChordEarLevel{firstItems(5), upTo(5), false} << ChordEarLevel{firstItems(5), upTo(5), true};
    return l;
}

Levels extended()
{
    Levels l;
    // Here items is a group count rather than a mask, from one group up to five.
    for (int groups = 1; groups <= 5; ++groups)
        l << ChordEarLevel{groups, {}, false};
    l << ChordEarLevel{5, {}, true};
    return l;
}

Levels mixed()
{
    Levels l;
    // Mixed chords leave items at 0 and only grow the inversions, from none at level 1 (upTo(1) is
    // empty) to all four.
    for (int last = 1; last <= 5; ++last)
        l << ChordEarLevel{0, upTo(last), false};
    l << ChordEarLevel{0, upTo(5), true};
    return l;
}

const QMap<int, Levels>& all()
{
    static const QMap<int, Levels> table{
        {TestTypes::TriadEarTraining, triads()},
        {TestTypes::SeventhEarTraining, sevenths()},
        {TestTypes::NinthEarTraining, ninths()},
        {TestTypes::EleventhThirteenthEarTraining, extended()},
        {TestTypes::MixedChordEarTraining, mixed()},
    };
    return table;
}

} // namespace

namespace ChordEarLevels {

int Levels(int testType)
{
    // value() gives an empty list for a type that is not in the table, and qMax turns its size
    // into 1.
    return qMax(1, int(all().value(testType).size()));
}

ChordEarLevel Preset(int testType, int level)
{
    const ::Levels levels = all().value(testType);
    if (levels.isEmpty())
        return {};
    // The level is clamped into range, so level 0 gives the first preset and a level past the end
    // gives the last.
    return levels[qBound(1, level, int(levels.size())) - 1];
}

bool ResetsSpeed(int testType)
{
    return testType != TestTypes::EleventhThirteenthEarTraining;
}

} // namespace ChordEarLevels
