/*
 * Matches recent scales on both type and tonic key number. The setter clamps into 1..32767 before
 * narrowing to 16 bits.
 */
#include "generate/CScaleHistory.h"

#include <algorithm>

void CScaleHistory::setMax(int max)
{
    m_max = static_cast<qint16>(std::clamp(max, 1, 32767));
}

bool CScaleHistory::Duplicate(const CScaleDetail& entry) const
{
    return m_entries.Any([&](const CScaleDetail& stored) {
        return stored.ID() == entry.ID() && stored.MIDIVal() == entry.MIDIVal();
    });
}
