/*
 * Pairs a progression's sequence with its analysis and writes both to one archive stream, the
 * sequence first; neither part is ever null.
 */
#include "exercises/progressions/CSeqPack.h"

CSeqPack::CSeqPack()
    : m_sequence(std::make_shared<CSequence>()), m_analysis(std::make_shared<CAnalysis>())
{
}

void CSeqPack::setSequence(std::shared_ptr<CSequence> sequence)
{
    // A null argument is replaced by a fresh sequence to keep the never-null rule; setAnalysis
    // does the same.
    m_sequence = sequence ? std::move(sequence) : std::make_shared<CSequence>();
}

void CSeqPack::setAnalysis(std::shared_ptr<CAnalysis> analysis)
{
    m_analysis = analysis ? std::move(analysis) : std::make_shared<CAnalysis>();
}

void CSeqPack::Serialize(IArchive& arch) const
{
    m_sequence->Serialize(arch);
    m_analysis->Serialize(arch);
}

// The new parts are installed before reading, so a failed read leaves what was read.
void CSeqPack::Deserialize(IArchive& arch)
{
    m_sequence = std::make_shared<CSequence>();
    m_analysis = std::make_shared<CAnalysis>();
    // The order must match Serialize: the sequence fields come before the analysis fields.
    m_sequence->Deserialize(arch);
    m_analysis->Deserialize(arch);
}
