/*
 * Tracks which positions of a dictation melody are written and judges each answer against the
 * first unwritten one. NewQuestion must run first. Expected scans for the first false flag, and
 * Note and MIDIBatch mark positions only through it, so the written positions always form an
 * unbroken run from the start.
 */
#include "exercises/dictation/CMEJudge.h"

void CMEJudge::NewQuestion(const QList<int>& melody, bool reference)
{
    m_melody = melody;
    m_written = QList<bool>(melody.size(), false);
    if (reference && !m_written.isEmpty())
        m_written[0] = true;
}

int CMEJudge::Expected() const
{
    for (int i = 0; i < m_written.size(); ++i)
        if (!m_written[i])
            return i + 1;
    return 0;
}

int CMEJudge::ExpectedMIDI() const
{
    const int position = Expected();
    return position ? m_melody[position - 1] : -1;
}

bool CMEJudge::Written(int position) const
{
    return position >= 1 && position <= m_written.size() && m_written[position - 1];
}

int CMEJudge::WrittenCount() const
{
    int count = 0;
    while (count < m_written.size() && m_written[count])
        ++count;
    return count;
}

CMEJudge::Outcome CMEJudge::afterWriting()
{
    return Expected() == 0 ? Outcome::Complete : Outcome::Right;
}

CMEJudge::Outcome CMEJudge::Note(int midi, bool typed)
{
    const int position = Expected();
    if (position == 0)
        return Outcome::Ignored;
    const int want = m_melody[position - 1];
    // Example: wanting 60, a typed 72 or 48 is right, since the difference is 12 or -12; a played
    // 72 is wrong.
    const bool right = typed ? (midi - want) % 12 == 0 : midi == want;
    if (!right)
        return Outcome::Wrong;
    m_written[position - 1] = true;
    return afterWriting();
}

CMEJudge::Outcome CMEJudge::MIDIBatch(const QList<qint32>& keys)
{
    bool matched = false;
    for (const qint32 key : keys) {
        const int position = Expected();
        // A zero key or a finished melody ends the batch, and the keys after it are not looked at.
        if (key == 0 || position == 0)
            break;
        if (key != m_melody[position - 1])
            return Outcome::Wrong;
        m_written[position - 1] = true;
        matched = true;
    }
    return matched ? afterWriting() : Outcome::Ignored;
}

int CMEJudge::RepeatStep(bool fromCurrent) const
{
    if (!fromCurrent)
        return 1;
    const int position = Expected();
    // Example: with positions 1 to 3 written, Expected is 4 and the repeat starts at step 3.
    return position > 1 ? position - 1 : 1;
}
