/*
 * Judges chord answers, lists the inversions a selection can produce, maps answer keys to
 * inversion numbers and builds the spoken name of a chord.
 */
#include "exercises/chords/ChordAnswer.h"

#include "theory/CChord.h"

#include <algorithm>

namespace {

constexpr int kAugmentedTriad = 3;
constexpr int kDiminishedSeventh = 8;

// Upper-cases a letter only at the start of a word, after any whitespace. A word starting with a
// digit stays as it is, e.g. "c major, 2nd" becomes "C Major, 2nd".
QString capitaliseWords(QString text)
{
    bool wordStart = true;
    for (QChar& c : text) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return text;
}

} // namespace

namespace ChordAnswer {

bool IsRight(const CChord& chord, int answeredId, int answeredInversion, InversionRule rule)
{
    // A wrong chord ID is wrong whatever the inversion.
    if (answeredId != chord.ID())
        return false;
    // Only under SameSoundAnyInversion, and only for these two chord IDs, is the inversion
    // ignored.
    const bool anyInversion = rule == InversionRule::SameSoundAnyInversion &&
                              (chord.ID() == kAugmentedTriad || chord.ID() == kDiminishedSeventh);
    return anyInversion || answeredInversion == chord.Inversion();
}

QList<qint32> PossibleInversions(const QList<qint32>& chords, const QList<qint32>& inversions)
{
    QList<qint32> possible;
    // Records the inversion each built chord reports, not the number requested. Duplicates are
    // dropped and the result is sorted ascending.
    for (const qint32 inversion : inversions)
        for (const qint32 id : chords) {
            CChord chord;
            chord.Value(id, 0, 0, 5, inversion);
            if (!possible.contains(chord.Inversion()))
                possible << chord.Inversion();
        }
    std::sort(possible.begin(), possible.end());
    return possible;
}

std::optional<int> InversionForKey(QChar key)
{
    // Letters R and F in either case give root position. Digits 1..4 or their shifted symbols give
    // that inversion plus one, e.g. '2' or '@' gives 3. Any other key gives nullopt.
    switch (key.unicode()) {
    case 'R':
    case 'r':
    case 'F':
    case 'f':
        return 1;
    case '1':
    case '!':
        return 2;
    case '2':
    case '@':
        return 3;
    case '3':
    case '#':
        return 4;
    case '4':
    case '$':
        return 5;
    default:
        return std::nullopt;
    }
}

QString ToldName(const CChord& chord, bool spanish)
{
    // The Spanish form stays all lower case; otherwise each word is capitalised after lowering.
    const QString told = chord.LongName() + QStringLiteral(", ") + chord.InversionName();
    return spanish ? told.toLower() : capitaliseWords(told.toLower());
}

} // namespace ChordAnswer
