#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// Whether written notes are the chord an analysis names. Progressions are written in C (major
// or minor, as the mode says); notes must be spelled as the chord is (G sharp is not A flat).
// The fifth of a triad or seventh chord may be left out; notes may be doubled. The inversion
// comes from the lowest note. Sixth chords are analysed in root position: their name already
// says their bass, which must be the fourth degree for the Neapolitan and the lowered sixth
// degree for the augmented sixths.
namespace AnalysisCheck {

struct Reading {
    qint32 code = 1;
    qint32 inversion = 1;
    friend bool operator==(const Reading&, const Reading&) = default;
};

// Every analysis the notes can have, in table order.
QList<Reading> Readings(qint16 mode, const QList<CNote>& notes);

// Empty when code and inversion describe the notes; otherwise why not, in one line.
QString Mismatch(qint16 mode, qint32 code, qint32 inversion, const QList<CNote>& notes);

// The chord member each note is (0 root, 1 third, 2 fifth, 3 seventh or the fourth tone of a
// sixth chord); empty when the notes are not the chord the code names.
QList<int> Members(qint16 mode, qint32 code, const QList<CNote>& notes);

// "C5", "F#4", "Bbb3", "Gx2": the note syntax of the library sources.
QString SpelledName(const CNote& note);

} // namespace AnalysisCheck
