/*
 * Reads typed items from an options record that may be null. Each accessor checks the position and
 * the item's kind before reading, and otherwise returns the fallback.
 */
#include "exercises/protocol/COptionsReader.h"

#include "store/CExeOpts.h"

COptionsReader::COptionsReader(std::shared_ptr<const CExeOpts> record) : m_record(std::move(record))
{
}

int COptionsReader::Count() const
{
    // A null record reads as empty, so every position gives its fallback.
    return m_record ? m_record->Count() : 0;
}

bool COptionsReader::Has(int position) const
{
    return position >= 1 && position <= Count();
}

qint32 COptionsReader::Long(int position, qint32 fallback) const
{
    if (!Has(position))
        return fallback;
    const CExeOpt& item = m_record->Item(qint16(position));
    return item.Kind() == CExeOpt::kKindLong ? item.lVal() : fallback;
}

bool COptionsReader::Bool(int position, bool fallback) const
{
    if (!Has(position) || m_record->Item(qint16(position)).Kind() != CExeOpt::kKindLong)
        return fallback;
    return m_record->Item(qint16(position)).lVal() != 0;
}

QString COptionsReader::String(int position, const QString& fallback) const
{
    if (!Has(position))
        return fallback;
    const CExeOpt& item = m_record->Item(qint16(position));
    // Any item that is not of the long kind is read as a string.
    return item.Kind() == CExeOpt::kKindLong ? fallback : item.sVal();
}
