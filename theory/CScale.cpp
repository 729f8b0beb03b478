/*
 * Builds the notes of one of the 25 scale types on a given tonic and derives the major key
 * signature that goes with it. Value checks the ID against kScaleTypes, then build picks a builder
 * by the row's Base. The diatonic builder measures every degree from the tonic. The whole-tone and
 * diminished builders step from note to note. The chromatic builder sets MIDI values only. For
 * keyed types, build then checks the base key, applies the mode's alterations, and computes the
 * signature from the alteration-adjusted key note. Plagal reshaping and pentatonic drops come
 * last. Range later moves the built notes by whole octaves.
 */
#include "theory/CScale.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

// Interval IDs used to spell scales.
enum Interval : int {
    // Each value equals the ID of the kIntervalRows row it names: 3 is the row with 1 letter step
    // and 2 semitones. kChromatic (25) is the row with 0 letter steps and 1 semitone, so it
    // changes a note's pitch without changing its letter.
    kMin2 = 2,
    kMaj2 = 3,
    kMin3 = 5,
    kMaj3 = 6,
    kPerf4 = 9,
    kPerf5 = 12,
    kMaj6 = 15,
    kMin6 = 16,
    kMaj7 = 18,
    kMin7 = 19,
    kChromatic = 25,
};

// Only the first four values go through diatonic(); the other four each have their own builder in
// build().
enum class Base {
    Major,
    NaturalMinor,
    HarmonicMinor,
    MelodicMinor,
    WholeTones,
    Chromatic,
    DiminishedWH,
    DiminishedHW,
};

// A chromatic semitone up (+1) or down (-1) on a one-based note; position 0 is no change.
struct Alteration {
    // Positions count the notes of the built 8-note form from 1. The default {0, 0} is skipped by
    // build, so an array with one real alteration pads with it.
    int position = 0;
    int direction = 0;
};

// One row per scale ID. build reads base and alterations to make the notes, keyNote for the
// signature, plagal to reshape the melody, and dropped to thin it to five notes plus the octave.
struct ScaleType {
    int nameText;
    Base base;
    std::array<Alteration, 2> alterations;
    int keyNote; // one-based note of the 8-note form naming the major key; 0 for none
    bool plagal;
    std::array<int, 2> dropped; // one-based notes left out of the pentatonic forms
};

constexpr Base kMaj = Base::Major;
constexpr Base kNat = Base::NaturalMinor;
constexpr std::array<Alteration, 2> kNone{};
// Dorian is natural minor with degree 6 raised a semitone. For D this turns D E F G A Bb C D into
// D E F G A B C D.
constexpr std::array<Alteration, 2> kDorian{{{6, 1}, {}}};
// Phrygian is natural minor with degree 2 lowered. Lydian below raises degree 4 of major,
// Mixolydian lowers degree 7 of major, and Locrian lowers degrees 2 and 5 of natural minor.
constexpr std::array<Alteration, 2> kPhrygian{{{2, -1}, {}}};
constexpr std::array<Alteration, 2> kLydian{{{4, 1}, {}}};
constexpr std::array<Alteration, 2> kMixolydian{{{7, -1}, {}}};
constexpr std::array<Alteration, 2> kLocrian{{{2, -1}, {5, -1}}};
constexpr std::array<int, 2> kNoneDropped{0, 0};

