#pragma once

#include "theory/CNote.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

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

// The engraved signs the staff uses.
enum class MusicGlyph {
    GClef,
    FClef,
    CClef,
    WholeHead,
    Sharp,
    Flat,
    Natural,
    DoubleSharp,
    DoubleFlat
};

// One accidental sign placed on the staff: the glyph's origin (on its note's height) and its box,
// in picture units.
struct AccidentalMark {
    int accidental = 0;
    int step = 0;
    QPointF origin;
    QRectF box;
    friend bool operator==(const AccidentalMark&, const AccidentalMark&) = default;
};

struct KeySignatureLayout {
    QList<AccidentalMark> marks;
    int nextX = 0;
};

// Where everything lies on a five-line staff with offset y0 in one clef, in picture units of
// 8 to the staff space (y grows downward); a staff view scales these to its size. Step s runs
// from -4 (third ledger line above) to 16 (third below); s = 0 is the first ledger line above,
// even steps are lines and the head centre of step s is at y0 + 4s. Glyph boxes are those of the
// engraving font, so every placement here holds for the drawn signs.
class CStaffGeometry {
public:
    static constexpr int kSpace = 8;
    static constexpr int kMinStep = -4;
    static constexpr int kMaxStep = 16;
    static constexpr int kDefaultAltOffset = 11;
    static constexpr int kClefX = 4;
    // Ledger lines reach this far beyond each side of the head.
    static constexpr double kLedgerOverhang = 0.3 * kSpace;
    // Room between an accidental and the head (or the next sign) it stands before.
    static constexpr double kAccidentalGap = 0.2 * kSpace;
    static constexpr double kStaffLineThickness = 0.1 * kSpace;
    static constexpr double kLedgerThickness = 0.16 * kSpace;

    explicit CStaffGeometry(int y0 = 22, int clef = Clef::Treble);

    int y0() const { return m_y0; }
    int clef() const { return m_clef; }

    // Row of staff line 1..5, top to bottom.
    int StaffLineY(int line) const { return m_y0 + kSpace * line; }

    // Step of a letter and octave in this clef; none outside -4..16. The accidental never moves it.
    std::optional<int> Step(int letter, int octave) const;
    std::optional<int> Step(const CNote& note) const { return Step(note.Note(), note.Octave()); }
    // The natural note of a step (clamped to -4..16), volume 60, channel 0.
    CNote NoteAtStep(int step) const;

    // Height to step: each step owns y0 + 4s - 2 <= y < y0 + 4s + 2, the ends own everything
    // beyond.
    int StepAt(int y) const;
    CNote Note(int y) const { return NoteAtStep(StepAt(y)); }

    int HeadCentreY(int step) const { return m_y0 + kSpace / 2 * step; }
    // The whole-note head's box for a note whose left edge is x.
    QRectF HeadRect(int step, int x) const;
    // Rows of the ledger lines a note at this step needs, top to bottom.
    QList<int> LedgerLineYs(int step) const;
    // The ledger line at row for a head whose left edge is x.
    static QRectF LedgerRect(int row, int x);

    // The sign drawn before a note: mode 0 none, 1 all but naturals, 2 naturals too.
    std::optional<AccidentalMark> AccidentalFor(const CNote& note, int x, int drawAccidental) const;
    // An accidental at step ending a small gap left of x, where the head of its note starts (and
    // of its ledger lines, when it has some).
    std::optional<AccidentalMark> AccidentalAt(int accidental, int step, int x) const;

    // Octave of a key-signature accidental: kind 1 sharps, -1 flats.
    int KeySignatureOctave(int letter, int kind) const;
    // Each sign stands as before a note at x, x moving on by altOffset. Letters are the
    // signature's letters in order (1-based lists flattened to 0-based here).
    KeySignatureLayout KeySignature(int kind, const QList<int>& letters, int x,
                                    int altOffset = kDefaultAltOffset) const;
    // Places one user-entered accidental; moves the note into the signature's octave.
    KeySignatureLayout CustomKeySignature(CNote& note, int x) const;

    // The clef sign's origin (on the line it marks) and box with its left edge at x.
    QPointF ClefOrigin(int x = kClefX) const;
    QRectF ClefBox(int x = kClefX) const;

    // Widget pixels per picture unit for a picture designed at design shown in available: the
    // largest that fits, lowered so a staff space is a whole number of device pixels.
    static double ScaleToFit(QSizeF available, QSizeF design, double pixelRatio);
    // Staff space in device pixels at that scale.
    static double DeviceSpace(double scale, double pixelRatio)
    {
        return kSpace * scale * pixelRatio;
    }

    // A glyph's box around its origin, in picture units.
    static QRectF GlyphBox(MusicGlyph glyph);
    static MusicGlyph AccidentalGlyph(int accidental);
    static MusicGlyph ClefGlyph(int clef);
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
