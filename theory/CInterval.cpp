#include "theory/CInterval.h"

#include "text/TextTable.h"
#include "theory/IntervalTable.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kC = 0, kE = 2, kF = 3, kB = 6;

// Uncommon types and the common type that sounds the same.
constexpr std::array<std::array<int, 2>, 9> kCommonEquivalents{
    {{4, 5}, {7, 9}, {8, 3}, {11, 6}, {13, 16}, {17, 19}, {20, 15}, {21, 22}, {23, 18}}};

int commonEquivalent(int id)
{
    for (const auto& [uncommon, common] : kCommonEquivalents) {
        if (uncommon == id)
            return common;
    }
    return id;
}

int findId(int steps, int semitones)
{
    for (const IntervalRow& row : kIntervalRows) {
        if (row.steps == steps && row.semitones == semitones)
            return row.id;
    }
    // A minor ninth reduces only to 13 semitones.
    return steps == 1 && semitones == 13 ? 2 : CInterval::kUnknown;
}

// Same pitch on a neighbouring letter, e.g. C sharp <-> D flat.
void respellOnLetter(CNote& note, int letterStep, int accidental)
{
    int letter = note.Note() + letterStep;
    if (letter > 6) {
        letter -= 7;
        note.setOctave(note.Octave() + 1);
    } else if (letter < 0) {
        letter += 7;
        note.setOctave(note.Octave() - 1);
    }
    note.setNote(letter);
    note.setAccidental(accidental);
}

// C flat, F flat, B sharp and E sharp only rename a neighbouring natural.
bool respellAsNatural(CNote& note)
{
    const int letter = note.Note();
    const int accidental = note.Accidental();
    const int octave = note.Octave();
    if (letter == kC && accidental == -1)
        note.Value(kB, 0, octave - 1);
    else if (letter == kF && accidental == -1)
        note.Value(kE, 0, octave);
    else if (letter == kB && accidental == 1)
        note.Value(kC, 0, octave + 1);
    else if (letter == kE && accidental == 1)
        note.Value(kF, 0, octave);
    else
        return false;
    return true;
}

} // namespace

CInterval::CInterval() : m_note1(std::make_shared<CNote>()), m_note2(std::make_shared<CNote>()) {}

CInterval::CInterval(std::shared_ptr<CNote> note1, std::shared_ptr<CNote> note2) : CInterval()
{
    setNote1(std::move(note1));
    setNote2(std::move(note2));
}

void CInterval::setNote1(std::shared_ptr<CNote> note)
{
    if (note)
        m_note1 = std::move(note);
}

void CInterval::setNote2(std::shared_ptr<CNote> note)
{
    if (note)
        m_note2 = std::move(note);
}

int CInterval::ID() const
{
    const int m1 = m_note1->MIDIVal();
    int m2 = m_note2->MIDIVal();
    const int l1 = m_note1->Note();
    const int l2 = m_note2->Note();
    int steps = 0;
    if (m1 < m2) {
        steps = l2 - l1;
        while (m2 - m1 > 13)
            m2 -= 12;
    } else if (m1 > m2) {
        steps = l1 - l2;
        while (m1 - m2 > 13)
            m2 += 12;
    } else {
        // Same pitch: count letters with their octaves so E sharp-F reads like F-E sharp.
        steps = std::abs((7 * m_note2->Octave() + l2) - (7 * m_note1->Octave() + l1));
    }
    const int c = std::abs(m2 - m1);
    if (steps == 0 && c > 1)
        steps = 7;
    if (steps < 0)
        steps += 7;
    return findId(steps, c);
}

QString CInterval::Name(int id) const
{
    if (id == kUnknown)
        id = ID();
    const IntervalRow* row = FindIntervalRow(id);
    if (!row)
        return LoadText(kUnknownIntervalText);
    QString name = LoadText(row->nameText);
    if (row->compoundText != 0 && Semitones() > 12)
        name += QStringLiteral(" (") + LoadText(row->compoundText) + u')';
    return name;
}

int CInterval::Direction() const
{
    return m_note2->MIDIVal() >= m_note1->MIDIVal() ? 1 : -1;
}

int CInterval::Semitones() const
{
    return std::abs(m_note2->MIDIVal() - m_note1->MIDIVal());
}

int CInterval::Octaves() const
{
    return Semitones() / 12;
}

bool CInterval::Value(int id, int direction)
{
    const CNote& n1 = *m_note1;
    m_note2->Value(n1.Note(), n1.Accidental(), n1.Octave(), n1.Volume(), n1.Channel());
    m_valid = m_note2->Transpose(id, direction);
    return m_valid;
}

void CInterval::Invert()
{
    std::swap(m_note1, m_note2);
    m_note2->setOctave(m_note2->Octave() + 1);
}

void CInterval::SimplifySpelling()
{
    const int id = ID();
    const int direction = Direction();
    CNote& n1 = *m_note1;
    // An unrecognised pair cannot be rebuilt from its ID: rebuilding would collapse Note2 onto
    // Note1, so only Note1 is re-spelled (same pitch) and Note2 stays as it was.
    const auto rebuild = [&](int withId) {
        if (withId != kUnknown)
            Value(withId, direction);
    };

    if (respellAsNatural(n1))
        rebuild(id);

    // Double accidentals on either side move Note1 to a spelling that avoids them.
    if (std::abs(n1.Accidental()) == 2) {
        n1.setMIDIVal(n1.MIDIVal());
        rebuild(id);
    } else if (m_note2->Accidental() == 2 && n1.Accidental() == 1) {
        respellOnLetter(n1, 1, -1);
        rebuild(id);
    } else if (m_note2->Accidental() == -2 && n1.Accidental() == -1) {
        respellOnLetter(n1, -1, 1);
        rebuild(id);
    }

    const int common = commonEquivalent(id);
    if (common != id)
        Value(common, direction);
}

bool CInterval::Range(int min, int max)
{
    if (min >= max)
        return false;
    m_rangeReentry = false;
    const bool fits = rangeEvaluate(min, max);
    m_rangeReentry = false;
    return fits;
}

bool CInterval::rangeEvaluate(int min, int max)
{
    // On equal pitches Note2 counts as the lower one.
    const bool note2Low = m_note2->MIDIVal() <= m_note1->MIDIVal();
    CNote& low = note2Low ? *m_note2 : *m_note1;
    CNote& high = note2Low ? *m_note1 : *m_note2;
    const bool below = low.MIDIVal() < min;
    const bool above = high.MIDIVal() > max;
    if (!below && !above)
        return true;

    const bool wide = high.MIDIVal() - low.MIDIVal() >= 13;
    // Octave moves keep the spelling; a pair held in one shared note moves once.
    const auto shiftBoth = [&](int octaves) {
        low.setOctave(low.Octave() + octaves);
        if (&high != &low)
            high.setOctave(high.Octave() + octaves);
    };
    if (below && above) {
        if (!wide)
            return false;
        high.setMIDIVal(high.MIDIVal() - 12);
    } else if (below) {
        if (wide)
            low.setMIDIVal(low.MIDIVal() + 12);
        else
            shiftBoth(1);
    } else {
        if (wide)
            high.setMIDIVal(high.MIDIVal() - 12);
        else
            shiftBoth(-1);
    }

    // One more look; a pair that still does not fit gets its second correction and gives up.
    if (m_rangeReentry)
        return false;
    m_rangeReentry = true;
    return rangeEvaluate(min, max);
}
