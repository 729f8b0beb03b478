#pragma once

#include "store/CUser.h"

#include <QList>
#include <QString>

#include <memory>

// Users keyed by the decimal text of their ID, in the order added.
class CUsers {
public:
    // Throws CError (duplicate key) when a user with that ID is present.
    std::shared_ptr<CUser> Add(qint32 lID, const QString& sName, const QString& sFullName,
                               const QString& sPwd);
    // Throws CError (invalid key) when no user has that key.
    std::shared_ptr<CUser> Item(const QString& key) const;
    // One-based; throws CError (subscript out of range) outside 1..Count.
    std::shared_ptr<CUser> Item(qint32 position) const;
    qint32 Count() const { return qint32(m_users.size()); }

private:
    qsizetype indexOf(const QString& key) const;

    // The key is the ID the user was added with, whatever the user's ID becomes.
    struct Entry {
        QString key;
        std::shared_ptr<CUser> user;
    };
    QList<Entry> m_users;
};
