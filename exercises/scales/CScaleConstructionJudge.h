#pragma once

#include "theory/CScale.h"

#include <QList>

class CNote;

// The scale construction's question: the first note given, the others written one by one.
// Where each note stands on the staff and whether it shows its sign are worked out here too.
class CScaleConstructionJudge {
public:
    static constexpr int kFirstX = 58;
    static constexpr int kStepX = 28;
    static constexpr int kAccidentalRoom = 4;

    enum class Outcome {
        Ignored,  // the note names a position already written or none left: only drawn
        Right,    // a position is written
        Complete, // the last position is written
        Wrong,
    };

    void setScale(const CScale& scale);
    const CScale& Scale() const { return m_scale; }

    // Judges an entered note against the first position not yet written. Typed notes are
    // taken in any octave; clicked ones must stand in the expected octave, or in that of a
    // later position with the same letter and sign. Whole tones, chromatic and diminished
    // scales take any spelling of the pitch in any octave.
    Outcome Enter(const CNote& note, bool typed);
    // The position (1-based) the next right note fills, 0 when every note is written.
    int Expected() const;
    bool Written(int position) const;
    bool Complete() const { return Expected() == 0; }
    // Writes every note, as telling does.
    void WriteAll();

    // x of each note (1-based) and how its sign is drawn (0 none, 1 the sign, 2 also a natural).
    int X(int position) const;
    int SignMode(int position) const;

    // Scales judged by their pitches only.
    static bool PitchOnly(int id);

private:
    bool forcedSign(int position) const;

    CScale m_scale;
    QList<bool> m_written;
    QList<int> m_x;
};
