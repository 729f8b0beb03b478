#pragma once

#include <QList>
#include <QString>

class CNote;
class CScale;

// The identification exercise's answer codes: a key by its tonic, letter index (C 0 .. B 6)
// plus 7 for a sharp tonic or 14 for a flat one, and the fifteen major and fifteen minor keys
// of the answer lists. Every code follows that rule, so G flat is 18, A flat 19, B flat 20.
namespace KSKeyCodes {

int CodeOf(const CNote& tonic);
// The tonic of a code, in octave 5.
CNote TonicOf(int code);
QList<int> MajorCodes();
QList<int> MinorCodes();

// "C sharp Major" / "do sostenido mayor": the tonic's name and the key's word, lower case in
// Spanish and proper case otherwise.
QString KeyText(const CNote& tonic, bool minor, bool spanish);

// The codes a major scale's signature expects: its tonic's, and its relative minor's (the
// sixth degree's).
struct Expected {
    int major;
    int minor;
};
Expected ExpectedFor(const CScale& majorScale);

} // namespace KSKeyCodes
