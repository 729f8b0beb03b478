/*
 * A stored chord counts as a repeat only when its type, inversion and root key number all match
 * the new one.
 */
#include "generate/CChordHistory.h"

bool CChordHistory::Duplicate(const CChordDetail& entry) const
{
    return m_entries.Any([&](const CChordDetail& stored) {
        return stored.Chord() == entry.Chord() && stored.Inversion() == entry.Inversion() &&
               stored.MIDIVal() == entry.MIDIVal();
    });
}
