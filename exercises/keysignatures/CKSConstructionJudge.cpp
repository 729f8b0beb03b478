/*
 * Holds one key's signature and judges an entered list of notes against it, or rebuilds it as
 * notes. setKey must run first: IsCorrect and Answer both read the kind and letter list that
 * setKey fills. KeyLabel is a separate static helper that shortens a long key name for display.
 */
#include "exercises/keysignatures/CKSConstructionJudge.h"

#include "exercises/keysignatures/ProperCase.h"
#include "theory/CScale.h"

namespace {

constexpr int kAnswerOctave = 5;
// The word that names a natural minor, in either language.
const QString kNaturalWord = QStringLiteral("atural");
// Only a cut after the tonic's name leaves a name.
constexpr int kFirstCuttable = 4;

} // namespace

void CKSConstructionJudge::setKey(const CScale& key)
{
    m_kind = key.KeySignature();
    m_letters.clear();
    // Kind 1 takes the sharps, kind -1 the flats, and any other kind takes none. A key with kind 0
    // therefore leaves the list empty, and then only an empty entry is correct.
    const int count = m_kind == 1 ? key.Sharps() : m_kind == -1 ? key.Flats() : 0;
    for (int i = 1; i <= count; ++i)
        m_letters << (m_kind == 1 ? key.Sharp(i) : key.Flat(i));
}

bool CKSConstructionJudge::IsCorrect(const QList<CNote>& entered) const
{
    if (entered.size() != m_letters.size())
        return false;
    for (int i = 0; i < entered.size(); ++i)
        if (entered[i].Note() != m_letters[i] || entered[i].Accidental() != m_kind)
            return false;
    return true;
}

QList<CNote> CKSConstructionJudge::Answer() const
{
    QList<CNote> notes;
    for (const int letter : m_letters) {
        CNote note;
        note.Value(letter, m_kind, kAnswerOctave);
        notes << note;
    }
    return notes;
}

QString CKSConstructionJudge::KeyLabel(const QString& longName)
{
    QString label = longName;
    // In "A Minor Natural" the word is found at 9 and the last space at or before 9 is at 7, so
    // the label becomes "A Minor". A find below 4, including -1 for not found, keeps the whole
    // name.
    const int at = longName.indexOf(kNaturalWord);
    if (at >= kFirstCuttable) {
        const int wordStart = longName.lastIndexOf(QLatin1Char(' '), at);
        if (wordStart > 0)
            label = longName.left(wordStart);
    }
    return ProperCase(label.trimmed());
}
