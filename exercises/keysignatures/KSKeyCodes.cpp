/*
 * Converts between tonic notes and the identification answer codes, lists the codes each answer
 * list offers, and names keys for display. It also derives, from a major scale, the two codes that
 * a correct answer must match. CodeOf and TonicOf undo each other for any tonic whose letter index
 * is 0 to 6.
 */
#include "exercises/keysignatures/KSKeyCodes.h"

#include "exercises/keysignatures/ProperCase.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

namespace {

constexpr int kLetters = 7;
constexpr int kSharpOffset = 7;
constexpr int kFlatOffset = 14;
constexpr int kTonicOctave = 5;
constexpr int kRelativeMinorDegree = 6;

} // namespace

namespace KSKeyCodes {

int CodeOf(const CNote& tonic)
{
    // F sharp gives letter 3 plus 7, code 10; B flat gives 6 plus 14, code 20.
    const int offset = tonic.Accidental() == 1 ? kSharpOffset : tonic.Accidental() == -1 ? kFlatOffset : 0;
    return tonic.Note() + offset;
}

CNote TonicOf(int code)
{
    CNote note;
    // Code 19 is at least 14, so flat, and 19 % 7 = 5 gives A: A flat.
    const int accidental = code >= kFlatOffset ? -1 : code >= kSharpOffset ? 1 : 0;
    note.Value(code % kLetters, accidental, kTonicOctave);
    return note;
}

QList<int> MajorCodes()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 10, 14, 15, 16, 18, 19, 20};
}

QList<int> MinorCodes()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 16, 19, 20};
}

QString KeyText(const CNote& tonic, bool minor, bool spanish)
{
    const QString text =
        tonic.Name() + QLatin1Char(' ') + LoadText(minor ? TextId::Minor : TextId::Major);
    return spanish ? text.toLower() : ProperCase(text);
}

Expected ExpectedFor(const CScale& majorScale)
{
    // Both codes start at 0, the C code. They stay 0 when the scale yields no tonic or has fewer
    // than six notes.
    Expected expected{0, 0};
    if (const auto tonic = majorScale.Note(1))
        expected.major = CodeOf(*tonic);
    if (majorScale.Notes() >= kRelativeMinorDegree)
        expected.minor = CodeOf(*majorScale.Note(kRelativeMinorDegree));
    return expected;
}

} // namespace KSKeyCodes
