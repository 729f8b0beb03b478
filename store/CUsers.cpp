/*
 * Keeps users in the order added, as a list of key and user pairs whose key is the ID as decimal
 * text. Lookups scan the list linearly and throw collection errors for a missing key, a position
 * outside 1..Count or a repeated ID.
 */
#include "store/CUsers.h"

#include "store/CollectionErrors.h"

namespace {

const char* const kSource = "CUsers";

} // namespace

std::shared_ptr<CUser> CUsers::Add(qint32 lID, const QString& sName, const QString& sFullName,
                                   const QString& sPwd)
{
    // E.g. ID 42 gets the key "42", so Item("42") finds that user, and adding another user with ID
    // 42 throws.
    const QString key = QString::number(lID);
    if (indexOf(key) >= 0)
        CollectionErrors::DuplicateKey(kSource, key);
    auto user = std::make_shared<CUser>();
    user->setID(lID);
    user->setName(sName);
    user->setFullName(sFullName);
    user->setPwd(sPwd);
    m_users.append({key, user});
    return user;
}

std::shared_ptr<CUser> CUsers::Item(const QString& key) const
{
    const qsizetype index = indexOf(key);
    if (index < 0)
        CollectionErrors::InvalidKey(kSource, key);
    return m_users[index].user;
}

std::shared_ptr<CUser> CUsers::Item(qint32 position) const
{
    if (position < 1 || position > m_users.size())
        CollectionErrors::Subscript(kSource, position);
    return m_users[position - 1].user;
}

qsizetype CUsers::indexOf(const QString& key) const
{
    for (qsizetype i = 0; i < m_users.size(); ++i)
        if (m_users[i].key == key)
            return i;
    return -1;
}
