/*
 * Keeps the mode and one analysis entry per chord, and writes or reads them through an IArchive.
 * OpenFile and SaveFile give CArchive the class's identifier, its version and a callback to the
 * body methods.
 */
#include "exercises/progressions/CAnalysis.h"

#include "base/IArchive.h"
#include "store/CArchive.h"
#include "store/CollectionErrors.h"

void CAnalysis::AddStepAnalysis(std::shared_ptr<CStepAnalysis> sa)
{
    // Keeps the rule that no entry is null.
    m_steps.push_back(sa ? std::move(sa) : std::make_shared<CStepAnalysis>());
}

std::shared_ptr<CStepAnalysis> CAnalysis::StepAnalysis(qint32 lIndex) const
{
    // An index outside 1..Chords goes to CollectionErrors::Subscript; otherwise the one-based
    // index is turned into the vector's zero-based one.
    if (lIndex < 1 || lIndex > Chords())
        CollectionErrors::Subscript("CAnalysis", lIndex);
    return m_steps[size_t(lIndex - 1)];
}

void CAnalysis::OpenFile(const QString& sFilename)
{
    CArchive arch;
    arch.Deserialize(sFilename, kIdentifier, kVersion, [this](CArchive& a) { Deserialize(a); });
}

void CAnalysis::SaveFile(const QString& sFilename) const
{
    CArchive arch;
    arch.Serialize(sFilename, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CAnalysis::Serialize(IArchive& arch) const
{
    arch.setArcInt(m_mode);
    arch.setArcLong(Chords());
    for (const auto& step : m_steps)
        step->Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CAnalysis::Deserialize(IArchive& arch)
{
    // Clearing first means a second read does not append to the old entries. A zero or negative
    // count reads no entries.
    m_steps.clear();
    m_mode = arch.arcInt();
    const qint32 count = arch.arcLong();
    for (qint32 i = 0; i < count; ++i) {
        auto step = std::make_shared<CStepAnalysis>();
        step->Deserialize(arch);
        m_steps.push_back(std::move(step));
    }
}
