/*
 * Writes and reads one window record field by field in one fixed order, with visibility written as
 * -1 for shown and 0 for hidden and read back as true for any nonzero value.
 */
#include "store/CWOpts.h"

#include "base/IArchive.h"

void CWOpts::Serialize(IArchive& arch) const
{
    arch.setArcString(m_name);
    arch.setArcInt(m_leftPos);
    arch.setArcInt(m_topPos);
    arch.setArcInt(m_visible ? -1 : 0);
    arch.setArcInt(m_sizeY);
    arch.setArcInt(m_sizeX);
    arch.setArcInt(m_wState);
}

void CWOpts::Deserialize(IArchive& arch)
{
    m_name = arch.arcString();
    m_leftPos = arch.arcInt();
    m_topPos = arch.arcInt();
    m_visible = arch.arcInt() != 0;
    m_sizeY = arch.arcInt();
    m_sizeX = arch.arcInt();
    m_wState = arch.arcInt();
}
