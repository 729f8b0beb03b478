/*
 * Decides how each dictation note's sign is drawn. fromKey gives a starting mode from the key
 * signature, then Mode lets the nearest earlier note on the same letter override it.
 */
#include "exercises/dictation/MEStaffSigns.h"

namespace {

constexpr int kNone = 0;
constexpr int kIfAny = 1;
constexpr int kAlways = 2;

int fromKey(const CNote& note, const QList<int>& keySharps, const QList<int>& keyFlats)
{
    // With no key signature, every note starts at "the sign if it has one".
    if (keySharps.isEmpty() && keyFlats.isEmpty())
        return kIfAny;
    const int keyAccidental = keySharps.contains(note.Note()) ? 1
                              : keyFlats.contains(note.Note()) ? -1
                                                               : 0;
    return note.Accidental() == keyAccidental ? kNone : kAlways;
}

} // namespace

namespace MEStaffSigns {

int Mode(const QList<CNote>& melody, int index, const QList<int>& keySharps,
         const QList<int>& keyFlats)
{
    if (index < 0 || index >= melody.size())
        return kNone;
    const CNote& note = melody[index];
    const int mode = fromKey(note, keySharps, keyFlats);
    for (int earlier = index - 1; earlier >= 0; --earlier) {
        const CNote& before = melody[earlier];
        if (before.Note() != note.Note())
            continue;
        const bool same = before.Accidental() == note.Accidental();
        const bool justBefore = earlier == index - 1;
        switch (mode) {
        case kAlways:
            // Example: in a key with F sharp, F natural twice in a row: the first is always
            // signed, and the second, same and just before, gets none.
            return same && justBefore ? kNone : kAlways;
        case kIfAny:
            if (!same)
                return kAlways;
            if (justBefore)
                return kNone;
            // Same sign further back: a natural keeps "if any", which draws nothing, while a sharp
            // or flat is shown again.
            return note.Accidental() == 0 ? kIfAny : kAlways;
        default:
            return same ? kNone : kAlways;
        }
    }
    return mode;
}

} // namespace MEStaffSigns
