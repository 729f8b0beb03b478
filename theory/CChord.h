#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QString>

#include <memory>

// A chord of one of 38 types (see CChordTable.h) built on a spelled root.
// Notes are held by shared reference: after building they lie in root position (root, third,
// fifth, seventh, ninth, eleventh, thirteenth, leaving out what the type lacks); after an
// inversion, in ascending pitch. A copied chord shares its notes with the original.
// Inversions: 1 root position, 2 first, 3 second, 4 third, 5 fourth.
class CChord {
public:
    static constexpr int kTypes = 38;

    // C major on C of octave 5 (MIDI 60), root position.
    CChord();

    int ID() const { return m_id; }
    int Inversion() const { return m_inversion; }
    // Ignored for types above 20 and for numbers outside 1..5; an inverted chord is first
    // rebuilt in root position from its root, which an inversion has moved up.
    void setInversion(int inversion);
    int Types() const { return kTypes; }

    int Notes() const { return static_cast<int>(m_notes.size()); }
    // 1-based; an index <= 0 gives the first note, one past the count the last; null when empty.
    std::shared_ptr<CNote> Note(int index) const;
    // The root object, wherever an inversion has put it.
    const std::shared_ptr<CNote>& Root() const { return m_root; }

    // Builds type id on the root letter/accidental/octave, then inverts. False when a note would
    // need a triple accidental: the notes built so far stay, ID keeps its old value, and the
    // inversion still applies to them. An id outside 1..38 changes nothing and gives false.
    bool Value(int id, int note, int accidental, int octave, int inversion = 1);

    // Type name in the current language; -1 names this chord's type; empty outside 1..38.
    QString Name(int id = -1) const;
    // The same for callers without a chord at hand.
    static QString TypeName(int id);
    // Root name and type name in lower case, e.g. "c sharp dominant seventh".
    QString LongName() const;
    // "Root position", "First", ...; -1 names this chord's inversion; empty outside 1..5.
    QString InversionName(int inversion = -1) const;

    // Rebuilds on a plainer spelling of the lowest note (taken as the new root).
    void SimplifySpelling();
    // Moves the chord by octaves (then by semitones if still too wide) towards min..max;
    // false only when min >= max.
    bool Range(int min, int max);

private:
    bool build(int id);
    bool addInterval(int interval, bool octaveAbove);
    bool alterAt(int position, int direction);
    void removeAt(int position);
    void invert(int inversion);
    bool rebuildOn(const CNote& root);
    bool rebuildOnMidi(int midi);
    int lowestMidi() const;
    int highestMidi() const;
    bool anyAtOctave(int octave) const;
    void shiftOctaves(int direction);

    QList<std::shared_ptr<CNote>> m_notes;
    std::shared_ptr<CNote> m_root;
    qint16 m_id = 1;
    qint16 m_inversion = 1;
};
