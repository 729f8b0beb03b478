/*
 * Builds chords from the table in CChordTable.h by copying a root note and transposing or altering
 * the copies through CNote::Transpose. It then inverts them by lifting notes an octave and sorting
 * by pitch. Value is the single place that rebuilds the note list, and setInversion,
 * SimplifySpelling and Range call it whenever they need new notes. Callers of Note and Root hold
 * the same objects the chord changes.
 */
#include "theory/CChord.h"

#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CChordTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Interval ID that Raise and Lower steps hand to CNote::Transpose.
constexpr int kChromaticSemitone = 25;
constexpr std::array<int, 5> kInversionTexts{TextId::RootPosition, TextId::First, TextId::Second, TextId::Third, TextId::Fourth};
// Semitones from C to each letter 0..6; onNeighbourLetter subtracts them to find the accidental.
constexpr std::array<int, 7> kLetterOffsets{0, 2, 4, 5, 7, 9, 11};

// C flat, F flat, B sharp and E sharp as the natural of the same pitch; false for others.
bool plainNatural(const CNote& note, CNote& plain)
{
    const int letter = note.Note();
    const int accidental = note.Accidental();
    // Crossing B-C moves the octave, e.g. C flat of octave 5 becomes B of octave 4; Value resets
    // volume and channel to defaults.
    if (accidental == -1 && letter == 0)
        plain.Value(6, 0, note.Octave() - 1);
    else if (accidental == -1 && letter == 3)
        plain.Value(2, 0, note.Octave());
    else if (accidental == 1 && letter == 6)
        plain.Value(0, 0, note.Octave() + 1);
    else if (accidental == 1 && letter == 2)
        plain.Value(3, 0, note.Octave());
    else
        return false;
    return true;
}

// The same pitch spelled on the neighbouring letter (step 1 up, -1 down).
CNote onNeighbourLetter(const CNote& note, int step)
{
    // Example: C sharp of octave 5 (MIDI 61) with step 1 gives letter D, octave 5, accidental 61 -
    // 60 - 2 = -1, i.e. D flat.
    int letter = note.Note() + step;
    int octave = note.Octave();
    if (letter > 6) {
        letter -= 7;
        ++octave;
    } else if (letter < 0) {
        letter += 7;
        --octave;
    }
    CNote result;
    result.Value(letter, note.MIDIVal() - 12 * octave - kLetterOffsets[letter], octave);
    return result;
}

} // namespace

CChord::CChord()
{
    Value(1, 0, 0, 5, 1);
}

std::shared_ptr<CNote> CChord::Note(int index) const
{
    if (m_notes.isEmpty())
        return nullptr;
    return m_notes[std::clamp(index, 1, Notes()) - 1];
}

bool CChord::Value(int id, int note, int accidental, int octave, int inversion)
{
    // Checked before clearing, so a bad id leaves the chord untouched.
    if (!FindChordRow(id))
        return false;
    m_notes.clear();
    // A fresh root object; later steps copy its value rather than its pointer.
    m_root = std::make_shared<CNote>();
    m_root->Value(note, accidental, octave);
    m_notes.append(m_root);
    const bool built = build(id);
    // Even a partial build lies in root-position order.
    m_inversion = 1;
    if (built)
        m_id = static_cast<qint16>(id);
    // m_inversion is 1 here, so setInversion skips its rebuild and only inverts.
    if (inversion != 1)
        setInversion(inversion);
    return built;
}

