#include "score/ScoreNames.h"

#include "theory/CChord.h"
#include "theory/CInterval.h"
#include "theory/CScale.h"

#include <iterator>

namespace {

// The melody generator's key list, in its order. Kept here because the generator library
// links back to the profile that holds these scores.
struct Key {
    int letter;
    int accidental;
    bool minor;
};
constexpr Key kKeys[] = {
    {0, 0, false},  {0, 0, true},  {0, 1, false},  {0, 1, true},  {1, 0, false}, {1, 0, true},
    {2, -1, false}, {2, -1, true}, {2, 0, false},  {2, 0, true},  {3, 0, false}, {3, 0, true},
    {3, 1, false},  {3, 1, true},  {4, 0, false},  {4, 0, true},  {4, 1, true},  {5, -1, false},
    {5, 0, false},  {5, 0, true},  {6, -1, false}, {6, -1, true}, {6, 0, false}, {6, 0, true},
};
constexpr int kMajorScale = 1;
constexpr int kMelodicMinorScale = 4;

} // namespace

namespace ScoreNames {

QString IntervalName(int id)
{
    // A new interval's notes are in unison, so no compound name is added.
    return CInterval().Name(id);
}

QString ChordName(int id)
{
    return CChord::TypeName(id);
}

QString InversionName(int inversion)
{
    // -1 would name the chord's own inversion; a bare number outside 1..5 names nothing.
    return inversion == -1 ? QString() : CChord().InversionName(inversion);
}

QString ScaleName(int id)
{
    return CScale::TypeName(id);
}

QString KeyLongName(int index)
{
    CScale key;
    if (index >= 0 && index < int(std::size(kKeys))) {
        const Key& k = kKeys[index];
        key.Value(k.minor ? kMelodicMinorScale : kMajorScale, k.letter, k.accidental, 5);
    }
    return key.LongName();
}

} // namespace ScoreNames
