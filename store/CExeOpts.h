#pragma once

#include "store/CExeOpt.h"

#include <QList>
#include <QString>

class IArchive;

// The stored options of one exercise type, keyed by the type's decimal number.
// Items are one-based, in the order the options window added them.
class CExeOpts {
public:
    static constexpr qint16 kMaxCount = 32767;

    const QString& Key() const { return m_key; }
    void setKey(const QString& value) { m_key = value; }

    void AddLong(qint32 lValue);
    void AddString(const QString& sValue);
    // Throws CError (subscript out of range) outside 1..Count.
    const CExeOpt& Item(qint16 iIndex) const;
    CExeOpt& Item(qint16 iIndex);
    qint16 Count() const { return qint16(m_items.size()); }

    // Key, a 16-bit count, then each item; more than 32767 items cannot be written.
    void Serialize(IArchive& arch) const;
    // Replaces the key and the items by those read.
    void Deserialize(IArchive& arch);

    bool operator==(const CExeOpts&) const = default;

private:
    void checkRoom() const;

    QString m_key;
    QList<CExeOpt> m_items;
};
