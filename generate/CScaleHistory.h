#pragma once

#include "generate/RecentList.h"
#include "theory/CScaleDetail.h"

#include <QtGlobal>

// The scales a generator gave recently: type and tonic key number.
class CScaleHistory {
public:
    static constexpr int kDefaultMax = 4;

    int Max() const { return m_max; }
    // Values <= 0 become 1, values past 16 bits the largest 16-bit one; a lower Max trims
    // the list at the next Add.
    void setMax(int max);

    bool Duplicate(const CScaleDetail& entry) const;
    // Stores a copy even when it is a duplicate: callers test Duplicate first.
    void Add(const CScaleDetail& entry) { m_entries.Add(entry, m_max); }

    int Count() const { return m_entries.Count(); }
    // 0-based, oldest first.
    const CScaleDetail& Entry(int index) const { return m_entries.At(index); }

private:
    qint16 m_max = kDefaultMax;
    RecentList<CScaleDetail> m_entries;
};
