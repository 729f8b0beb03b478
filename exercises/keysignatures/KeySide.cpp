/*
 * Translates accidentals option indices into the generator's side tags and clamps stored indices
 * to the three options. Both fall back to the sharp side on an unknown value.
 */
#include "exercises/keysignatures/KeySide.h"

#include "generate/CAleaScale.h"

namespace KeySide {

qint32 TagOfIndex(int index)
{
    switch (index) {
    case kFlatIndex:
        return CAleaScale::kFlatSide;
    case kAnyIndex:
        return CAleaScale::kBothSides;
    default:
        return CAleaScale::kSharpSide;
    }
}

int IndexFromStored(qint32 stored)
{
    return stored >= kSharpIndex && stored <= kAnyIndex ? int(stored) : kSharpIndex;
}

} // namespace KeySide
