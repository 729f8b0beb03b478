#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored record of an ear-training type (key "3" or "4"), every item a 32-bit number:
// 1 interval mask, 2 direction (1, -1, 0), 3 compound (1/0), 4 timed (1/0), 5 duration in
// seconds, 6 reference (1/0), 7 speed slider value, 8 clef, 9 user-defined flag (-1/0),
// 10 level slider position.
class CIEStoredOptions {
public:
    static constexpr int kItems = 10;

    qint32 mask = 0;
    qint32 direction = 1;
    bool compound = false;
    bool timed = false;
    qint32 duration = 60;
    bool reference = true;
    qint32 speed = 60;
    qint32 clef = 1;
    bool userDefined = false;
    qint32 level = 1;

    // The IDs of the mask's items, in list order.
    QList<qint32> Intervals() const;
    // Milliseconds a note sounds in an exercise of testType.
    qint32 Tempo(int testType) const;
    // What the score keeps after the type number: clef, intervals, 0 (no accidentals rule),
    // direction, tempo, reference, compound.
    QVariantList ScoreProperties(int testType) const;

    // Items missing from an older or damaged record keep the values above.
    void Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;
};
