/*
 * Turns the drawn tonic, scale type, family and degree into a complete question. The tonic is
 * respelled and the place adjusted through FunctionRules, then a loop builds the scale and chord,
 * moving the tonic's accidental when the key or chord fails. FunctionScaleLabel then names the
 * resulting key for display.
 */
#include "exercises/functions/FunctionQuestion.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionRules.h"
#include "exercises/functions/FunctionTables.h"
#include "text/TextTable.h"

namespace {

constexpr int kChordOctave = 5;
constexpr int kLimitedAccidentals = 5;
constexpr int kMinorSecond = 2;
constexpr int kChromaticSemitone = 25;
// A tonic passes from sharp or flat to natural to flat at most: two changes always end it.
constexpr int kMaxTonicChanges = 3;

// Only a key with a signature can be refused, and only at five or more sharps or flats.
bool tooManyAccidentals(const CScale& scale)
{
    return scale.KeySignature() != 0 &&
           (scale.Sharps() >= kLimitedAccidentals || scale.Flats() >= kLimitedAccidentals);
}

// The key loop's step: a sharp or flat tonic becomes natural, a natural one flat.
void changeTonic(CNote& tonic)
{
    // From a sharp tonic the sequence goes sharp, natural, flat, natural.
    tonic.setAccidental(tonic.Accidental() == 0 ? -1 : 0);
}

// When the scale cannot be built on the drawn spelling, one retry is made on the natural tonic,
// and q.tonic keeps that change.
bool buildScale(FunctionQuestion& q)
{
    if (q.scale.Value(q.scaleType, q.tonic.Note(), q.tonic.Accidental(), q.tonic.Octave()))
        return true;
    q.tonic.setAccidental(0);
    return q.scale.Value(q.scaleType, q.tonic.Note(), q.tonic.Accidental(), q.tonic.Octave());
}

bool rootOf(const FunctionChord& function, const CScale& scale, CNote& root)
{
    // The root starts on the function's scale degree and may then be shifted by RootMove.
    root = *scale.Note(function.rootDegree);
    switch (function.rootMove) {
    case RootMove::None:
        return true;
    case RootMove::RaiseChromatic:
        return root.Transpose(kChromaticSemitone, 1);
    case RootMove::LowerChromatic:
        return root.Transpose(kChromaticSemitone, -1);
    case RootMove::MinorSecondBelow:
        return root.Transpose(kMinorSecond, -1);
    }
    // Reached only for a RootMove value outside the four listed cases.
    return false;
}

bool buildChord(FunctionQuestion& q)
{
    const FunctionChord function = FunctionTables::ChordOf(q.scaleType, q.family, q.degree);
    // The label is set before any failure check, so an invalid chord still carries its function
    // name.
    q.labelId = function.labelId;
    CNote root;
    if (function.chordId == 0 || q.scale.Notes() == 0 || !rootOf(function, q.scale, root))
        return false;
    return q.chord.Value(function.chordId, root.Note(), root.Accidental(), kChordOctave,
                         function.inversion);
}

QString capitaliseWords(const QString& text)
{
    QString out = text;
    bool wordStart = true;
    // Only a letter right after whitespace or at the start is raised, so "d major" becomes "D
    // Major" and the rest of each word is left as it is.
    for (QChar& c : out) {
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return out;
}

} // namespace

FunctionQuestion MakeFunctionQuestion(int scaleType, const CNote& tonic, int family, int degree,
                                      FunctionQuestionOptions options)
{
    FunctionQuestion q;
    q.family = family;
    q.tonic = FunctionRules::RespellTonic(tonic, scaleType);
    FunctionPlace place = FunctionRules::AdjustFunctionDegree(scaleType, family, degree);
    if (options.identification)
        place = FunctionRules::AdjustForIdentification(place, family);
    q.scaleType = place.scaleType;
    q.degree = place.degree;
    // A key the limit refuses, or one whose chord would need a triple sharp (a diminished
    // seventh on D double sharp), moves its tonic.
    for (int change = 0;; ++change) {
        q.scaleValid = buildScale(q);
        const bool lastTurn = change == kMaxTonicChanges;
        const bool keyAccepted = !options.limitKey || !tooManyAccidentals(q.scale);
        q.chordValid = (keyAccepted || lastTurn) && q.scaleValid && buildChord(q);
        if (q.chordValid || lastTurn)
            break;
        changeTonic(q.tonic);
    }
    return q;
}

QString FunctionScaleLabel(const FunctionQuestion& question)
{
    // Families from SecondaryDominants onward use the key name.
    const bool keyName = question.family >= HarmonicFamilies::SecondaryDominants;
    const QString name = keyName ? question.scale.KeyName() : question.scale.LongName();
    return CurrentLang() == Lang::Spanish ? name.toLower() : capitaliseWords(name);
}
