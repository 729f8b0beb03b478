#pragma once

#include "base/CError.h"

#include <QHash>
#include <QString>

#include <memory>
#include <vector>

// An ordered device collection, 1-based by position and keyed by name + a one-letter suffix.
template <class Dev> class CKeyedDevices {
public:
    explicit CKeyedDevices(QChar suffix) : m_suffix(suffix) {}

    int Count() const { return static_cast<int>(m_items.size()); }
    // The device at 1-based position index, or null.
    std::shared_ptr<Dev> Item(int index) const
    {
        if (index < 1 || index > Count())
            return nullptr;
        return m_items[static_cast<size_t>(index - 1)];
    }
    // The device named name (the suffix is appended before the look-up), or null.
    std::shared_ptr<Dev> Item(const QString& name) const
    {
        const auto it = m_keys.constFind(name + m_suffix);
        return it == m_keys.constEnd() ? nullptr : m_items[static_cast<size_t>(*it)];
    }

protected:
    // Adds dev under its name's key; a name already present raises the duplicate-key error.
    void insert(const std::shared_ptr<Dev>& dev)
    {
        const QString key = dev->Name() + m_suffix;
        if (m_keys.contains(key))
            throw CError(457,
                         QStringLiteral("This key is already associated with an element of this "
                                        "collection"),
                         QStringLiteral("sonvek.CMIDI"), dev->Name());
        m_keys.insert(key, Count());
        m_items.push_back(dev);
    }

private:
    QChar m_suffix;
    std::vector<std::shared_ptr<Dev>> m_items;
    QHash<QString, int> m_keys;
};
