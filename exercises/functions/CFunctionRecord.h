#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of the harmonic-function exercises (keys "26" and "27"), nine 32-bit
// items: timed, key limit, duration, scale choice, function mask, Play, user-defined, level,
// clef. Timed and the key limit are stored as check boxes (1/0), Play and the user-defined
// flag as -1/0.
class CFunctionRecord {
public:
    // The scale choice: which scale types questions are asked in.
    static constexpr qint32 kMajors = 0;
    static constexpr qint32 kMinors = 1;
    static constexpr qint32 kBoth = 2;
    // Family 0 .. 5 at bits 0 .. 5.
    static constexpr qint32 kAllFamilies = 0x3F;

    // Missing or unusable items keep the defaults of a new user.
    static CFunctionRecord Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    // The scale types of a choice: majors {1}, minors {2, 3, 4}, both {1, 2, 3, 4}.
    static QList<qint32> ScalesOf(qint32 scaleChoice);
    static QList<qint32> FamiliesOf(qint32 mask);
    static qint32 MaskOf(const QList<qint32>& families);

    QList<qint32> Scales() const { return ScalesOf(scaleChoice); }
    QList<qint32> Families() const { return FamiliesOf(mask); }
    // The score items after the type: clef, scale types, families, key limit.
    QVariantList ScoreItems() const;

    bool timed = false;
    bool limitKey = true;
    qint32 duration = 60;
    qint32 scaleChoice = kMajors;
    qint32 mask = 1; // triads only
    bool play = true;
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;

    friend bool operator==(const CFunctionRecord&, const CFunctionRecord&) = default;
};
