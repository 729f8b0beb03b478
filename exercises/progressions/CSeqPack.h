#pragma once

#include "exercises/progressions/CAnalysis.h"
#include "midi/sequence/CSequence.h"

#include <memory>

class IArchive;

// One progression of a library: the sequence that plays it and its analysis. The sequence's
// first steps are the chords in the order of the analysis; its last two steps sound the tonic.
// Both parts are held by shared reference and are never null.
class CSeqPack {
public:
    CSeqPack();

    const std::shared_ptr<CSequence>& Sequence() const { return m_sequence; }
    // A null sequence is replaced by an empty one.
    void setSequence(std::shared_ptr<CSequence> sequence);
    const std::shared_ptr<CAnalysis>& Analysis() const { return m_analysis; }
    // A null analysis is replaced by an empty one.
    void setAnalysis(std::shared_ptr<CAnalysis> analysis);

    // The sequence's fields as in a sequence file body, then the analysis fields.
    void Serialize(IArchive& arch) const;
    // Reads into a new sequence and a new analysis.
    void Deserialize(IArchive& arch);

private:
    std::shared_ptr<CSequence> m_sequence;
    std::shared_ptr<CAnalysis> m_analysis;
};
