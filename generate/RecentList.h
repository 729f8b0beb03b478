#pragma once

#include <algorithm>
#include <deque>

// The storage shared by the histories: oldest first, trimmed only when something is added.
template <typename Entry> class RecentList {
public:
    int Count() const { return static_cast<int>(m_entries.size()); }
    const Entry& At(int index) const { return m_entries[static_cast<size_t>(index)]; }

    // Drops the oldest entries while the list holds max or more, then appends a copy.
    void Add(const Entry& entry, long long max)
    {
        while (!m_entries.empty() && static_cast<long long>(m_entries.size()) >= max)
            m_entries.pop_front();
        m_entries.push_back(entry);
    }

    template <typename Match> bool Any(Match match) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(), match);
    }

private:
    std::deque<Entry> m_entries;
};
