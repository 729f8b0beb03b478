#pragma once

#include "generate/RecentList.h"

#include <QtGlobal>

// Integers a generator used recently (list positions or interval IDs).
class CIndexHistory {
public:
    static constexpr qint32 kDefaultMax = 1;

    qint32 Max() const { return m_max; }
    // Values <= 0 become 1; a lower Max trims the list at the next Add.
    void setMax(qint32 max) { m_max = max <= 0 ? 1 : max; }

    bool Duplicate(qint32 entry) const
    {
        return m_entries.Any([&](qint32 stored) { return stored == entry; });
    }
    // Stores the value even when it is a duplicate: callers test Duplicate first.
    void Add(qint32 entry) { m_entries.Add(entry, m_max); }

    int Count() const { return m_entries.Count(); }
    // 0-based, oldest first.
    qint32 Entry(int index) const { return m_entries.At(index); }

private:
    qint32 m_max = kDefaultMax;
    RecentList<qint32> m_entries;
};