bool CChord::build(int id)
{
    const ChordRow* row = FindChordRow(id);
    // Bases build first, recursively: type 7 builds type 2, which builds type 1; type 2 then
    // lowers position 2 and type 7 appends one note.
    if (row->base != 0 && !build(row->base))
        return false;
    // Positions count the notes present when the step runs, so a Remove shifts later positions
    // down.
    for (const ChordStep& step : row->steps) {
        bool ok = true;
        switch (step.op) {
        case ChordOp::None:
            break;
        case ChordOp::Add:
        case ChordOp::AddAbove:
            ok = addInterval(step.arg, step.op == ChordOp::AddAbove);
            break;
        case ChordOp::Raise:
        case ChordOp::Lower:
            ok = alterAt(step.arg, step.op == ChordOp::Raise ? 1 : -1);
            break;
        case ChordOp::Remove:
            removeAt(step.arg);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool CChord::addInterval(int interval, bool octaveAbove)
{
    auto note = std::make_shared<CNote>(*m_root);
    if (octaveAbove)
        note->setOctave(note->Octave() + 1);
    if (!note->Transpose(interval, 1))
        return false;
    m_notes.append(note);
    return true;
}

bool CChord::alterAt(int position, int direction)
{
    if (position < 1 || position > Notes())
        return false;
    // Alters the shared note in place; false when it would need a triple accidental.
    return m_notes[position - 1]->Transpose(kChromaticSemitone, direction);
}

void CChord::removeAt(int position)
{
    if (position >= 1 && position <= Notes())
        m_notes.removeAt(position - 1);
}

void CChord::setInversion(int inversion)
{
    if (inversion < 1 || inversion > 5 || m_id > kLastInvertibleChord || !m_root)
        return;
    // invert counts from root-position order, so an inverted chord is rebuilt first.
    if (m_inversion != 1)
        Value(m_id, m_root->Note(), m_root->Accidental(), m_root->Octave(), 1);
    if (inversion != 1)
        invert(inversion);
}

void CChord::invert(int inversion)
{
    const int raised = inversion - 1;
    // Too few notes: nothing changes and m_inversion keeps its value, e.g. a triad asked for
    // inversion 4 has raised 3 >= 3.
    if (raised >= Notes())
        return;
    m_inversion = static_cast<qint16>(inversion);
    // Example: C major 60, 64, 67 with inversion 2 lifts C to 72; sorting gives E, G, C.
    for (int i = 0; i < raised; ++i) {
        // The fourth inversion lifts the root past the ninth.
        const int octaves = (inversion == 5 && i == 0) ? 2 : 1;
        m_notes[i]->setOctave(m_notes[i]->Octave() + octaves);
    }
    std::stable_sort(m_notes.begin(), m_notes.end(),
                     [](const auto& a, const auto& b) { return a->MIDIVal() < b->MIDIVal(); });
}

QString CChord::Name(int id) const
{
    return TypeName(id == -1 ? m_id : id);
}

QString CChord::TypeName(int id)
{
    const ChordRow* row = FindChordRow(id);
    if (!row)
        return QString();
    QString name = LoadText(row->nameText);
    if (*row->qualifier)
        name += QStringLiteral(" (") + QLatin1String(row->qualifier) + u')';
    return name;
}

QString CChord::LongName() const
{
    // Finds the root after invert's sort: triad inversion 3 lifts root and third, leaving fifth,
    // root, third, so the root is note 2; with four notes inversion 2 puts it last.
    const bool triad = Notes() == 3;
    int position = 1;
    switch (m_inversion) {
    case 2:
        position = triad ? 3 : 4;
        break;
    case 3:
        position = triad ? 2 : 3;
        break;
    case 4:
        position = 2;
        break;
    case 5:
        position = 5;
        break;
    default:
        break;
    }
    const std::shared_ptr<CNote> root = Note(position);
    if (!root)
        return QString();
    return (root->Name() + u' ' + Name()).toLower();
}

QString CChord::InversionName(int inversion) const
{
    const int k = inversion == -1 ? m_inversion : inversion;
    if (k < 1 || k > static_cast<int>(kInversionTexts.size()))
        return QString();
    return LoadText(kInversionTexts[k - 1]);
}

bool CChord::rebuildOn(const CNote& root)
{
    // Only letter, accidental and octave reach Value, so the new root takes default volume and
    // channel; type and inversion stay.
    const CNote copy = root;
    return Value(m_id, copy.Note(), copy.Accidental(), copy.Octave(), m_inversion);
}

bool CChord::rebuildOnMidi(int midi)
{
    CNote root;
    root.setMIDIVal(midi);
    return rebuildOn(root);
}

void CChord::SimplifySpelling()
{
    if (m_notes.isEmpty())
        return;
    // These two divide the octave evenly, so any inversion sounds like a root position.
    if ((m_id == 3 || m_id == 8) && m_inversion != 1) {
        const CNote lowest = *Note(1);
        Value(m_id, lowest.Note(), lowest.Accidental(), lowest.Octave(), 1);
    }
    CNote plain;
    if (plainNatural(*Note(1), plain))
        rebuildOn(plain);

    CNote lowest = *Note(1);
    // A double accidental is respelled from its MIDI value with a natural or sharp, and the chord
    // is rebuilt on it.
    if (std::abs(lowest.Accidental()) == 2) {
        lowest.setMIDIVal(lowest.MIDIVal());
        rebuildOn(lowest);
        return;
    }
    // The first double sharp over a sharp lowest note, or double flat over a flat one, respells
    // the lowest note on the neighbouring letter; only one rebuild happens.
    for (const auto& note : m_notes) {
        if (note->Accidental() == 2 && lowest.Accidental() == 1) {
            rebuildOn(onNeighbourLetter(lowest, 1));
            return;
        }
        if (note->Accidental() == -2 && lowest.Accidental() == -1) {
            rebuildOn(onNeighbourLetter(lowest, -1));
            return;
        }
    }
}

int CChord::lowestMidi() const
{
    int lowest = m_notes.first()->MIDIVal();
    for (const auto& note : m_notes)
        lowest = std::min(lowest, note->MIDIVal());
    return lowest;
}

int CChord::highestMidi() const
{
    int highest = m_notes.first()->MIDIVal();
    for (const auto& note : m_notes)
        highest = std::max(highest, note->MIDIVal());
    return highest;
}

bool CChord::anyAtOctave(int octave) const
{
    return std::any_of(m_notes.begin(), m_notes.end(),
                       [octave](const auto& note) { return note->Octave() == octave; });
}

void CChord::shiftOctaves(int direction)
{
    for (const auto& note : m_notes)
        note->setOctave(note->Octave() + direction);
}

bool CChord::Range(int min, int max)
{
    if (min >= max)
        return false;
    if (m_notes.isEmpty())
        return true;
    // Example, a root-position chord shifted to 62..86 with max 70: the new root is 62 + (70 - 86)
    // = 46, so the top lands on 70 and the bottom drops below min.
    if (lowestMidi() < min) {
        // Stops before any note reaches octave 10, where setOctave would clamp it and change the
        // chord's shape.
        while (lowestMidi() < min && !anyAtOctave(10))
            shiftOctaves(1);
        // Still too wide for the top: slide down by semitones until the top reaches max.
        if (highestMidi() > max)
            rebuildOnMidi(lowestMidi() + (max - highestMidi()));
    } else if (highestMidi() > max) {
        while (highestMidi() > max && !anyAtOctave(0))
            shiftOctaves(-1);
        // The top fits but the bottom is too low, so the root is rebuilt on min.
        if (lowestMidi() < min)
            rebuildOnMidi(min);
    }
    // True whether or not the chord ended inside min..max.
    return true;
}
