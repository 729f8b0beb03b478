#pragma once

#include <QString>
#include <QtGlobal>

class IArchive;

// The analysis of one chord of a progression: its code (see AnalysisCodes.h) and inversion.
class CStepAnalysis {
public:
    qint32 Analysis() const { return m_analysis; }
    void setAnalysis(qint32 code) { m_analysis = code; }
    // 1 root position, 2 first, 3 second, 4 third inversion.
    qint32 Inversion() const { return m_inversion; }
    void setInversion(qint32 inversion) { m_inversion = inversion; }
    // 0 or 1000 (Spanish); only the German sixth's text depends on it.
    void setLanguage(qint32 language) { m_language = language; }

    // The code's text and the inversion's suffix, e.g. "V7 (1)"; empty for a code with no text.
    QString AnalysisText() const;

    // Code and inversion as two 16-bit integers.
    void Serialize(IArchive& arch) const;
    // The old code of the German sixth is read as the current one.
    void Deserialize(IArchive& arch);

    friend bool operator==(const CStepAnalysis& a, const CStepAnalysis& b)
    {
        return a.m_analysis == b.m_analysis && a.m_inversion == b.m_inversion;
    }

private:
    qint32 m_analysis = 1;
    qint32 m_inversion = 1;
    qint32 m_language = 0;
};