// Scale IDs 1..25 in ID order.
constexpr std::array<ScaleType, CScale::kTypes> kScaleTypes{{
    {TextId::Major, kMaj, kNone, 1, false, kNoneDropped},
    {TextId::MinorNatural, kNat, kNone, 3, false, kNoneDropped},
    {TextId::MinorHarmonic, Base::HarmonicMinor, kNone, 3, false, kNoneDropped},
    {TextId::MinorMelodic, Base::MelodicMinor, kNone, 3, false, kNoneDropped},
    {TextId::WholeTones1446, Base::WholeTones, kNone, 0, false, kNoneDropped},
    {TextId::Ionian, kMaj, kNone, 1, false, kNoneDropped},
    {TextId::Dorian, kNat, kDorian, 7, false, kNoneDropped},
    {TextId::Phrygian, kNat, kPhrygian, 6, false, kNoneDropped},
    {TextId::Lydian, kMaj, kLydian, 5, false, kNoneDropped},
    {TextId::Mixolydian, kMaj, kMixolydian, 4, false, kNoneDropped},
    {TextId::Aeolian, kNat, kNone, 3, false, kNoneDropped},
    {TextId::Locrian, kNat, kLocrian, 2, false, kNoneDropped},
    {TextId::GregorianModeI, kNat, kDorian, 7, false, kNoneDropped},
    {TextId::GregorianModeII, kNat, kDorian, 7, true, kNoneDropped},
    {TextId::GregorianModeIII, kNat, kPhrygian, 6, false, kNoneDropped},
    {TextId::GregorianModeIV, kNat, kPhrygian, 6, true, kNoneDropped},
    {TextId::GregorianModeV, kMaj, kLydian, 5, false, kNoneDropped},
    {TextId::GregorianModeVI, kMaj, kLydian, 5, true, kNoneDropped},
    {TextId::GregorianModeVII, kMaj, kMixolydian, 4, false, kNoneDropped},
    {TextId::GregorianModeVIII, kMaj, kMixolydian, 4, true, kNoneDropped},
    {TextId::PentatonicMajor, kMaj, kNone, 1, false, {4, 7}},
    {TextId::PentatonicMinor, kNat, kNone, 3, false, {2, 6}},
    {TextId::Chromatic1529, Base::Chromatic, kNone, 0, false, kNoneDropped},
    {TextId::DiminishedWH, Base::DiminishedWH, kNone, 0, false, kNoneDropped},
    {TextId::DiminishedHW, Base::DiminishedHW, kNone, 0, false, kNoneDropped},
}};

// KeyName uses the plain "Major" and "Minor" texts instead of the type names for IDs 1..4.
constexpr int kMajorText = TextId::Major;
constexpr int kMinorText = TextId::Minor;

// Intervals above the tonic between the tonic and its octave, per diatonic base.
constexpr std::array<int, 6> kMajorSteps{kMaj2, kMaj3, kPerf4, kPerf5, kMaj6, kMaj7};
// Each interval is measured from the tonic, not from the previous degree. For A this gives B C D E
// F G.
constexpr std::array<int, 6> kNaturalMinorSteps{kMaj2, kMin3, kPerf4, kPerf5, kMin6, kMin7};
constexpr std::array<int, 6> kHarmonicMinorSteps{kMaj2, kMin3, kPerf4, kPerf5, kMin6, kMaj7};
constexpr std::array<int, 6> kMelodicUpSteps{kMaj2, kMin3, kPerf4, kPerf5, kMaj6, kMaj7};
// The descent runs from the 7th down to the 2nd, so melodic minor goes up with raised 6th and 7th
// and comes down by the natural-minor degrees.
constexpr std::array<int, 6> kMelodicDownSteps{kMin7, kMin6, kPerf5, kPerf4, kMin3, kMaj2};

// Signature of the major key on each letter: natural, sharp and flat key note.
// Positive counts are sharps, negative flats; nullopt keys need more than seven.
constexpr std::optional<int> kNo = std::nullopt;
// Rows are letters 0..6 (C..B). Columns match computeKey: 0 natural, 1 sharp, 2 flat. So F natural
// is -1 (one flat), F sharp is 6, and C flat is -7. D sharp has no value because it would need
// nine sharps.
constexpr std::array<std::array<std::optional<int>, 3>, 7> kMajorKeys{{
    {0, 7, -7},
    {2, kNo, -5},
    {4, kNo, -3},
    {-1, 6, kNo},
    {1, kNo, -6},
    {3, kNo, -4},
    {5, kNo, -2},
}};

constexpr int kFirstSharp = 3; // F
constexpr int kFirstFlat = 6;  // B

// Row id-1 serves ID id, because kScaleTypes has exactly kTypes rows in ID order. IDs outside
// 1..25 give null.
const ScaleType* findType(int id)
{
    return id >= 1 && id <= CScale::kTypes ? &kScaleTypes[id - 1] : nullptr;
}

// Every note in the list is its own object. Later Transpose and setOctave calls on one entry
// therefore never reach the tonic or another entry.
std::shared_ptr<CNote> copyOf(const CNote& note)
{
    return std::make_shared<CNote>(note);
}

// Within a supported key no triple accidental arises; the keyless chains report it through ok.
std::shared_ptr<CNote> transposed(const CNote& from, int interval, int direction = 1,
                                  bool* ok = nullptr)
{
    auto note = copyOf(from);
    const bool spelled = note->Transpose(interval, direction);
    // The flag is only ever cleared, never set back to true, so one unspelled step anywhere in a
    // chain makes the whole build report false.
    if (ok && !spelled)
        *ok = false;
    return note;
}

