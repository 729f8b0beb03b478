#pragma once

#include "generate/RecentList.h"
#include "theory/CNoteDetail.h"

#include <QtGlobal>

// The notes a generator gave recently, by letter and accidental (octave ignored).
class CNoteHistory {
public:
    static constexpr int kDefaultMax = 12;

    int Max() const { return m_max; }
    // Ignored unless above 1; a lower Max trims the list at the next Add.
    void setMax(int max);

    bool Duplicate(const CNoteDetail& entry) const;
    // Refuses a duplicate (false, nothing stored); otherwise stores a copy and returns true.
    bool Add(const CNoteDetail& entry);

    int Count() const { return m_entries.Count(); }
    // 0-based, oldest first.
    const CNoteDetail& Entry(int index) const { return m_entries.At(index); }

private:
    qint16 m_max = kDefaultMax;
    RecentList<CNoteDetail> m_entries;
};
