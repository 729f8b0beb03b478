#pragma once

#include <QString>

#include <memory>

class CExeOpts;

// Builds a new stored options record in layout order.
class COptionsWriter {
public:
    explicit COptionsWriter(const QString& key);

    void AddLong(qint32 value);
    // -1 or 0.
    void AddBool(bool value);
    // A check box's value: 1 checked, 0 not.
    void AddCheck(bool checked);
    void AddString(const QString& value);

    std::shared_ptr<CExeOpts> Record() const { return m_record; }

private:
    std::shared_ptr<CExeOpts> m_record;
};