// Keeps the letter and accidental and raises only the octave number. The 8th degree is therefore
// spelled exactly like the tonic.
std::shared_ptr<CNote> octaveAbove(const CNote& note)
{
    auto above = copyOf(note);
    above->setOctave(note.Octave() + 1);
    return above;
}

std::shared_ptr<CNote> octaveBelow(const CNote& note)
{
    auto below = copyOf(note);
    below->setOctave(note.Octave() - 1);
    return below;
}

template <std::size_t N>
void appendSteps(QList<std::shared_ptr<CNote>>& notes, const CNote& tonic,
                 const std::array<int, N>& steps)
{
    for (int interval : steps)
        notes.append(transposed(tonic, interval));
}

// Returns 8 notes (tonic, six degrees, octave) for Major, NaturalMinor and HarmonicMinor. Melodic
// minor returns 15: eight up, six down, and the tonic again.
QList<std::shared_ptr<CNote>> diatonic(Base base, const CNote& tonic)
{
    QList<std::shared_ptr<CNote>> notes{copyOf(tonic)};
    switch (base) {
    case Base::Major:
        appendSteps(notes, tonic, kMajorSteps);
        break;
    case Base::NaturalMinor:
        appendSteps(notes, tonic, kNaturalMinorSteps);
        break;
    case Base::HarmonicMinor:
        appendSteps(notes, tonic, kHarmonicMinorSteps);
        break;
    // build sends only the four diatonic bases here, so this branch serves MelodicMinor alone.
    default:
        appendSteps(notes, tonic, kMelodicUpSteps);
        break;
    }
    notes.append(octaveAbove(tonic));
    if (base == Base::MelodicMinor) {
        appendSteps(notes, tonic, kMelodicDownSteps);
        notes.append(copyOf(tonic));
    }
    return notes;
}

// Each new note a fixed interval above the previous one, re-spelled plainly.
QList<std::shared_ptr<CNote>> chain(const CNote& tonic, const QList<int>& steps, bool& ok)
{
    // Each step starts from the last note appended and re-spells it before the next one, so
    // spellings cannot pile up accidentals. The closing octave is a copy of the original tonic,
    // not the chain's own last step.
    QList<std::shared_ptr<CNote>> notes{copyOf(tonic)};
    for (int interval : steps) {
        auto next = transposed(*notes.last(), interval, 1, &ok);
        next->SimplifySpelling();
        notes.append(next);
    }
    notes.append(octaveAbove(tonic));
    return notes;
}

QList<std::shared_ptr<CNote>> wholeTones(const CNote& tonic, bool& ok)
{
    // Five whole steps plus the octave give 7 notes.
    return chain(tonic, QList<int>(5, kMaj2), ok);
}

QList<std::shared_ptr<CNote>> diminishedWH(const CNote& tonic, bool& ok)
{
    // Seven alternating steps plus the octave give 9 notes.
    return chain(tonic, {kMaj2, kMin2, kMaj2, kMin2, kMaj2, kMin2, kMaj2}, ok);
}

// The whole-half pattern from a major 2nd below, so the half step comes first.
QList<std::shared_ptr<CNote>> diminishedHW(const CNote& tonic, bool& ok)
{
    // The chain runs from the lower note. After its first note is removed, the list begins one
    // whole step up, at the tonic's pitch, and the lower note's own octave becomes the 8th note.
    // For tonic MIDI 48 the chain gives 46 48 49 51 52 54 55 57 58. Removing 46 and appending 60
    // leaves 48 49 51 52 54 55 57 58 60.
    const auto below = transposed(tonic, kMaj2, -1, &ok);
    QList<std::shared_ptr<CNote>> notes = diminishedWH(*below, ok);
    notes.removeFirst();
    notes.append(octaveAbove(tonic));
    return notes;
}

// The notes after the tonic are default CNotes given only a MIDI value, 1 to 12 semitones up: 13
// notes in all. Their spelling comes from setMIDIVal, and no ok flag is involved.
QList<std::shared_ptr<CNote>> chromatic(const CNote& tonic)
{
    QList<std::shared_ptr<CNote>> notes{copyOf(tonic)};
    for (int semitone = 1; semitone <= 12; ++semitone) {
        auto note = std::make_shared<CNote>();
        note->setMIDIVal(tonic.MIDIVal() + semitone);
        notes.append(note);
    }
    return notes;
}

