/*
 * Pairs one program number with its name, and moves both fields through an archive; a default
 * record has number 0 and an empty name.
 */
#pragma once

#include <QString>

#include <utility>

class IArchive;

// One instrument name: a MIDI program number (0-127) and its name.
class CPrgName {
public:
    CPrgName() = default;
    // The name is taken by value and moved into the field.
    CPrgName(qint16 number, QString name) : m_number(number), m_name(std::move(name)) {}

    qint16 Number() const { return m_number; }
    void setNumber(qint16 value) { m_number = value; }
    const QString& Name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }

    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

private:
    qint16 m_number = 0;
    QString m_name;
};
