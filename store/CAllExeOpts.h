#pragma once

#include "store/CExeOpts.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class IArchive;

// The stored options of every exercise type, keyed by the type's decimal number, in the
// order they were added. Records are shared: the options window edits the one it holds.
class CAllExeOpts {
public:
    // Throws CError (duplicate key) when sKey is present, callers remove first; a null record
    // is an invalid argument.
    void Add(const QString& sKey, std::shared_ptr<CExeOpts> record);
    // Throws CError (invalid key) when there is no such record.
    std::shared_ptr<CExeOpts> Item(const QString& sKey) const;
    // The record at a 1-based position; throws CError (subscript out of range) outside 1..Count.
    std::shared_ptr<CExeOpts> ItemAt(qint32 position) const;
    bool Contains(const QString& sKey) const { return indexOf(sKey) >= 0; }
    // A missing key is no error, so callers can always remove before adding.
    void Remove(const QString& sKey);
    void Clear();
    qint32 Count() const { return qint32(m_records.size()); }

    // A 32-bit count, then each record in collection order.
    void Serialize(IArchive& arch) const;
    // Empties the collection, then adds each record read under the key it carries; a record
    // cut short is not added, and a repeated key ends the read with a duplicate-key error.
    void Deserialize(IArchive& arch);

private:
    qsizetype indexOf(const QString& key) const;
    void reindexFrom(qsizetype position);

    struct Entry {
        QString key;
        std::shared_ptr<CExeOpts> record;
    };
    QList<Entry> m_records;
    // Position of each key in m_records, so a profile of many records reads in linear time.
    QHash<QString, qsizetype> m_positions;
};