// The authentic d1..d8 as the plagal melody: up to the fifth, back, down a fourth, back.
QList<std::shared_ptr<CNote>> plagal(const QList<std::shared_ptr<CNote>>& d)
{
    // Expects the 8-note authentic form with alterations already applied, and returns 15 notes.
    // The 7th and 6th are placed an octave lower. For Mode II on D this reads D E F G A G F E D,
    // then C B A B C below, then D.
    const auto at = [&d](int degree) -> const CNote& { return *d[degree - 1]; };
    QList<std::shared_ptr<CNote>> notes;
    for (int degree : {1, 2, 3, 4, 5, 4, 3, 2, 1})
        notes.append(copyOf(at(degree)));
    for (int degree : {7, 6, 5, 6, 7})
        notes.append(octaveBelow(at(degree)));
    notes.append(copyOf(at(1)));
    return notes;
}

} // namespace

// build is called directly, so m_id keeps its default of 0 while the notes form C major.
CScale::CScale()
{
    CNote tonic;
    tonic.Value(0, 0, 4);
    build(1, tonic);
}

std::shared_ptr<CNote> CScale::Note(int index) const
{
    // Checked first because on an empty list std::clamp would get an upper bound of 0, below its
    // lower bound of 1.
    if (m_notes.isEmpty())
        return nullptr;
    return m_notes[std::clamp(index, 1, Notes()) - 1];
}

bool CScale::Value(int id, int note, int accidental, int octave)
{
    // Set before the check, so an unknown ID still replaces m_id, even though the notes and
    // signature stay as they were.
    m_id = id;
    if (!findType(id))
        return false;
    CNote tonic;
    tonic.Value(note, accidental, octave);
    return build(id, tonic);
}

bool CScale::build(int id, const CNote& tonic)
{
    // Requires a valid ID. Value checks it, and the constructor passes 1.
    const ScaleType& type = *findType(id);
    // Reset on every build so a melodic or plagal shape from the previous type does not carry
    // over.
    m_shape = 1;
    // A keyless pattern on a double-accidental tonic may need a triple accidental on the way.
    bool spelled = true;
    switch (type.base) {
    case Base::WholeTones:
        m_notes = wholeTones(tonic, spelled);
        break;
    case Base::Chromatic:
        m_notes = chromatic(tonic);
        break;
    case Base::DiminishedWH:
        m_notes = diminishedWH(tonic, spelled);
        break;
    case Base::DiminishedHW:
        m_notes = diminishedHW(tonic, spelled);
        break;
    default:
        m_notes = diatonic(type.base, tonic);
        break;
    }
    // Keyless types (whole tones, chromatic, both diminished) report only whether every step could
    // be spelled. KeySignature then answers 0.
    if (type.keyNote == 0) {
        m_keySigned = false; // the signature lists stay as they were
        return spelled;
    }

    // The base major or minor scale stands or falls with its own key.
    const int baseKeyNote = type.base == Base::Major ? 1 : 3;
    // A major base is keyed on its 1st degree and a minor base on its 3rd, the relative major. A
    // minor has C on degree 3, so count 0. G sharp major has no entry in kMajorKeys, so G sharp
    // Major fails and is left with no notes.
    if (!computeKey(*m_notes[baseKeyNote - 1])) {
        m_notes.clear();
        return false;
    }
    // Alterations come after the base-key check because that check must see the unaltered major or
    // minor degrees.
    for (const Alteration& alteration : type.alterations) {
        if (alteration.position > 0)
            m_notes[alteration.position - 1]->Transpose(kChromatic, alteration.direction);
    }
    // keyNote always lands on C for the C-family modes: D Dorian degree 7, E Phrygian 6, F Lydian
    // 5, G Mixolydian 4, B Locrian 2. A failure here keeps the notes. C sharp Lydian passes as C
    // sharp major (7 sharps) but fails on G sharp, leaving no signature.
    const bool keyOk = computeKey(*m_notes[type.keyNote - 1]);

    if (type.base == Base::MelodicMinor || type.plagal)
        m_shape = 2;
    // The plagal melody is derived from the altered authentic degrees, so the mode's alteration
    // carries into it.
    if (type.plagal)
        m_notes = plagal(m_notes);
    // Later positions first so the earlier one still names the same note.
    for (int position : {type.dropped[1], type.dropped[0]}) {
        // Pentatonic major on C removes B, then F, leaving C D E G A C. Pentatonic minor on A
        // removes F, then B, leaving A C D E G A.
        if (position > 0)
            m_notes.removeAt(position - 1);
    }
    return keyOk;
}

