#pragma once

#include "exercises/progressions/CStepAnalysis.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class IArchive;

// The harmonic analysis of a progression: the key's mode and one entry per chord in playing
// order. Entries are held by shared reference (a copy shares them); StepAnalysis is one-based
// and throws CError (subscript out of range) outside 1..Chords.
class CAnalysis {
public:
    static constexpr const char* kIdentifier = "ANA2.0";
    static constexpr qint16 kVersion = 2;

    // 0 major key, any other value minor.
    qint16 Mode() const { return m_mode; }
    void setMode(qint16 mode) { m_mode = mode; }
    qint32 Chords() const { return qint32(m_steps.size()); }

    // A null entry is added as a new one (code 1, root position).
    void AddStepAnalysis(std::shared_ptr<CStepAnalysis> sa);
    std::shared_ptr<CStepAnalysis> StepAnalysis(qint32 lIndex) const;
    const std::vector<std::shared_ptr<CStepAnalysis>>& StepsAnalysis() const { return m_steps; }

    // Both throw the archive's CError; a failed read keeps the entries read so far.
    void OpenFile(const QString& sFilename);
    void SaveFile(const QString& sFilename) const;

    // Mode (16-bit), chord count (32-bit), then each chord.
    void Serialize(IArchive& arch) const;
    // Replaces the entries with those read.
    void Deserialize(IArchive& arch);

private:
    qint16 m_mode = 0;
    std::vector<std::shared_ptr<CStepAnalysis>> m_steps;
};
