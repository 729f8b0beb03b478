#pragma once

#include <QString>

#include <memory>

class CExeOpts;

// Reads a stored options record by 1-based position; a missing item or one of the other kind
// gives the fallback, so an older or damaged record still loads.
class COptionsReader {
public:
    explicit COptionsReader(std::shared_ptr<const CExeOpts> record);

    int Count() const;
    bool Has(int position) const;
    qint32 Long(int position, qint32 fallback = 0) const;
    // True for any non-zero number.
    bool Bool(int position, bool fallback = false) const;
    QString String(int position, const QString& fallback = {}) const;

private:
    std::shared_ptr<const CExeOpts> m_record;
};
