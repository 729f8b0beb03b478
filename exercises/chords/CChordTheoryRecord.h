#pragma once

#include "exercises/chords/ChordKinds.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <array>

class COptionsReader;
class COptionsWriter;

// The stored options of chord construction and identification (keys "11" .. "20"), 13 items:
//   selection (list families: bit mask as a long; tree families: node text as a string),
//   timed (1/0), duration, chkRoot, chk1, chk2, chk3, chk4 (1/0), accidentals (1 or 2),
//   Play (-1/0), user-defined (-1/0), level, clef.
class CChordTheoryRecord {
public:
    explicit CChordTheoryRecord(int testType);

    // Missing items keep the defaults of a new user.
    static CChordTheoryRecord Read(int testType, const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    int TestType() const { return m_testType; }
    ChordKinds::Kind Kind() const { return ChordKinds::KindOf(m_testType); }
    bool UsesTree() const { return ChordKinds::UsesTree(Kind()); }

    // The checked chords: list items in list order, or tree chord nodes in node order.
    QList<qint32> Chords() const;
    // 1 root position .. 5 fourth inversion; a third or fourth only when the family has it.
    QList<qint32> Inversions() const;
    // What the score keeps after the type number: clef, chords, accidentals, inversions.
    QVariantList ScoreProperties() const;

    // 0 when the exercise can start with these chords and inversions, otherwise the text id
    // that refuses them: construction needs one of each, the others three entries together.
    static int Refusal(int testType, int chords, int inversions);

    // The selection item every chord record starts with: the node text for tree families,
    // otherwise the bit mask; item moves past it.
    static void ReadSelection(const COptionsReader& record, int& item, bool tree, qint32& mask,
                              QString& nodes);
    static void WriteSelection(COptionsWriter& record, bool tree, qint32 mask,
                               const QString& nodes);
    // Chord IDs or inversion numbers as one score item.
    static QVariant AsProperty(const QList<qint32>& values);

    qint32 mask = 0;
    QString nodes;
    bool timed = false;
    qint32 duration = 60;
    std::array<bool, ChordKinds::kInversions> inversionChecks{true, false, false, false, false};
    qint32 accidentals = 1;
    bool play = true;
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;

private:
    int m_testType;
};
