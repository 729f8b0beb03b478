#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The four-part writing rules every progression of a library source follows (the rules are
// listed in libraries/README.md). Chords are written in C, bass first: bass, tenor, alto,
// soprano. Each fault is one line of text; an empty list means the writing is sound.
namespace VoiceLeading {

struct Chord {
    qint32 code = 1;
    qint32 inversion = 1;
    // Bass, tenor, alto, soprano.
    QList<CNote> notes;
};

inline constexpr int kVoices = 4;

// The number of voices, their order, ranges and spacing, and a doubled leading tone.
QStringList ChordFaults(const Chord& chord);

// Parallel fifths and octaves, overlapping voices, and the resolution of the leading tone and
// of a seventh, from one chord of four voices to the next.
QStringList MotionFaults(qint16 mode, const Chord& from, const Chord& to);

} // namespace VoiceLeading
