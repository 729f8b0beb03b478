#pragma once

#include "midi/sequence/CSeqStep.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

class IArchive;

// A timed list of MIDI events that the player sends one step at a time.
// Step indices are one-based; a bad index throws CError (SequenceError::kInvalidIndex).
// A step returned by AddStep, InsertStep or SeqStep stays valid until it is removed or the
// sequence is destroyed or assigned; copies are deep.
class CSequence {
public:
    static constexpr const char* kIdentifier = "SEQ1.0";
    static constexpr qint16 kVersion = 1;

    CSequence() = default;
    CSequence(const CSequence& other);
    CSequence& operator=(const CSequence& other);
    CSequence(CSequence&&) noexcept = default;
    CSequence& operator=(CSequence&&) noexcept = default;

    // Durations outside 16 bits throw the overflow error.
    CSeqStep& AddStep(int duration);
    CSeqStep& InsertStep(int duration, int before);
    void RemoveStep(int index);
    CSeqStep& SeqStep(int index);
    const CSeqStep& SeqStep(int index) const;
    qint32 SeqSteps() const { return static_cast<qint32>(m_steps.size()); }

    // Every step gets this duration; throws the overflow error outside 16 bits.
    void SetTempo(int value);
    // Multiplies every duration, halves rounding to even; a product that does not fit
    // throws the overflow error, and the steps before it keep their new durations.
    void ChangeTempo(double factor);

    void Transpose(int semitones);
    void setChannel(int channel);
    void setVolume(int volume);

    // Reading appends the file's steps; a read that fails part-way keeps the complete steps
    // read so far. Both throw the archive's CError.
    void OpenFile(const QString& filename);
    void SaveFile(const QString& filename) const;

    // Step count (32-bit), then the steps.
    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    friend bool operator==(const CSequence& a, const CSequence& b);

private:
    void checkIndex(int index) const;

    std::vector<std::unique_ptr<CSeqStep>> m_steps;
};
