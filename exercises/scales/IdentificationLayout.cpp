/*
 * Computes where the identification exercise draws each note of a scale after its key signature,
 * and whether the note gets a sign.
 */
#include "exercises/scales/IdentificationLayout.h"

#include "theory/CScale.h"

namespace {

constexpr int kHarmonicMinor = 3;
constexpr int kMelodicMinor = 4;
constexpr int kChromatic = 23;

// Positions that always get sign mode 2: position 7 of kHarmonicMinor, positions 6, 7, 9 and 10 of
// kMelodicMinor, and every position of kChromatic.
bool forcedSign(int id, int position)
{
    if (id == kHarmonicMinor)
        return position == 7;
    if (id == kMelodicMinor)
        return position == 6 || position == 7 || position == 9 || position == 10;
    return id == kChromatic;
}

} // namespace

namespace IdentificationLayout {

QList<Place> Places(const CScale& scale, int afterSignature)
{
    QList<Place> places;
    int x = afterSignature;
    for (int position = 1; position <= scale.Notes(); ++position) {
        int mode = 0;
        // A forced sign comes first; mode 1 applies only to a scale with no key signature whose
        // note has an accidental.
        if (forcedSign(scale.ID(), position))
            mode = 2;
        else if (scale.KeySignature() == 0 && scale.Note(position)->Accidental() != 0)
            mode = 1;
        // Each note moves one kStepX right, plus kAccidentalRoom when it carries a sign. With
        // afterSignature 55, a plain first note lands at 80 and a signed second note at 115.
        x += kStepX + (mode != 0 ? kAccidentalRoom : 0);
        places.append({x, mode});
    }
    return places;
}

} // namespace IdentificationLayout
