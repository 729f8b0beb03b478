#pragma once

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

class CChord;

// Judging a named chord and the inversion keys of the identification windows.
namespace ChordAnswer {

// Identification on the staff needs the exact inversion; by ear an augmented triad or a
// diminished seventh sounds the same in every inversion.
enum class InversionRule { Exact, SameSoundAnyInversion };

bool IsRight(const CChord& chord, int answeredId, int answeredInversion, InversionRule rule);

// The inversions the questions can have: an allowed inversion a chord cannot take (any
// inversion of an 11th or 13th, a third inversion of a triad) leaves it in root position.
QList<qint32> PossibleInversions(const QList<qint32>& chords, const QList<qint32>& inversions);

// R or F: root position (1); 1..4 and their shifted forms on a US keyboard: the first .. fourth
// inversion (2..5); other keys none.
std::optional<int> InversionForKey(QChar key);

// The chord's long name, ", " and its inversion's name: all lower case in Spanish, every word
// capitalised in English.
QString ToldName(const CChord& chord, bool spanish);

} // namespace ChordAnswer