bool CScale::computeKey(const CNote& keyNote)
{
    // Cleared first, so a key that fails leaves both lists empty rather than holding the previous
    // scale's letters.
    m_sharps.clear();
    m_flats.clear();
    const int accidental = keyNote.Accidental();
    // Columns: natural, sharp, flat.
    const int column = accidental == 0 ? 0 : (accidental == 1 ? 1 : 2);
    const std::optional<int> count =
        std::abs(accidental) <= 1 ? kMajorKeys[keyNote.Note()][column] : kNo;
    m_keySigned = count.has_value();
    if (!m_keySigned)
        return false;
    // Sharps follow each other a perfect fifth up (4 letters), flats a perfect fourth up (3).
    for (int i = 0, letter = kFirstSharp; i < *count; ++i, letter = (letter + 4) % 7)
        m_sharps.append(letter);
    // At most one of the two loops runs, because a positive count gives the flat loop a negative
    // bound. For three flats the letters are 6, 2 and 5 (B E A), each 3 letters (mod 7) above the
    // previous.
    for (int i = 0, letter = kFirstFlat; i < -*count; ++i, letter = (letter + 3) % 7)
        m_flats.append(letter);
    return true;
}

int CScale::KeySignature() const
{
    if (!m_keySigned)
        return 0;
    // C major has a signature but neither list has entries, so it falls through to 0, the same
    // answer as no signature.
    if (!m_sharps.isEmpty())
        return 1;
    return m_flats.isEmpty() ? 0 : -1;
}

int CScale::Sharp(int i) const
{
    // Out-of-range positions give -1 rather than a letter, so a caller can loop past the count
    // without indexing out of bounds.
    return i >= 1 && i <= Sharps() ? m_sharps[i - 1] : -1;
}

int CScale::Flat(int i) const
{
    return i >= 1 && i <= Flats() ? m_flats[i - 1] : -1;
}

QString CScale::Name(int id) const
{
    // With the constructor's m_id of 0 this looks up ID 0, which has no row, so the name is empty.
    return TypeName(id == -1 ? m_id : id);
}

QString CScale::TypeName(int id)
{
    const ScaleType* type = findType(id);
    return type ? LoadText(type->nameText) : QString();
}

QString CScale::LongName() const
{
    if (m_notes.isEmpty())
        return QString();
    // The first note is the tonic for every type: each builder, plagal reshaping and pentatonic
    // removal all keep it first.
    return m_notes.first()->Name() + u' ' + Name();
}

QString CScale::KeyName() const
{
    if (m_notes.isEmpty())
        return QString();
    QString kind;
    // Only ID 1 uses the plain major text. Ionian (6) and Aeolian (11) use their own type names
    // even though they share a signature with IDs 1 and 2.
    if (m_id == 1)
        kind = LoadText(kMajorText);
    else if (m_id >= 2 && m_id <= 4)
        kind = LoadText(kMinorText);
    else
        kind = Name();
    return m_notes.first()->Name() + u' ' + kind;
}

int CScale::lowestMidi() const
{
    // Requires at least one note. Range calls it only after checking for an empty list.
    int lowest = m_notes.first()->MIDIVal();
    for (const auto& note : m_notes)
        lowest = std::min(lowest, note->MIDIVal());
    return lowest;
}

int CScale::highestMidi() const
{
    int highest = m_notes.first()->MIDIVal();
    for (const auto& note : m_notes)
        highest = std::max(highest, note->MIDIVal());
    return highest;
}

// A note at the octave limit would be clamped and break the scale's shape.
bool CScale::octaveShiftAllowed(int direction) const
{
    // A single note at octave 10 or 0 blocks the whole shift, so the notes always move together
    // and keep their intervals.
    const int limit = direction > 0 ? 10 : 0;
    return std::none_of(m_notes.cbegin(), m_notes.cend(),
                        [limit](const auto& note) { return note->Octave() == limit; });
}

void CScale::shiftOctaves(int direction)
{
    for (const auto& note : m_notes)
        note->setOctave(note->Octave() + direction);
}

// Moves in one direction per call. If the lowest note is below min the scale only rises, even if
// its top ends above max. Lowering happens only when the bottom already fits. Each pass moves all
// notes one octave, so a lowest note 24 semitones under min takes two passes. The call returns
// true even when an octave limit stops the move early.
bool CScale::Range(int min, int max)
{
    // An empty or inverted range is refused before anything moves.
    if (min >= max)
        return false;
    if (m_notes.isEmpty())
        return true;
    if (lowestMidi() < min) {
        while (lowestMidi() < min && octaveShiftAllowed(1))
            shiftOctaves(1);
    } else if (highestMidi() > max) {
        while (highestMidi() > max && octaveShiftAllowed(-1))
            shiftOctaves(-1);
    }
    return true;
}
