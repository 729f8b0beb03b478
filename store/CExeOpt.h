#pragma once

#include <QString>

class IArchive;

// One stored option value of an exercise: a 32-bit number or a text, by its kind.
class CExeOpt {
public:
    static constexpr qint16 kKindString = 0;
    static constexpr qint16 kKindLong = 1;

    // Any kind other than kKindLong holds a text; a file may carry other kind numbers.
    qint16 Kind() const { return m_kind; }
    qint32 lVal() const { return m_lVal; }
    void setlVal(qint32 value);
    const QString& sVal() const { return m_sVal; }
    void setsVal(const QString& value);

    // The kind, then the value it names.
    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    bool operator==(const CExeOpt&) const = default;

private:
    qint16 m_kind = kKindString;
    qint32 m_lVal = 0;
    QString m_sVal;
};
