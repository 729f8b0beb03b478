#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QString>

#include <memory>

// A scale of one of 25 types built on a tonic, with the key signature that belongs to it.
// Also serves as a major or minor key where only the tonic and the signature matter.
// Scale IDs: 1 Major, 2 Minor Natural, 3 Minor Harmonic, 4 Minor Melodic, 5 Whole Tones,
// 6 Ionian, 7 Dorian, 8 Phrygian, 9 Lydian, 10 Mixolydian, 11 Aeolian, 12 Locrian,
// 13..20 Gregorian Modes I..VIII, 21 Pentatonic Major, 22 Pentatonic Minor, 23 Chromatic,
// 24 Diminished (W-H), 25 Diminished (H-W).
// Note(i), Sharp(i) and Flat(i) are one-based. A copied scale shares its notes.
class CScale {
public:
    static constexpr int kTypes = 25;

    // C major on C of octave 4 (MIDI 48), ID 0.
    CScale();

    int ID() const { return m_id; }
    int Types() const { return kTypes; }

    int Notes() const { return static_cast<int>(m_notes.size()); }
    // Index <= 0 gives the first note, above the count the last; null on an empty scale.
    std::shared_ptr<CNote> Note(int index) const;

    // Sets ID to id even when the build fails. False for ids outside 1..25 (nothing else
    // changes) and for keys beyond seven sharps or flats: a failing major or minor base
    // empties the notes, a failing mode keeps them.
    bool Value(int id, int note, int accidental, int octave);

    // 1 sharps, -1 flats, 0 none or no key signature at all.
    int KeySignature() const;
    int Sharps() const { return static_cast<int>(m_sharps.size()); }
    int Flats() const { return static_cast<int>(m_flats.size()); }
    // Letters 0..6 (C..B) in signature order (F C G D A E B / B E A D G C F); -1 outside.
    int Sharp(int i) const;
    int Flat(int i) const;

    // Type name of id, or of this scale's own type for -1; empty for any other id.
    QString Name(int id = -1) const;
    // Type name of id 1..25 in the current language; empty for any other id.
    static QString TypeName(int id);
    // "D Dorian": the first note's name and the type name; empty without notes.
    QString LongName() const;
    // "A Minor" for every minor type, "C Major" for type 1, otherwise as LongName.
    QString KeyName() const;

    // Moves every note by whole octaves until the lowest is >= min or, failing that bound
    // not at all, the highest is <= max. Stops at octave 0 or 10. False only when min >= max.
    bool Range(int min, int max);

private:
    using NoteList = QList<std::shared_ptr<CNote>>;

    bool build(int id, const CNote& tonic);
    bool computeKey(const CNote& keyNote);
    bool octaveShiftAllowed(int direction) const;
    void shiftOctaves(int direction);
    int lowestMidi() const;
    int highestMidi() const;

    NoteList m_notes;
    QList<int> m_sharps;
    QList<int> m_flats;
    int m_id = 0;
    int m_shape = 1; // 2 for scales that come back down; only the builders set it
    bool m_keySigned = true;
};
