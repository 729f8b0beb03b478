/*
 * Decides whether written notes are the chord an analysis code names, in C major or C minor.
 * shapesFor turns a mode and a code into candidate Shapes: spelled members, members that may be
 * absent, and the bass a name may fix. fit matches the notes to one shape by letter and pitch
 * class and takes the inversion from the lowest note. fitCode keeps the first shape that fits.
 * Readings runs every code of AnalysisCodes::AllCodes through fitCode, Mismatch builds an
 * explanation from those results, and Members says which member each note is.
 */
#include "exercises/progressions/AnalysisCheck.h"

#include "exercises/progressions/AnalysisCodes.h"

#include <algorithm>
#include <optional>

namespace AnalysisCheck {

namespace {

// A pitch class with its letter: 0 C .. 6 B, and 0..11 semitones above C.
struct Tone {
    int letter = 0;
    int pc = 0;
};

// An interval above a root, counted both in letters and in semitones so that spelling is kept: {2,
// 4} is a major third and {2, 3} a minor one.
struct Step {
    int letters;
    int semitones;
};

struct Shape {
    QList<Tone> members;
    // Members that may be missing (the fifth of ordinary chords).
    QList<int> optional;
    // The member that must be in the bass, for chords whose name fixes their position.
    int fixedBass = -1;
};

// Semitones above C of the seven degrees; mode 0 takes the major list and any other mode the minor
// one (see degree).
constexpr int kMajorScale[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinorScale[7] = {0, 2, 3, 5, 7, 8, 10};

const QList<Step> kMajorTriad{{0, 0}, {2, 4}, {4, 7}};
const QList<Step> kMinorTriad{{0, 0}, {2, 3}, {4, 7}};
const QList<Step> kDiminishedTriad{{0, 0}, {2, 3}, {4, 6}};
const QList<Step> kAugmentedTriad{{0, 0}, {2, 4}, {4, 8}};
constexpr Step kMinorSeventh{6, 10};
constexpr Step kDiminishedSeventh{6, 9};

// Both parts wrap, so a step can pass C: G {4, 7} plus a fifth {4, 7} gives {1, 2}, D.
Tone above(Tone t, Step s)
{
    return Tone{(t.letter + s.letters) % 7, (t.pc + s.semitones) % 12};
}

// index is taken modulo 7, so 8 is the second degree again; callers pass only values from 0 to 12.
Tone degree(qint16 mode, int index)
{
    const int i = index % 7;
    return Tone{i, mode == 0 ? kMajorScale[i] : kMinorScale[i]};
}

// Stacks the steps on root; member 2, the fifth, may be absent.
Shape ordinary(Tone root, const QList<Step>& steps)
{
    Shape shape;
    for (const Step& s : steps)
        shape.members << above(root, s);
    shape.optional = {2};
    return shape;
}

// Stacks thirds within the mode's scale from degree index: for mode 0, index 4 gives G, B and D,
// and with seventh also F. The fifth may be absent.
Shape diatonic(qint16 mode, int index, bool seventh)
{
    Shape shape;
    for (int k = 0; k < (seventh ? 4 : 3); ++k)
        shape.members << degree(mode, index + 2 * k);
    shape.optional = {2};
    return shape;
}

// Like ordinary, but every member is required and bass is the member that must be lowest.
Shape fixed(Tone root, const QList<Step>& steps, int bass)
{
    Shape shape;
    for (const Step& s : steps)
        shape.members << above(root, s);
    shape.fixedBass = bass;
    return shape;
}

QList<Step> with(QList<Step> steps, Step added)
{
    steps << added;
    return steps;
}

// Chromatic chords are named from C whatever the mode.
QList<Shape> shapesFor(qint16 mode, qint32 code)
{
    // The augmented sixths are built on A flat, letter 5 and pitch class 8.
    const Tone ab{5, 8};
    // Codes 1 to 7 are triads and codes 8 to 14 are seventh chords on the degrees of the mode.
    if (code >= 1 && code <= 7)
        return {diatonic(mode, code - 1, false)};
    if (code >= 8 && code <= 14)
        return {diatonic(mode, code - 8, true)};
    if (AnalysisCodes::IsSecondaryDominant(code)) {
        // The root is a fifth above the degree the code names. Code 19 in mode 0 takes G {4, 7}
        // and gives D {1, 2}, so V/V is D major. The triad is tried before the seventh chord.
        const Tone root = above(degree(mode, code - 15), {4, 7});
        return {ordinary(root, kMajorTriad), ordinary(root, with(kMajorTriad, kMinorSeventh))};
    }
    if (AnalysisCodes::IsSecondaryDiminished(code)) {
        // The root is a major seventh above the named degree: code 26 takes G and gives F sharp
        // {3, 6}. The diminished triad is tried first, then the diminished seventh, then the
        // minor-seventh form.
        const Tone root = above(degree(mode, code - 22), {6, 11});
        return {ordinary(root, kDiminishedTriad),
                ordinary(root, with(kDiminishedTriad, kDiminishedSeventh)),
                ordinary(root, with(kDiminishedTriad, kMinorSeventh))};
    }
    // The remaining chords have fixed roots on C whatever the mode. An unknown code gets no
    // shapes, so no notes fit it.
    switch (code) {
    case 29:
        return {ordinary({0, 0}, kMajorTriad)};
    case 30:
        return {ordinary({2, 3}, kAugmentedTriad)};
    case 31:
        return {ordinary({3, 5}, kMajorTriad)};
    case 32:
        return {ordinary({4, 7}, kMajorTriad)};
    case 33:
        return {ordinary({5, 9}, kDiminishedTriad)};
    case 34:
        return {ordinary({6, 11}, kDiminishedTriad)};
    case 35:
        return {ordinary({2, 3}, kMajorTriad)};
    case 36:
        return {ordinary({3, 5}, kMinorTriad)};
    case 37:
        return {ordinary({5, 8}, kMajorTriad)};
    case AnalysisCodes::kNeapolitanSixth:
        // Root D flat; the bass must be member 1, its third, F.
        return {fixed({1, 1}, kMajorTriad, 1)};
    case AnalysisCodes::kItalianSixth:
        // A flat, C and F sharp ({5, 8} plus {5, 10} gives {3, 6}). The French sixth adds D and
        // the German sixth E flat. A flat must be the bass.
        return {fixed(ab, {{0, 0}, {2, 4}, {5, 10}}, 0)};
    case AnalysisCodes::kFrenchSixth:
        return {fixed(ab, {{0, 0}, {2, 4}, {3, 6}, {5, 10}}, 0)};
    case AnalysisCodes::kGermanSixth:
    case AnalysisCodes::kLegacyGermanSixth:
        return {fixed(ab, {{0, 0}, {2, 4}, {4, 7}, {5, 10}}, 0)};
    case 42:
        return {ordinary({4, 7}, with(kMajorTriad, kMinorSeventh))};
    case 43:
        return {ordinary({6, 11}, with(kDiminishedTriad, kDiminishedSeventh))};
    default:
        return {};
    }
}

int memberOf(const Shape& shape, const CNote& note)
{
    // The pitch class is brought into 0..11 even for a negative MIDI value. A note matches only
    // when both its Note() letter and its pitch class agree, so G sharp never matches A flat.
    const int pc = ((note.MIDIVal() % 12) + 12) % 12;
    for (int i = 0; i < shape.members.size(); ++i) {
        if (shape.members[i].letter == note.Note() && shape.members[i].pc == pc)
            return i;
    }
    return -1;
}

// notes must not be empty; every caller checks this first.
const CNote& lowest(const QList<CNote>& notes)
{
    return *std::min_element(notes.begin(), notes.end(), [](const CNote& a, const CNote& b) {
        return a.MIDIVal() < b.MIDIVal();
    });
}

// Inversion 1 is root position, 2 the first inversion and so on. For a fixed-bass shape the result
// also holds the required member and its tone.
struct Fit {
    // 0 when the notes are the chord but its bass is not the one its name requires.
    qint32 inversion = 0;
    int requiredBass = -1;
    Tone requiredTone;
};

// Fails at the first note outside the shape, or when a member that is not optional is absent. A
// doubled note only marks the same member again.
std::optional<Fit> fit(const Shape& shape, const QList<CNote>& notes)
{
    QList<bool> present(shape.members.size(), false);
    for (const CNote& note : notes) {
        const int member = memberOf(shape, note);
        if (member < 0)
            return std::nullopt;
        present[member] = true;
    }
    for (int i = 0; i < present.size(); ++i) {
        if (!present[i] && !shape.optional.contains(i))
            return std::nullopt;
    }
    // The lowest note is a member, since every note passed the loop above. For an ordinary shape
    // the inversion is that member plus one, so a third in the bass gives 2.
    const int bass = memberOf(shape, lowest(notes));
    if (shape.fixedBass < 0)
        return Fit{bass + 1, -1, Tone{}};
    // A fixed shape is either in its named position (1) or marked 0 together with the tone that
    // belongs in the bass.
    return Fit{bass == shape.fixedBass ? 1 : 0, shape.fixedBass, shape.members[shape.fixedBass]};
}

std::optional<Fit> fitCode(qint16 mode, qint32 code, const QList<CNote>& notes)
{
    if (notes.isEmpty())
        return std::nullopt;
    // Shapes are tried in the order shapesFor gives them, and the first that fits wins.
    for (const Shape& shape : shapesFor(mode, code)) {
        if (const auto f = fit(shape, notes))
            return f;
    }
    return std::nullopt;
}

QString labelOf(qint32 code, qint32 inversion)
{
    return AnalysisCodes::CodeText(code) + AnalysisCodes::InversionSuffix(inversion);
}

// Spells a tone as a letter and an accidental by comparing its pitch class with the natural pitch
// class of its letter.
QString toneName(Tone t)
{
    static const int natural[7] = {0, 2, 4, 5, 7, 9, 11};
    int accidental = t.pc - natural[t.letter];
    // Wraps the difference into -6..5. A flat is letter 5 (natural 9) with pitch class 8, so the
    // difference is -1 and the sign is "b". A difference beyond a double accidental is shown as
    // "?".
    accidental = ((accidental + 6) % 12 + 12) % 12 - 6;
    static const char* const signs[5] = {"bb", "b", "", "#", "x"};
    return QString(QChar(u"CDEFGAB"[t.letter])) +
           QLatin1String(qAbs(accidental) <= 2 ? signs[accidental + 2] : "?");
}

} // namespace

// Only full fits are kept; a fixed-bass chord with the wrong bass (inversion 0) is left out.
QList<Reading> Readings(qint16 mode, const QList<CNote>& notes)
{
    QList<Reading> all;
    for (qint32 code : AnalysisCodes::AllCodes()) {
        const auto f = fitCode(mode, code, notes);
        if (f && f->inversion > 0)
            all << Reading{code, f->inversion};
    }
    return all;
}

QString Mismatch(qint16 mode, qint32 code, qint32 inversion, const QList<CNote>& notes)
{
    if (notes.isEmpty())
        return QStringLiteral("a chord needs notes");
    if (AnalysisCodes::CodeText(code).isEmpty())
        return QStringLiteral("no chord has the code %1").arg(code);
    const QString named = labelOf(code, inversion);
    const auto f = fitCode(mode, code, notes);
    // The checks go from an exact match, to a fixed bass in the wrong place, to the right chord in
    // another inversion, to a different chord.
    if (f && f->inversion == inversion)
        return {};
    if (f && f->inversion == 0)
        return QStringLiteral("%1 is written with %2 in the bass")
            .arg(AnalysisCodes::CodeText(code), toneName(f->requiredTone));
    if (f)
        return QStringLiteral("the bass %1 makes this %2, not %3")
            .arg(SpelledName(lowest(notes)), labelOf(code, f->inversion), named);
    // The notes fit no shape of the named code, so every code they do fit is listed, joined by
    // "or".
    QStringList others;
    for (const Reading& r : Readings(mode, notes))
        others << labelOf(r.code, r.inversion);
    const QString key = mode == 0 ? QStringLiteral("C major") : QStringLiteral("C minor");
    if (others.isEmpty())
        return QStringLiteral("these notes are not %1 in %2, nor any chord of the table")
            .arg(named, key);
    return QStringLiteral("these notes are not %1 in %2; they are %3")
        .arg(named, key, others.join(QStringLiteral(" or ")));
}

// Picks the first shape that fits, as fitCode does, and returns one member index per note in the
// order of notes.
QList<int> Members(qint16 mode, qint32 code, const QList<CNote>& notes)
{
    if (notes.isEmpty())
        return {};
    for (const Shape& shape : shapesFor(mode, code)) {
        if (!fit(shape, notes))
            continue;
        QList<int> members;
        for (const CNote& note : notes)
            members << memberOf(shape, note);
        return members;
    }
    return {};
}

// Letter, accidental sign and octave number; the accidental, from -2 to 2, is shifted by 2 to
// index the signs.
QString SpelledName(const CNote& note)
{
    static const char* const signs[5] = {"bb", "b", "", "#", "x"};
    return QString(QChar(u"CDEFGAB"[note.Note()])) + QLatin1String(signs[note.Accidental() + 2]) +
           QString::number(note.Octave());
}

} // namespace AnalysisCheck
