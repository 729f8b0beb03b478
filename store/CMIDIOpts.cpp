/*
 * Writes and reads four 16-bit fields in one fixed order; MIDIThu goes out as -1 or 0, and any
 * nonzero value reads back as true.
 */
#include "store/CMIDIOpts.h"

#include "base/IArchive.h"

void CMIDIOpts::Serialize(IArchive& arch) const
{
    arch.setArcInt(m_channel);
    arch.setArcInt(m_program);
    arch.setArcInt(m_volume);
    arch.setArcInt(m_midiThu ? -1 : 0);
}

void CMIDIOpts::Deserialize(IArchive& arch)
{
    m_channel = arch.arcInt();
    m_program = arch.arcInt();
    m_volume = arch.arcInt();
    m_midiThu = arch.arcInt() != 0;
}
