#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of key-signature construction (key "5") and identification (key "6"),
// eight 32-bit items: timed (1/0), duration, chkKey (1/0), accidentals option index,
// user-defined flag (-1/0), level, clef, key option index (0 major, 1 minor, 2 both).
struct CKSStoredOptions {
    static constexpr qint32 kMajor = 0;
    static constexpr qint32 kMinor = 1;
    static constexpr qint32 kBoth = 2;
    // Scale ids the keys are drawn from.
    static constexpr qint32 kMajorScale = 1;
    static constexpr qint32 kNaturalMinorScale = 2;

    // Missing items keep the defaults of a new user.
    static CKSStoredOptions Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    // The generator's accidentals tag: 1 sharp keys, -1 flat keys, 2 both.
    qint32 Accidentals() const;
    bool WantsMajor() const { return keys != kMinor; }
    bool WantsMinor() const { return keys != kMajor; }
    // Major when major keys are asked, natural minor when minor keys are.
    QList<qint32> ConstructionScales() const;
    // Clef, keys, accidentals tag, limit: what the score keeps after the type number.
    QVariantList ScoreProperties() const;

    bool timed = false;
    qint32 duration = 60;
    bool limitKey = true;
    qint32 accidentalsIndex = 0;
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;
    qint32 keys = kMajor;
};
