#pragma once

#include <QString>
#include <QtGlobal>

class IArchive;

// A spelled pitch that always carries its MIDI key number, plus how it is played.
// Letters: 0 C, 1 D, 2 E, 3 F, 4 G, 5 A, 6 B. Accidentals: -2 double flat .. 2 double sharp.
// Middle C is C of octave 5 (MIDI 60). MIDIVal = 12 * Octave + letter offset + Accidental,
// not clamped, so edge spellings may lie outside 0..127.
class CNote {
public:
    static constexpr int kDefaultVolume = 60;
    static constexpr int kDefaultChannel = 0;

    CNote() = default;

    int Note() const { return m_note; }
    void setNote(int note); // clamps to 0..6
    int Accidental() const { return m_accidental; }
    void setAccidental(int accidental); // clamps to -2..2
    int Octave() const { return m_octave; }
    void setOctave(int octave); // clamps to 0..10
    int MIDIVal() const { return m_midiVal; }
    void setMIDIVal(int value); // clamps to 0..127, re-spells with naturals and sharps
    int Channel() const { return m_channel; }
    void setChannel(int channel); // clamps to 0..15
    int Volume() const { return m_volume; }
    void setVolume(int volume); // clamps to 0..127

    // "C sharp", "B double flat" in the current language; the octave is never named.
    QString Name() const;
    // "C #", "E bb": the letter and a sign that is the same in both languages.
    QString ShortName() const;

    // Sets the five fields at once with the setters' clamps.
    void Value(int note, int accidental, int octave, int volume = kDefaultVolume,
               int channel = kDefaultChannel);

    bool Flatten();
    bool Sharpen();

    // Moves by interval ID (2..25) up (direction >= 0) or down (direction < 0).
    // False when the ID is not transposable or the result would need a triple accidental;
    // in the latter case the note keeps the new letter with its accidental at the limit.
    bool Transpose(int id, int direction);

    // Re-spells double accidentals, E sharp, B sharp, C flat and F flat from the MIDI value.
    void SimplifySpelling();

    // Moves by whole octaves until the violated bound holds; false when min >= max
    // or the octave limit stops the move first.
    bool Range(int min, int max);

    // Five 16-bit integers: Note, Accidental, Octave, Channel, Volume. Archive errors propagate.
    void Serialize(IArchive& archive) const;
    void Deserialize(IArchive& archive);

    friend bool operator==(const CNote&, const CNote&) = default;

private:
    void recompute();

    qint16 m_note = 0;
    qint16 m_accidental = 0;
    qint16 m_octave = 5;
    qint16 m_midiVal = 60;
    qint16 m_channel = kDefaultChannel;
    qint16 m_volume = kDefaultVolume;
};
