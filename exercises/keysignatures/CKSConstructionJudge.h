#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QString>

class CScale;

// The key-signature construction's question and rule: the key's signature in order, and
// whether an entered list of accidentals writes it. Order and count count, octaves do not.
class CKSConstructionJudge {
public:
    // Takes the signature of key: its sharps (kind 1) or flats (kind -1) in signature order.
    void setKey(const CScale& key);
    int Kind() const { return m_kind; }
    const QList<int>& Letters() const { return m_letters; }

    // Right when entered has as many notes as the signature has signs, and each, position by
    // position, has the sign's letter and the key's accidental.
    bool IsCorrect(const QList<CNote>& entered) const;
    // The signature as notes: each letter with the key's accidental in octave 5.
    QList<CNote> Answer() const;

    // The label of the key: its long name in proper case, the last word of a natural minor
    // ("A Minor Natural" becomes "A Minor") dropped.
    static QString KeyLabel(const QString& longName);

private:
    int m_kind = 0;
    QList<int> m_letters;
};
