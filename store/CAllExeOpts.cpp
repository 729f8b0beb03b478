/*
 * Keeps CExeOpts records in insertion order in m_records, while m_positions maps each key to its
 * zero-based index there, so key lookups are hash lookups and ItemAt is purely positional. Add,
 * Remove, Clear and Deserialize each update both containers together, so the map always matches
 * the list.
 */
#include "store/CAllExeOpts.h"

#include "base/IArchive.h"
#include "store/CollectionErrors.h"

namespace {

const char* const kSource = "CAllExeOpts";

} // namespace

void CAllExeOpts::Add(const QString& sKey, std::shared_ptr<CExeOpts> record)
{
    if (!record)
        CollectionErrors::InvalidKey(kSource, sKey);
    if (indexOf(sKey) >= 0)
        CollectionErrors::DuplicateKey(kSource, sKey);
    // The new entry's index is the list size taken before the append.
    m_positions.insert(sKey, m_records.size());
    m_records.append({sKey, std::move(record)});
}

std::shared_ptr<CExeOpts> CAllExeOpts::Item(const QString& sKey) const
{
    const qsizetype index = indexOf(sKey);
    if (index < 0)
        CollectionErrors::InvalidKey(kSource, sKey);
    return m_records[index].record;
}

std::shared_ptr<CExeOpts> CAllExeOpts::ItemAt(qint32 position) const
{
    if (position < 1 || position > m_records.size())
        CollectionErrors::Subscript(kSource, position);
    return m_records[position - 1].record;
}

void CAllExeOpts::Remove(const QString& sKey)
{
    const qsizetype index = indexOf(sKey);
    if (index < 0)
        return;
    m_records.remove(index);
    m_positions.remove(sKey);
    // Every entry after the removed one has moved down by one, so only those need rewriting:
    // removing index 1 from keys a, b, c moves c from 2 to 1.
    reindexFrom(index);
}

void CAllExeOpts::Clear()
{
    m_records.clear();
    m_positions.clear();
}

qsizetype CAllExeOpts::indexOf(const QString& key) const
{
    return m_positions.value(key, -1);
}

void CAllExeOpts::reindexFrom(qsizetype position)
{
    for (qsizetype i = position; i < m_records.size(); ++i)
        m_positions[m_records[i].key] = i;
}

void CAllExeOpts::Serialize(IArchive& arch) const
{
    arch.setArcLong(qint32(m_records.size()));
    for (const Entry& entry : m_records)
        entry.record->Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CAllExeOpts::Deserialize(IArchive& arch)
{
    // Cleared first, so a read that fails partway holds only the records added before the failure.
    Clear();
    const qint32 count = arch.arcLong();
    for (qint32 i = 0; i < count; ++i) {
        auto record = std::make_shared<CExeOpts>();
        record->Deserialize(arch);
        Add(record->Key(), record);
    }
}
