#pragma once

#include "theory/CNote.h"

#include <QString>

#include <memory>

// A pair of notes shared with the caller, and what the exercises ask about it.
// Interval IDs run 1..26 (see IntervalTable.h); -1 means no type was recognised.
// A copied interval shares its notes; copy the notes themselves for an independent pair.
class CInterval {
public:
    static constexpr int kTypes = 26;
    static constexpr int kUnknown = -1;

    // Two new notes, both MIDI 60.
    CInterval();
    CInterval(std::shared_ptr<CNote> note1, std::shared_ptr<CNote> note2);

    // The stored objects themselves, never copies; a null pointer is ignored.
    const std::shared_ptr<CNote>& Note1() const { return m_note1; }
    void setNote1(std::shared_ptr<CNote> note);
    const std::shared_ptr<CNote>& Note2() const { return m_note2; }
    void setNote2(std::shared_ptr<CNote> note);

    bool Valid() const { return m_valid; }
    // Compound intervals get the ID of their simple form, whatever the direction.
    int ID() const;
    // Name of the given ID (own ID for -1); notes more than an octave apart add the
    // compound name in parentheses where the type has one.
    QString Name(int id = kUnknown) const;
    int Direction() const; // 1 when Note2 is at or above Note1, else -1
    int Semitones() const;
    int Octaves() const;
    int Types() const { return kTypes; }

    // Builds Note2 from Note1; false when the ID cannot be built or needs a triple accidental.
    bool Value(int id, int direction);
    // Swaps the notes and raises the new Note2 one octave.
    void Invert();
    // Replaces awkward note spellings and uncommon interval types by plain equivalents.
    void SimplifySpelling();
    // Moves the pair towards min..max with at most two corrections; true when it fits.
    bool Range(int min, int max);

private:
    bool rangeEvaluate(int min, int max);

    std::shared_ptr<CNote> m_note1;
    std::shared_ptr<CNote> m_note2;
    bool m_valid = true;
    bool m_rangeReentry = false;
};
