/*
 * Maps notes to steps, steps to picture heights and heights back to notes for one clef, using a
 * per-clef table of bottom note, clef sign and key-signature octaves. Glyph boxes come from font
 * boxes in points, flipped to y-down and scaled to picture units. AccidentalAt places one sign
 * before a head. AccidentalFor, KeySignature and CustomKeySignature build on it and on Step.
 * ScaleToFit picks a widget scale that keeps a staff space a whole number of device pixels.
 */
#include "notation/CStaffGeometry.h"
#include "text/TextIds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

struct ClefRow {
    int bottomLetter; // the note at step 16
    int bottomOctave;
    ClefSign sign;
    int signStep;
    // Text id of the clef's name, returned by NameTextId.
    int nameText;
    // Key-signature octaves: letters listed in raised go one octave above base.
    int sharpBase;
    // One flag per letter 0..6; a set flag puts that letter's sign one octave above sharpBase.
    std::array<bool, 7> sharpRaised;
    int flatBase;
    std::array<bool, 7> flatRaised;
};

// kAllButAB raises letters 0..4, kCDE letters 0..2 and kNone none.
constexpr std::array<bool, 7> kAllButAB{true, true, true, true, true, false, false};
constexpr std::array<bool, 7> kCDE{true, true, true, false, false, false, false};
constexpr std::array<bool, 7> kNone{};

// Indexed by clef - 1.
constexpr std::array<ClefRow, 7> kClefs{{
    {3, 4, ClefSign::G, 8, TextId::Treble, 5, kAllButAB, 5, kCDE},   // treble
    {5, 2, ClefSign::F, 4, TextId::Bass, 3, kAllButAB, 3, kCDE},     // bass
    {4, 3, ClefSign::C, 6, TextId::Alto, 4, kAllButAB, 4, kCDE},     // alto
    {2, 3, ClefSign::C, 4, TextId::Tenor, 4, kCDE, 4, kCDE},         // tenor
    {1, 4, ClefSign::C, 10, TextId::Soprano, 5, kNone, 5, kNone},    // soprano
    {6, 3, ClefSign::C, 8, TextId::MezzoSopano, 5, kNone, 5, kNone}, // mezzo-soprano
    {0, 3, ClefSign::F, 6, TextId::Baritone, 4, kNone, 4, kNone},    // baritone
}};

const ClefRow& row(int clef)
{
    // ClampClef makes any int a valid row, and an unknown clef reads as treble.
    return kClefs[CStaffGeometry::ClampClef(clef) - 1];
}

// Ink boxes of Emmentaler's signs at 20 points, where a staff space is 5 points: left, bottom,
// right, top with y growing upward around the glyph's origin, measured from the outlines.
struct FontBox {
    double left, bottom, right, top;
};

// 8 picture units over 5 points gives 1.6 units per point.
constexpr double kPicturePerPoint = CStaffGeometry::kSpace / 5.0;

FontBox fontBox(MusicGlyph glyph)
{
    switch (glyph) {
    case MusicGlyph::GClef:
        return {0.04, -12.70, 12.90, 23.90};
    case MusicGlyph::FClef:
        return {-0.26, -10.26, 13.18, 5.26};
    case MusicGlyph::CClef:
        return {0, -10.0, 13.60, 10.0};
    case MusicGlyph::WholeHead:
        return {0, -2.72, 9.82, 2.72};
    case MusicGlyph::Sharp:
        return {0, -7.5, 5.5, 7.5};
    case MusicGlyph::Flat:
        return {-0.54, -3.26, 4.0, 9.30};
    case MusicGlyph::Natural:
        return {-0.14, -7.64, 3.48, 7.64};
    case MusicGlyph::DoubleSharp:
        return {-0.20, -2.70, 5.20, 2.70};
    case MusicGlyph::DoubleFlat:
        return {-0.54, -3.26, 7.24, 9.30};
    }
    // A value outside the enum gets an empty box.
    return {};
}

} // namespace

// The clef is clamped here, so m_clef is always 1..7.
CStaffGeometry::CStaffGeometry(int y0, int clef) : m_y0(y0), m_clef(ClampClef(clef)) {}

