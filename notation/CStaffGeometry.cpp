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
    int nameText;
    // Key-signature octaves: letters listed in raised go one octave above base.
    int sharpBase;
    std::array<bool, 7> sharpRaised;
    int flatBase;
    std::array<bool, 7> flatRaised;
};

constexpr std::array<bool, 7> kAllButAB{true, true, true, true, true, false, false};
constexpr std::array<bool, 7> kCDE{true, true, true, false, false, false, false};
constexpr std::array<bool, 7> kNone{};

// Indexed by clef - 1.
constexpr std::array<ClefRow, 7> kClefs{{
    {3, 4, ClefSign::G, 8, TextId::Treble, 5, kAllButAB, 5, kCDE}, // treble
    {5, 2, ClefSign::F, 4, TextId::Bass, 3, kAllButAB, 3, kCDE}, // bass
    {4, 3, ClefSign::C, 6, TextId::Alto, 4, kAllButAB, 4, kCDE}, // alto
    {2, 3, ClefSign::C, 4, TextId::Tenor, 4, kCDE, 4, kCDE},      // tenor
    {1, 4, ClefSign::C, 10, TextId::Soprano, 5, kNone, 5, kNone},   // soprano
    {6, 3, ClefSign::C, 8, TextId::MezzoSopano, 5, kNone, 5, kNone},    // mezzo-soprano
    {0, 3, ClefSign::F, 6, TextId::Baritone, 4, kNone, 4, kNone},    // baritone
}};

const ClefRow& row(int clef)
{
    return kClefs[CStaffGeometry::ClampClef(clef) - 1];
}

// Sharps stand 7 above the reference y, flats 12: their bodies then sit on the head's height.
int accidentalRise(int accidental)
{
    return accidental == -1 || accidental == -2 ? 12 : accidental == 2 ? 0 : 7;
}

// Double signs are wider and start further left so they end where the single ones do.
int accidentalShift(int accidental)
{
    return accidental == -2 ? 6 : accidental == 2 ? 2 : 0;
}

} // namespace

CStaffGeometry::CStaffGeometry(int y0, int clef) : m_y0(y0), m_clef(ClampClef(clef)) {}

int CStaffGeometry::ClampClef(int clef)
{
    return clef >= Clef::Treble && clef <= Clef::Baritone ? clef : Clef::Treble;
}

int CStaffGeometry::bottomIndex() const
{
    const ClefRow& r = row(m_clef);
    return 7 * r.bottomOctave + r.bottomLetter;
}

std::optional<int> CStaffGeometry::Step(int letter, int octave) const
{
    const int step = kMaxStep - (7 * octave + letter - bottomIndex());
    if (step < kMinStep || step > kMaxStep)
        return std::nullopt;
    return step;
}

CNote CStaffGeometry::NoteAtStep(int step) const
{
    const int index = bottomIndex() + kMaxStep - std::clamp(step, kMinStep, kMaxStep);
    CNote note;
    note.Value(index % 7, 0, index / 7);
    return note;
}

int CStaffGeometry::StepAt(int y) const
{
    const int step = static_cast<int>(std::floor((y - m_y0 + 2) / 4.0));
    return std::clamp(step, kMinStep, kMaxStep);
}

int CStaffGeometry::ReferenceY(int step) const
{
    if (step == -3)
        return m_y0 - 15;
    if (step == -4)
        return m_y0 - 18;
    return m_y0 + 4 * step - 4;
}

int CStaffGeometry::GlyphTop(int step) const
{
    return step >= 13 ? m_y0 + 48 : ReferenceY(step);
}

QRect CStaffGeometry::HeadRect(int step, int x) const
{
    return QRect(x, HeadCentreY(step) - kHeadHeight / 2, kHeadWidth, kHeadHeight);
}

QList<int> CStaffGeometry::LedgerLineYs(int step) const
{
    QList<int> rows;
    for (int s = step + (step & 1); s <= 0; s += 2)
        rows.append(m_y0 + 4 * s);
    for (int s = 12; s <= step; s += 2)
        rows.append(m_y0 + 4 * s);
    return rows;
}

QSize CStaffGeometry::AccidentalSize(int accidental)
{
    switch (accidental) {
    case -2:
        return {13, 22};
    case -1:
        return {7, 22};
    case 1:
        return {6, 23};
    case 2:
        return {8, 8};
    default:
        return {5, 22};
    }
}

std::optional<AccidentalMark> CStaffGeometry::AccidentalAt(int accidental, int step, int x,
                                                           int altOffset) const
{
    if (step < kMinStep || step > kMaxStep || accidental < -2 || accidental > 2)
        return std::nullopt;
    const QPoint topLeft(x - altOffset - accidentalShift(accidental),
                         ReferenceY(step) - accidentalRise(accidental));
    return AccidentalMark{accidental, step, topLeft};
}

std::optional<AccidentalMark> CStaffGeometry::AccidentalFor(const CNote& note, int x,
                                                            int drawAccidental, int altOffset) const
{
    const std::optional<int> step = Step(note);
    if (!step || drawAccidental == 0 || (note.Accidental() == 0 && drawAccidental != 2))
        return std::nullopt;
    return AccidentalAt(note.Accidental(), *step, x, altOffset);
}

int CStaffGeometry::KeySignatureOctave(int letter, int kind) const
{
    const ClefRow& r = row(m_clef);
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
    for (int letter : letters) {
        const std::optional<int> step = Step(letter, KeySignatureOctave(letter, kind));
        if (step) {
            if (auto mark = AccidentalAt(kind, *step, layout.nextX, altOffset))
                layout.marks.append(*mark);
        }
        layout.nextX += altOffset;
    }
    return layout;
}

KeySignatureLayout CStaffGeometry::CustomKeySignature(CNote& note, int x, int altOffset) const
{
    const int kind = note.Accidental();
    if (kind != 1 && kind != -1)
        return {{}, x};
    note.setOctave(KeySignatureOctave(note.Note(), kind));
    KeySignatureLayout layout{{}, x + (kind == 1 ? 11 : 10)};
    if (const std::optional<int> step = Step(note)) {
        if (auto mark = AccidentalAt(kind, *step, x, altOffset))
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
