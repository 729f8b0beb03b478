#pragma once

#include <QString>

#include <memory>

// A user of the program. The password is held as given: nothing in the program checks it.
class CUser {
public:
    static constexpr const char* kDefaultName = "aurilo";

    qint32 ID() const { return m_id; }
    void setID(qint32 value) { m_id = value; }
    const QString& Name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    const QString& FullName() const { return m_fullName; }
    void setFullName(const QString& value) { m_fullName = value; }
    const QString& Pwd() const { return m_pwd; }
    void setPwd(const QString& value) { m_pwd = value; }
    qint32 GroupID() const { return m_groupID; }
    void setGroupID(qint32 value) { m_groupID = value; }
    const QString& GroupName() const { return m_groupName; }
    void setGroupName(const QString& value) { m_groupName = value; }

    // A new user with the same six fields.
    std::shared_ptr<CUser> Copy() const { return std::make_shared<CUser>(*this); }

    bool operator==(const CUser&) const = default;

private:
    qint32 m_id = 0;
    QString m_name;
    QString m_fullName;
    QString m_pwd;
    qint32 m_groupID = 0;
    QString m_groupName;
};
