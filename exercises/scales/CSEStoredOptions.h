#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of scale ear training (key "9"), twelve 32-bit items: the six group
// boxes (1/0) majors and minors, pentatonic, Gregorian, jazz, whole tones, diminished; timed
// (1/0); chkReference (1/0); duration; sldSpeed (beats per minute); user-defined flag (-1/0);
// level.
struct CSEStoredOptions {
    enum Group { MajorMinor, Pentatonic, Gregorian, Jazz, Whole, Dim, kGroups };

    static constexpr int kMinSpeed = 20;
    static constexpr int kMaxSpeed = 180;
    static constexpr int kDefaultSpeed = 60;
    // Reference: the keyboard's show argument.
    static constexpr qint32 kShowFirst = 1;
    static constexpr qint32 kShowNone = 2;

    static CSEStoredOptions Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    // The ids of the checked groups, in the boxes' order.
    QList<qint32> Scales() const;
    // One scale note in ms: a beat of the speed, nearest ms, split in three and rounded.
    qint32 Tempo() const;
    static qint32 TempoOf(int bpm);
    qint32 Reference() const { return reference ? kShowFirst : kShowNone; }
    bool Other() const { return groups[Whole] || groups[Dim]; }
    // 0, scales, 0, 0, tempo, reference: what the score keeps after the type number.
    QVariantList ScoreProperties() const;

    QList<bool> groups{true, false, false, false, false, false};
    bool timed = false;
    bool reference = true;
    qint32 duration = 60;
    qint32 speed = kDefaultSpeed;
    bool userDefined = false;
    qint32 level = 1;
};
