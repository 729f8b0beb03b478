#pragma once

#include "theory/CNote.h"

#include <QList>

// How the dictation staff draws the sign of each melody note after the key signature:
// 0 no sign, 1 the sign when the note has one, 2 always (a natural too).
namespace MEStaffSigns {

// keySharps / keyFlats: the letters of the key signature. The key decides first; then the
// nearest earlier note on the same letter, whose sign the reader still remembers.
int Mode(const QList<CNote>& melody, int index, const QList<int>& keySharps,
         const QList<int>& keyFlats);

} // namespace MEStaffSigns
