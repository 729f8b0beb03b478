/*
 * Gives one chord's analysis its display text and writes it to an archive as the code followed by
 * the inversion, which Deserialize reads back in that same order.
 */
#include "exercises/progressions/CStepAnalysis.h"

#include "base/IArchive.h"
#include "exercises/progressions/AnalysisCodes.h"

QString CStepAnalysis::AnalysisText() const
{
    const QString text = AnalysisCodes::CodeText(m_analysis, m_language);
    if (text.isEmpty())
        return text;
    return text + AnalysisCodes::InversionSuffix(m_inversion);
}

void CStepAnalysis::Serialize(IArchive& arch) const
{
    arch.setArcInt(qint16(m_analysis));
    arch.setArcInt(qint16(m_inversion));
}

void CStepAnalysis::Deserialize(IArchive& arch)
{
    m_analysis = arch.arcInt();
    // Only the code is remapped; the inversion is read exactly as stored.
    if (m_analysis == AnalysisCodes::kLegacyGermanSixth)
        m_analysis = AnalysisCodes::kGermanSixth;
    m_inversion = arch.arcInt();
}
