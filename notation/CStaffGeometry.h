#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// Clef numbers as exchanged with options and score descriptions.
namespace Clef {
constexpr int Treble = 1;
constexpr int Bass = 2;
constexpr int Alto = 3;
constexpr int Tenor = 4;
constexpr int Soprano = 5;
constexpr int MezzoSoprano = 6;
constexpr int Baritone = 7;
} // namespace Clef

enum class ClefSign { G, F, C };

// One accidental sign placed on the staff: its box's top-left corner in picture pixels.
struct AccidentalMark {
    int accidental = 0;
    int step = 0;
    QPoint topLeft;
    friend bool operator==(const AccidentalMark&, const AccidentalMark&) = default;
};

struct KeySignatureLayout {
    QList<AccidentalMark> marks;
    int nextX = 0;
};

// Where everything lies on a five-line staff with offset y0 in one clef, in picture pixels
// (y grows downward). Step s runs from -4 (third ledger line above) to 16 (third below);
// s = 0 is the first ledger line above, even steps are lines and the head centre of step s is
// at y0 + 4s. Pixel row Y of a line covers Y..Y+1, so painters centre ink on Y + 0.5.
class CStaffGeometry {
public:
    static constexpr int kMinStep = -4;
    static constexpr int kMaxStep = 16;
    static constexpr int kHeadWidth = 13;
    static constexpr int kHeadHeight = 8;
    static constexpr int kLedgerOverhang = 3;
    static constexpr int kLedgerWidth = kHeadWidth + 2 * kLedgerOverhang;
    static constexpr int kDefaultAltOffset = 11;

    explicit CStaffGeometry(int y0 = 22, int clef = Clef::Treble);

    int y0() const { return m_y0; }
    int clef() const { return m_clef; }

    // Row of staff line 1..5, top to bottom.
    int StaffLineY(int line) const { return m_y0 + 8 * line; }

    // Step of a letter and octave in this clef; none outside -4..16. The accidental never moves it.
    std::optional<int> Step(int letter, int octave) const;
    std::optional<int> Step(const CNote& note) const { return Step(note.Note(), note.Octave()); }
    // The natural note of a step (clamped to -4..16), volume 60, channel 0.
    CNote NoteAtStep(int step) const;

    // Height to step: each step owns y0 + 4s - 2 <= y < y0 + 4s + 2, the ends own everything
    // beyond.
    int StepAt(int y) const;
    CNote Note(int y) const { return NoteAtStep(StepAt(y)); }

    int HeadCentreY(int step) const { return m_y0 + 4 * step; }
    // Top of the note head box, the y that accidentals are placed from.
    int ReferenceY(int step) const;
    // Top of the whole glyph: heads with ledger lines above them hang from the first line below.
    int GlyphTop(int step) const;
    // The head's box for a note whose left edge is x; ledger notes keep their heads aligned.
    QRect HeadRect(int step, int x) const;
    // Rows of the ledger lines a note at this step needs, top to bottom.
    QList<int> LedgerLineYs(int step) const;
    static int LedgerLeft(int x) { return x - kLedgerOverhang; }

    // The sign drawn before a note: mode 0 none, 1 all but naturals, 2 naturals too.
    std::optional<AccidentalMark> AccidentalFor(const CNote& note, int x, int drawAccidental,
                                                int altOffset = kDefaultAltOffset) const;
    // Sharp, flat or double flat at step placed as a note at x would carry it.
    std::optional<AccidentalMark> AccidentalAt(int accidental, int step, int x,
                                               int altOffset = kDefaultAltOffset) const;
    static QSize AccidentalSize(int accidental);

    // Octave of a key-signature accidental: kind 1 sharps, -1 flats.
    int KeySignatureOctave(int letter, int kind) const;
    // Letters are the signature's letters in order (1-based lists flattened to 0-based here).
    KeySignatureLayout KeySignature(int kind, const QList<int>& letters, int x,
                                    int altOffset = kDefaultAltOffset) const;
    // Places one user-entered accidental; moves the note into the signature's octave.
    KeySignatureLayout CustomKeySignature(CNote& note, int x,
                                          int altOffset = kDefaultAltOffset) const;

    static ClefSign Sign(int clef);
    // The step of the line the clef sign marks (G, F or C line).
    static int SignStep(int clef);
    static int NameTextId(int clef);
    static int ClampClef(int clef);

private:
    // Seven times the octave plus the letter, for the note at step 16.
    int bottomIndex() const;

    int m_y0;
    int m_clef;
};
