#pragma once

#include "generate/RecentList.h"
#include "theory/CChordDetail.h"

#include <QtGlobal>

// The chords a generator gave recently: type, inversion and root key number.
class CChordHistory {
public:
    static constexpr qint32 kDefaultMax = 4;

    qint32 Max() const { return m_max; }
    // Values <= 0 become 1; a lower Max trims the list at the next Add.
    void setMax(qint32 max) { m_max = max <= 0 ? 1 : max; }

    bool Duplicate(const CChordDetail& entry) const;
    // Stores a copy even when it is a duplicate: callers test Duplicate first.
    void Add(const CChordDetail& entry) { m_entries.Add(entry, m_max); }

    int Count() const { return m_entries.Count(); }
    // 0-based, oldest first.
    const CChordDetail& Entry(int index) const { return m_entries.At(index); }

private:
    qint32 m_max = kDefaultMax;
    RecentList<CChordDetail> m_entries;
};
