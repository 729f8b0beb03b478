#pragma once

#include "exercises/scales/ScaleFamilies.h"

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of scale construction (key "7") and identification (key "8"), fifteen
// 32-bit items: the seven family boxes (1/0) in the order majors, minors, pentatonic,
// Gregorian, jazz, whole tones, diminished; timed (1/0); duration; chkKey (1/0); Play (-1/0);
// accidentals option index; user-defined flag (-1/0); level; clef.
struct CScaleTheoryRecord {
    static CScaleTheoryRecord Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    QList<qint32> Scales() const { return ScaleFamilies::IdsOf(families); }
    // The generator's accidentals tag: 1 sharp keys, -1 flat keys, 2 both.
    qint32 Accidentals() const;
    // Clef, scales, accidentals tag, limit: what the score keeps after the type number.
    QVariantList ScoreProperties() const;

    // A new user: majors and minors.
    QList<bool> families{true, true, false, false, false, false, false};
    bool timed = false;
    qint32 duration = 60;
    bool limitKey = true;
    bool play = true;
    qint32 accidentalsIndex = 0;
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;
};
