#pragma once

#include "exercises/chords/CChordTheoryRecord.h"
#include "exercises/chords/ChordKinds.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <array>

class COptionsReader;
class COptionsWriter;

// The stored options of chord ear training (keys "21" .. "25"), 14 items:
//   selection (list families: bit mask as a long; tree families: node text as a string),
//   timed (1/0), duration, chkReference (1/0), speed, chkRoot, chk1, chk2, chk3, chk4 (1/0),
//   user-defined (-1/0), level, clef, chkArp (1/0).
class CChordEarRecord {
public:
    static constexpr int kMinSpeed = 1;
    static constexpr int kMaxSpeed = 60;
    static constexpr int kMsPerSpeedStep = 100;

    explicit CChordEarRecord(int testType);

    // Missing items keep the defaults of a new user.
    static CChordEarRecord Read(int testType, const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    int TestType() const { return m_testType; }
    ChordKinds::Kind Kind() const { return ChordKinds::KindOf(m_testType); }
    bool UsesTree() const { return ChordKinds::UsesTree(Kind()); }

    // The chords and inversions as chord identification reads the same selection.
    QList<qint32> Chords() const;
    QList<qint32> Inversions() const;
    // How long the chord sounds, in ms.
    qint32 Tempo() const { return speed * kMsPerSpeedStep; }
    // What the score keeps after the type number: clef, chords, no accidentals rule,
    // inversions, tempo, reference, arpeggio.
    QVariantList ScoreProperties() const;
    // 0, or the text id refusing too few chords and inversions.
    int Refusal() const;

    qint32 mask = 0;
    QString nodes;
    bool timed = false;
    qint32 duration = 60;
    bool reference = true;
    qint32 speed = kMaxSpeed;
    std::array<bool, ChordKinds::kInversions> inversionChecks{true, false, false, false, false};
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;
    bool arpeggio = true;

private:
    CChordTheoryRecord selection() const;

    int m_testType;
};
