/*
 * Holds one option as either a number or a text, with each setter switching the kind to match. The
 * kind is stored before the value so that reading knows which field follows.
 */
#include "store/CExeOpt.h"

#include "base/IArchive.h"

void CExeOpt::setlVal(qint32 value)
{
    m_lVal = value;
    m_kind = kKindLong;
}

void CExeOpt::setsVal(const QString& value)
{
    m_sVal = value;
    m_kind = kKindString;
}

void CExeOpt::Serialize(IArchive& arch) const
{
    arch.setArcInt(m_kind);
    if (m_kind == kKindLong)
        arch.setArcLong(m_lVal);
    else
        arch.setArcString(m_sVal);
}

void CExeOpt::Deserialize(IArchive& arch)
{
    m_kind = arch.arcInt();
    if (m_kind == kKindLong)
        m_lVal = arch.arcLong();
    else
        m_sVal = arch.arcString();
}
