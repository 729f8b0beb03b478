#pragma once

#include <QString>

// The three typed fields of an archive file, as seen by the objects that store themselves.
// Reads and writes throw CError; theory classes depend on this, not on the file class.
class IArchive {
public:
    virtual ~IArchive() = default;

    virtual qint16 arcInt() = 0;
    virtual void setArcInt(qint16 value) = 0;
    virtual qint32 arcLong() = 0;
    virtual void setArcLong(qint32 value) = 0;
    virtual QString arcString() = 0;
    virtual void setArcString(const QString& value) = 0;
};
