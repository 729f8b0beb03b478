/*
 * Keeps a spelled pitch (letter, accidental, octave) and its MIDI key number in step. Each
 * spelling setter clamps its field and recomputes the MIDI value, while setMIDIVal works the other
 * way and respells with a natural or sharp. Transpose moves the letter by an interval row's step
 * count, then sharpens or flattens until the pitch matches the row's semitones. Serialize and
 * Deserialize store five fields in a fixed order and recompute the MIDI value on reading.
 */
#include "theory/CNote.h"

#include "base/IArchive.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/IntervalTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

// Semitones from C to each letter; recompute adds them to 12 * octave and the accidental.
constexpr std::array<int, 7> kLetterOffsets{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kLetterTexts{TextId::C, TextId::D, TextId::E, TextId::F, TextId::G, TextId::A, TextId::B};

// Pitch classes spelled with naturals and sharps only: {letter, accidental}.
constexpr std::array<std::array<int, 2>, 12> kSharpSpelling{{{0, 0},
                                                             {0, 1},
                                                             {1, 0},
                                                             {1, 1},
                                                             {2, 0},
                                                             {3, 0},
                                                             {3, 1},
                                                             {4, 0},
                                                             {4, 1},
                                                             {5, 0},
                                                             {5, 1},
                                                             {6, 0}}};

// Indexed by accidental + 2; a natural adds nothing to the name.
constexpr std::array<int, 5> kAccidentalWords{TextId::DoubleFlat, TextId::Flat, 0, TextId::Sharp, TextId::DoubleSharp};
// Indexed by accidental + 2, like kAccidentalWords.
constexpr std::array<const char*, 5> kAccidentalSigns{"bb", "b", "", "#", "x"};

// Every clamping setter narrows through this to 16 bits.
qint16 clamped(int value, int low, int high)
{
    return static_cast<qint16>(std::clamp(value, low, high));
}

} // namespace

void CNote::recompute()
{
    // Not clamped: C flat of octave 0 gives 0 + 0 - 1 = -1.
    m_midiVal = static_cast<qint16>(12 * m_octave + kLetterOffsets[m_note] + m_accidental);
}

void CNote::setNote(int note)
{
    m_note = clamped(note, 0, 6);
    recompute();
}

void CNote::setAccidental(int accidental)
{
    m_accidental = clamped(accidental, -2, 2);
    recompute();
}

void CNote::setOctave(int octave)
{
    m_octave = clamped(octave, 0, 10);
    recompute();
}

void CNote::setMIDIVal(int value)
{
    // Example: 61 gives octave 5 and pitch class 1, C sharp; 200 clamps to 127, octave 10, pitch
    // class 7, G.
    m_midiVal = clamped(value, 0, 127);
    m_octave = static_cast<qint16>(m_midiVal / 12);
    const auto& spelling = kSharpSpelling[m_midiVal % 12];
    m_note = static_cast<qint16>(spelling[0]);
    m_accidental = static_cast<qint16>(spelling[1]);
}

void CNote::setChannel(int channel)
{
    m_channel = clamped(channel, 0, 15);
}

void CNote::setVolume(int volume)
{
    m_volume = clamped(volume, 0, 127);
}

QString CNote::Name() const
{
    const QString letter = LoadText(kLetterTexts[m_note]);
    const int word = kAccidentalWords[m_accidental + 2];
    // A natural's entry is 0, so only the letter is named.
    return word == 0 ? letter : letter + u' ' + LoadText(word);
}

QString CNote::ShortName() const
{
    const QString letter = LoadText(kLetterTexts[m_note]);
    if (m_accidental == 0)
        return letter;
    return letter + u' ' + QLatin1String(kAccidentalSigns[m_accidental + 2]);
}

void CNote::Value(int note, int accidental, int octave, int volume, int channel)
{
    // Fields are set directly and recompute runs once; an omitted volume or channel resets to its
    // default instead of keeping the current one.
    m_note = clamped(note, 0, 6);
    m_accidental = clamped(accidental, -2, 2);
    m_octave = clamped(octave, 0, 10);
    setVolume(volume);
    setChannel(channel);
    recompute();
}

bool CNote::Flatten()
{
    // At the limit the note is left unchanged.
    if (m_accidental == -2)
        return false;
    setAccidental(m_accidental - 1);
    return true;
}

bool CNote::Sharpen()
{
    if (m_accidental == 2)
        return false;
    setAccidental(m_accidental + 1);
    return true;
}

bool CNote::Transpose(int id, int direction)
{
    const IntervalRow* row = FindIntervalRow(id);
    if (!row || !row->transposable)
        return false;
    // Example with a row of 2 steps and 4 semitones: E of octave 5 (64) going up moves to G, 67;
    // distance 3 is short, so one Sharpen reaches G sharp, 68.
    const int dir = direction < 0 ? -1 : 1;
    const int oldMidi = m_midiVal;
    int letter = m_note + row->steps * dir;
    if (letter > 6) {
        letter -= 7;
        setOctave(m_octave + 1);
    } else if (letter < 0) {
        letter += 7;
        setOctave(m_octave - 1);
    }
    setNote(letter);

    const int target = oldMidi + row->semitones * dir;
    const int distance = std::abs(m_midiVal - oldMidi);
    if (distance == row->semitones)
        return true;
    // Too close means the letter fell short of the pitch: push it further the same way.
    const bool raise = (distance < row->semitones) == (dir == 1);
    // Ends at the target or at the accidental limit, which also happens when setOctave clamped the
    // octave and the pitch is out of reach.
    while (m_midiVal != target) {
        if (!(raise ? Sharpen() : Flatten()))
            return false;
    }
    return true;
}

void CNote::SimplifySpelling()
{
    // Example: B sharp of octave 5 is MIDI 72 and becomes C of octave 6; F double flat (63)
    // becomes D sharp.
    const bool awkward = std::abs(m_accidental) == 2 ||
                         (m_accidental == 1 && (m_note == 2 || m_note == 6)) ||
                         (m_accidental == -1 && (m_note == 0 || m_note == 3));
    if (awkward)
        setMIDIVal(m_midiVal);
}

bool CNote::Range(int min, int max)
{
    if (min >= max)
        return false;
    // Example: 40 with min 60 moves to 52, then 64. Hitting the octave limit returns false and
    // leaves the note where it got to.
    if (m_midiVal < min) {
        while (m_midiVal < min) {
            if (m_octave == 10)
                return false;
            setOctave(m_octave + 1);
        }
    } else if (m_midiVal > max) {
        while (m_midiVal > max) {
            if (m_octave == 0)
                return false;
            setOctave(m_octave - 1);
        }
    }
    return true;
}

void CNote::Serialize(IArchive& archive) const
{
    // Deserialize reads in this same order; the MIDI value is not stored.
    archive.setArcInt(m_note);
    archive.setArcInt(m_accidental);
    archive.setArcInt(m_octave);
    archive.setArcInt(m_channel);
    archive.setArcInt(m_volume);
}

void CNote::Deserialize(IArchive& archive)
{
    // Each setter recomputes from partly read fields; the value is right after setOctave, and
    // channel and volume do not affect it.
    setNote(archive.arcInt());
    setAccidental(archive.arcInt());
    setOctave(archive.arcInt());
    setChannel(archive.arcInt());
    setVolume(archive.arcInt());
}