int CStaffGeometry::ClampClef(int clef)
{
    return clef >= Clef::Treble && clef <= Clef::Baritone ? clef : Clef::Treble;
}

int CStaffGeometry::bottomIndex() const
{
    const ClefRow& r = row(m_clef);
    // Treble gives 7 * 4 + 3 = 31.
    return 7 * r.bottomOctave + r.bottomLetter;
}

std::optional<int> CStaffGeometry::Step(int letter, int octave) const
{
    // Each letter up is one step up the page. In treble, letter 4 of octave 5 gives 16 - (39 - 31)
    // = 8.
    const int step = kMaxStep - (7 * octave + letter - bottomIndex());
    if (step < kMinStep || step > kMaxStep)
        return std::nullopt;
    return step;
}

CNote CStaffGeometry::NoteAtStep(int step) const
{
    // Out-of-range steps are clamped first. Treble step 8 gives index 39, which is letter 4 of
    // octave 5.
    const int index = bottomIndex() + kMaxStep - std::clamp(step, kMinStep, kMaxStep);
    CNote note;
    note.Value(index % 7, 0, index / 7);
    return note;
}

int CStaffGeometry::StepAt(int y) const
{
    // The +2 centres each step's band on its head. With y0 = 22, y = 29 gives floor(9 / 4) = 2,
    // and y = 27 gives floor(7 / 4) = 1.
    const int step = static_cast<int>(std::floor((y - m_y0 + 2) / 4.0));
    return std::clamp(step, kMinStep, kMaxStep);
}

QRectF CStaffGeometry::HeadRect(int step, int x) const
{
    return GlyphBox(MusicGlyph::WholeHead).translated(x, HeadCentreY(step));
}

QList<int> CStaffGeometry::LedgerLineYs(int step) const
{
    QList<int> rows;
    // Staff lines are steps 2..10, so ledger lines are the even steps at 0 and above it and at 12
    // and below it. An odd step rounds to the even line below it; step -3 starts at -2 and gets
    // rows for -2 and 0.
    for (int s = step + (step & 1); s <= 0; s += 2)
        rows.append(HeadCentreY(s));
    // Step 14 gets rows for 12 and 14, and step 5 gets none from either loop.
    for (int s = 12; s <= step; s += 2)
        rows.append(HeadCentreY(s));
    return rows;
}

QRectF CStaffGeometry::LedgerRect(int row, int x)
{
    // The ledger is the head's width plus one overhang on each side, centred on row.
    const double width = GlyphBox(MusicGlyph::WholeHead).width() + 2 * kLedgerOverhang;
    return QRectF(x - kLedgerOverhang, row - kLedgerThickness / 2, width, kLedgerThickness);
}

double CStaffGeometry::ScaleToFit(QSizeF available, QSizeF design, double pixelRatio)
{
    // An empty design or a non-positive ratio leaves the scale at 1.
    if (design.isEmpty() || pixelRatio <= 0)
        return 1.0;
    const double fit =
        std::min(available.width() / design.width(), available.height() / design.height());
    // With ratio 2, a staff space is 16 device pixels at scale 1. A fit of 1.3 gives floor(20.8) =
    // 20, so the scale is 20 / 16 = 1.25.
    const double perSpace = kSpace * pixelRatio;
    // Never below one device pixel per staff space, however small the widget.
    return std::max(std::floor(fit * perSpace), 1.0) / perSpace;
}

QRectF CStaffGeometry::GlyphBox(MusicGlyph glyph)
{
    const FontBox b = fontBox(glyph);
    // Font y grows upward, so top and bottom are negated to become picture y, which grows
    // downward.
    return QRectF(QPointF(b.left, -b.top) * kPicturePerPoint,
                  QPointF(b.right, -b.bottom) * kPicturePerPoint);
}

MusicGlyph CStaffGeometry::AccidentalGlyph(int accidental)
{
    switch (accidental) {
    case -2:
        return MusicGlyph::DoubleFlat;
    case -1:
        return MusicGlyph::Flat;
    case 1:
        return MusicGlyph::Sharp;
    case 2:
        return MusicGlyph::DoubleSharp;
    // Any accidental outside ±1 and ±2, 0 included, draws the natural.
    default:
        return MusicGlyph::Natural;
    }
}

