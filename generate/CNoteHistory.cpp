/*
 * Keeps recent notes by letter and accidental. Add refuses a repeat, so the same spelling in
 * another octave is refused too.
 */
#include "generate/CNoteHistory.h"

void CNoteHistory::setMax(int max)
{
    // Values of 1 or less, and values past 16 bits, leave Max unchanged.
    if (max > 1 && max <= 32767)
        m_max = static_cast<qint16>(max);
}

bool CNoteHistory::Duplicate(const CNoteDetail& entry) const
{
    return m_entries.Any([&](const CNoteDetail& stored) {
        return stored.Note() == entry.Note() && stored.Accidental() == entry.Accidental();
    });
}

bool CNoteHistory::Add(const CNoteDetail& entry)
{
    if (Duplicate(entry))
        return false;
    m_entries.Add(entry, m_max);
    return true;
}
