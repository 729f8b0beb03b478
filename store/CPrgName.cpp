/*
 * Writes and reads one program name as its number and then its name, in that order.
 */
#include "store/CPrgName.h"

#include "base/IArchive.h"

void CPrgName::Serialize(IArchive& arch) const {
    arch.setArcInt(m_number);
    arch.setArcString(m_name);
}

void CPrgName::Deserialize(IArchive& arch) {
    m_number = arch.arcInt();
    m_name = arch.arcString();
}