MusicGlyph CStaffGeometry::ClefGlyph(int clef)
{
    switch (Sign(clef)) {
    case ClefSign::G:
        return MusicGlyph::GClef;
    case ClefSign::F:
        return MusicGlyph::FClef;
    case ClefSign::C:
        break;
    }
    // C signs and anything else use the C clef.
    return MusicGlyph::CClef;
}

QPointF CStaffGeometry::ClefOrigin(int x) const
{
    return QPointF(x, HeadCentreY(SignStep(m_clef)));
}

QRectF CStaffGeometry::ClefBox(int x) const
{
    return GlyphBox(ClefGlyph(m_clef)).translated(ClefOrigin(x));
}

std::optional<AccidentalMark> CStaffGeometry::AccidentalAt(int accidental, int step, int x) const
{
    // Out-of-range steps or accidentals place nothing.
    if (step < kMinStep || step > kMaxStep || accidental < -2 || accidental > 2)
        return std::nullopt;
    const QRectF glyph = GlyphBox(AccidentalGlyph(accidental));
    // A note with ledger lines keeps its sign clear of them.
    const double right = LedgerLineYs(step).isEmpty() ? x - kAccidentalGap
                                                      : x - kLedgerOverhang - kAccidentalGap / 2;
    const QPointF origin(right - glyph.right(), HeadCentreY(step));
    return AccidentalMark{accidental, step, origin, glyph.translated(origin)};
}

std::optional<AccidentalMark> CStaffGeometry::AccidentalFor(const CNote& note, int x,
                                                            int drawAccidental) const
{
    const std::optional<int> step = Step(note);
    // Mode 1 skips naturals, and mode 2 draws them too. A note off the staff never gets a sign.
    if (!step || drawAccidental == 0 || (note.Accidental() == 0 && drawAccidental != 2))
        return std::nullopt;
    return AccidentalAt(note.Accidental(), *step, x);
}

int CStaffGeometry::KeySignatureOctave(int letter, int kind) const
{
    const ClefRow& r = row(m_clef);
    // Letters outside 0..6 are clamped before indexing the flags.
    const int l = std::clamp(letter, 0, 6);
    if (kind < 0)
        return r.flatBase + (r.flatRaised[l] ? 1 : 0);
    return r.sharpBase + (r.sharpRaised[l] ? 1 : 0);
}

KeySignatureLayout CStaffGeometry::KeySignature(int kind, const QList<int>& letters, int x,
                                                int altOffset) const
{
    KeySignatureLayout layout{{}, x};
    if (kind != 1 && kind != -1)
        return layout;
    // Every letter moves x on by altOffset, even one whose step falls off the staff, so the signs
    // that do fit keep their spacing.
    for (int letter : letters) {
        const std::optional<int> step = Step(letter, KeySignatureOctave(letter, kind));
        if (step) {
            if (auto mark = AccidentalAt(kind, *step, layout.nextX))
                layout.marks.append(*mark);
        }
        layout.nextX += altOffset;
    }
    return layout;
}

KeySignatureLayout CStaffGeometry::CustomKeySignature(CNote& note, int x) const
{
    const int kind = note.Accidental();
    if (kind != 1 && kind != -1)
        return {{}, x};
    // The caller's note changes octave in place.
    note.setOctave(KeySignatureOctave(note.Note(), kind));
    // Sharps advance 11 and flats 10, whether or not a sign could be placed.
    KeySignatureLayout layout{{}, x + (kind == 1 ? 11 : 10)};
    if (const std::optional<int> step = Step(note)) {
        if (auto mark = AccidentalAt(kind, *step, x))
            layout.marks.append(*mark);
    }
    return layout;
}

ClefSign CStaffGeometry::Sign(int clef)
{
    return row(clef).sign;
}

int CStaffGeometry::SignStep(int clef)
{
    return row(clef).signStep;
}

int CStaffGeometry::NameTextId(int clef)
{
    return row(clef).nameText;
}
