/*
 * Tracks which positions of a scale are written during scale construction, judges each entered
 * note against them, and lays out each note's x and sign mode for drawing. setScale must come
 * first: it resets the written flags with the first note already given and precomputes the x
 * positions that X() reads.
 */
#include "exercises/scales/CScaleConstructionJudge.h"

#include "theory/CNote.h"

namespace {

// Scale ids that get special treatment, and the three sign modes that SignMode() returns.
constexpr int kWholeTones = 5;
constexpr int kChromatic = 23;
constexpr int kDiminishedWH = 24;
constexpr int kDiminishedHW = 25;
constexpr int kHarmonicMinor = 3;
constexpr int kMelodicMinor = 4;
constexpr int kNoSign = 0;
constexpr int kSign = 1;
constexpr int kSignAndNatural = 2;

bool sameSpelling(const CNote& a, const CNote& b)
{
    return a.Note() == b.Note() && a.Accidental() == b.Accidental();
}

} // namespace

bool CScaleConstructionJudge::PitchOnly(int id)
{
    return id == kWholeTones || id == kChromatic || id == kDiminishedWH || id == kDiminishedHW;
}

void CScaleConstructionJudge::setScale(const CScale& scale)
{
    m_scale = scale;
    m_written = QList<bool>(scale.Notes(), false);
    if (!m_written.isEmpty())
        m_written[0] = true;
    m_x.clear();
    // Starting one step before kFirstX puts the first note at kFirstX, and room for a sign shifts
    // that note and every later one. For example, no sign, sign, no sign gives 58, 90, 118.
    int x = kFirstX - kStepX;
    for (int position = 1; position <= scale.Notes(); ++position) {
        x += kStepX;
        if (SignMode(position) != kNoSign)
            x += kAccidentalRoom;
        m_x << x;
    }
}

int CScaleConstructionJudge::Expected() const
{
    for (int i = 0; i < m_written.size(); ++i)
        if (!m_written[i])
            return i + 1;
    return 0;
}

bool CScaleConstructionJudge::Written(int position) const
{
    return position >= 1 && position <= m_written.size() && m_written[position - 1];
}

void CScaleConstructionJudge::WriteAll()
{
    m_written.fill(true);
}

CScaleConstructionJudge::Outcome CScaleConstructionJudge::Enter(const CNote& note, bool typed)
{
    const int expected = Expected();
    // Once the scale is complete, further notes are Ignored.
    if (expected == 0)
        return Outcome::Ignored;
    const CNote& want = *m_scale.Note(expected);
    int position = 0;
    if (PitchOnly(m_scale.ID())) {
        // The remainder is 0 exactly when the pitches lie whole octaves apart, also for negative
        // differences such as -12.
        if ((note.MIDIVal() - want.MIDIVal()) % 12 != 0)
            return Outcome::Wrong;
        position = expected;
    } else {
        if (!sameSpelling(note, want))
            return Outcome::Wrong;
        // The search starts at the expected position, so a typed note always fills that position.
        // A clicked note in another octave may instead fill a later unwritten position with the
        // same spelling in its own octave, leaving the expected one open.
        for (int p = expected; p <= m_scale.Notes() && position == 0; ++p) {
            const CNote& candidate = *m_scale.Note(p);
            if (!Written(p) && sameSpelling(note, candidate) &&
                (typed || note.Octave() == candidate.Octave()))
                position = p;
        }
        // A correct spelling in an octave that no open position needs is drawn but not judged.
        if (position == 0)
            return Outcome::Ignored;
    }
    m_written[position - 1] = true;
    return Complete() ? Outcome::Complete : Outcome::Right;
}

int CScaleConstructionJudge::X(int position) const
{
    // Positions out of range fall back to kFirstX.
    return position >= 1 && position <= m_x.size() ? m_x[position - 1] : kFirstX;
}

bool CScaleConstructionJudge::forcedSign(int position) const
{
    const int id = m_scale.ID();
    if (id == kHarmonicMinor)
        return position == 7;
    if (id == kMelodicMinor)
        return position == 6 || position == 7 || position == 9 || position == 10;
    // In whole-tone and chromatic scales, a note whose Note() equals the previous one's needs both
    // its sign and a natural.
    if ((id == kWholeTones || id == kChromatic) && position > 1)
        return m_scale.Note(position)->Note() == m_scale.Note(position - 1)->Note();
    return false;
}

int CScaleConstructionJudge::SignMode(int position) const
{
    if (forcedSign(position))
        return kSignAndNatural;
    // A null note, or one without an accidental, draws no sign.
    const auto note = m_scale.Note(position);
    return note && note->Accidental() != 0 ? kSign : kNoSign;
}
