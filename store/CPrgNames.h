#pragma once

#include "store/CPrgName.h"

#include <QString>

#include <array>

class IArchive;

// One output device's 128 instrument names, in program order; a new set holds the standard names.
class CPrgNames {
public:
    static constexpr int kProgramCount = 128;

    CPrgNames();

    const QString& DevName() const { return m_devName; }
    void setDevName(const QString& value) { m_devName = value; }

    // The name of program lNumber (0-127); an empty text outside that range.
    QString PrgName(int lNumber) const;
    // Ignored outside 0-127.
    void setPrgName(int lNumber, const QString& name);

    // The standard name of a program; an empty text outside 0-127.
    static QString StandardName(int lNumber);

    // Always 128 records with no count before them.
    void Serialize(IArchive& arch) const;
    // Each record names its own program, so record order does not matter; numbers outside
    // 0-127 are skipped.
    void Deserialize(IArchive& arch);

private:
    static bool isProgram(int number) { return number >= 0 && number < kProgramCount; }

    QString m_devName;
    std::array<CPrgName, kProgramCount> m_names;
};
