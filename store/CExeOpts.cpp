#include "store/CExeOpts.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "store/CArchive.h"
#include "store/CollectionErrors.h"

namespace {

const char* const kSource = "CExeOpts";

} // namespace

void CExeOpts::AddLong(qint32 lValue)
{
    checkRoom();
    CExeOpt item;
    item.setlVal(lValue);
    m_items.append(item);
}

void CExeOpts::AddString(const QString& sValue)
{
    checkRoom();
    CExeOpt item;
    item.setsVal(sValue);
    m_items.append(item);
}

const CExeOpt& CExeOpts::Item(qint16 iIndex) const
{
    if (iIndex < 1 || iIndex > m_items.size())
        CollectionErrors::Subscript(kSource, iIndex);
    return m_items[iIndex - 1];
}

CExeOpt& CExeOpts::Item(qint16 iIndex)
{
    if (iIndex < 1 || iIndex > m_items.size())
        CollectionErrors::Subscript(kSource, iIndex);
    return m_items[iIndex - 1];
}

// The count is a 16-bit field, so a record never grows past what the file can hold.
void CExeOpts::checkRoom() const
{
    if (m_items.size() >= kMaxCount)
        throw CError(CArchive::kErrOverflow, QStringLiteral("Overflow"), kSource,
                     QStringLiteral("record \"%1\" already holds %2 options")
                         .arg(m_key)
                         .arg(m_items.size()));
}

void CExeOpts::Serialize(IArchive& arch) const
{
    arch.setArcString(m_key);
    arch.setArcInt(Count());
    for (const CExeOpt& item : m_items)
        item.Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CExeOpts::Deserialize(IArchive& arch)
{
    m_items.clear();
    m_key = arch.arcString();
    const int count = arch.arcInt();
    for (int i = 0; i < count; ++i) {
        CExeOpt item;
        item.Deserialize(arch);
        m_items.append(item);
    }
}
