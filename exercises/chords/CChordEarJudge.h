#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

class CChord;

// How chord ear training takes the chord's notes: each note entered becomes known, by its exact
// key from a keyboard or by its pitch class from the staff (the lowest note is not looked for
// there); the answer is right once every note is known. A named chord is judged by type and
// inversion, an augmented triad or a diminished seventh being right in any inversion.
class CChordEarJudge {
public:
    static constexpr int kMaxNotes = 7;

    enum class Outcome {
        // A note became known; others are still missing.
        Recognised,
        Right,
        Wrong,
    };

    // A new question; the lowest note is known when the reference is given.
    void NewQuestion(const QList<int>& midiVals, bool reference);
    static bool NamedRight(const CChord& chord, int answeredId, int answeredInversion);

    // A key of the on-screen keyboard: the first unknown note of that exact key.
    Outcome KeyboardNote(int midiVal);
    // A note from the staff or the computer keyboard: the first unknown note 2..last of its
    // pitch class.
    Outcome StaffNote(int midiVal);
    // Keys read from a MIDI keyboard; values of 0 or less are none, and a key that is no chord
    // note makes the batch wrong. Without any note recognised, nothing happens (nullopt).
    std::optional<Outcome> MIDIKeys(const QList<qint32>& keys);

    void MarkAllKnown();
    bool Known(int index) const { return m_known.value(index); }
    bool AllKnown() const;
    QList<bool> KnownFlags() const { return m_known; }
    // The keys of the known notes, in chord order.
    QList<int> KnownKeys() const;

private:
    Outcome recognise(int index);

    QList<int> m_notes;
    QList<bool> m_known;
};
