/*
 * Keeps a sequence's steps as individually heap-allocated CSeqStep objects, so the references
 * returned by AddStep, InsertStep and SeqStep survive the vector growing or shifting. Copies clone
 * every step, and tempo and note changes fan out to each step and from there to each event. Files
 * go through CArchive, which wraps the step data written by Serialize.
 */
#include "midi/sequence/CSequence.h"

#include "base/IArchive.h"
#include "midi/sequence/SequenceError.h"
#include "store/CArchive.h"

#include <cmath>

namespace {

const char* const kSource = "CSequence";

} // namespace

CSequence::CSequence(const CSequence& other)
{
    // Each step is cloned by value, so the copy shares no step with the original.
    m_steps.reserve(other.m_steps.size());
    for (const auto& step : other.m_steps)
        m_steps.push_back(std::make_unique<CSeqStep>(*step));
}

CSequence& CSequence::operator=(const CSequence& other)
{
    if (this != &other) {
        // The copy is built first, so a failure while copying leaves this sequence's steps
        // untouched.
        CSequence copy(other);
        m_steps = std::move(copy.m_steps);
    }
    return *this;
}

CSeqStep& CSequence::AddStep(int duration)
{
    m_steps.push_back(
        std::make_unique<CSeqStep>(SequenceError::CheckedDuration(kSource, duration)));
    return *m_steps.back();
}

CSeqStep& CSequence::InsertStep(int duration, int before)
{
    checkIndex(before);
    auto step = std::make_unique<CSeqStep>(SequenceError::CheckedDuration(kSource, duration));
    // insert returns an iterator to the new unique_ptr, and the double dereference yields the step
    // itself.
    return **m_steps.insert(m_steps.begin() + (before - 1), std::move(step));
}

void CSequence::RemoveStep(int index)
{
    checkIndex(index);
    m_steps.erase(m_steps.begin() + (index - 1));
}

CSeqStep& CSequence::SeqStep(int index)
{
    checkIndex(index);
    return *m_steps[index - 1];
}

const CSeqStep& CSequence::SeqStep(int index) const
{
    checkIndex(index);
    return *m_steps[index - 1];
}

void CSequence::SetTempo(int value)
{
    // The value is checked once before the loop, so an out-of-range tempo changes no step.
    const qint16 duration = SequenceError::CheckedDuration(kSource, value);
    for (auto& step : m_steps)
        step->setDuration(duration);
}

// Each step is checked on its own: 500 times 1.5 becomes 750 and 5 times 0.5 gives 2.5, which
// rounds to 2. A product that overflows throws after the earlier steps have already been changed.
void CSequence::ChangeTempo(double factor)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    for (auto& step : m_steps)
        step->setDuration(
            SequenceError::CheckedDuration(kSource, std::nearbyint(step->Duration() * factor)));
}

void CSequence::Transpose(int semitones)
{
    for (auto& step : m_steps)
        step->Transpose(semitones);
}

void CSequence::setChannel(int channel)
{
    for (auto& step : m_steps)
        step->setChannel(channel);
}

void CSequence::setVolume(int volume)
{
    for (auto& step : m_steps)
        step->setVolume(volume);
}

void CSequence::OpenFile(const QString& filename)
{
    CArchive arch;
    // CArchive reads and checks the identifier and version itself and calls back for the body,
    // where Deserialize appends steps to those already present.
    arch.Deserialize(filename, kIdentifier, kVersion, [this](CArchive& a) { Deserialize(a); });
}

void CSequence::SaveFile(const QString& filename) const
{
    CArchive arch;
    arch.Serialize(filename, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CSequence::Serialize(IArchive& arch) const
{
    arch.setArcLong(SeqSteps());
    for (const auto& step : m_steps)
        step->Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CSequence::Deserialize(IArchive& arch)
{
    // A negative count reads no steps and raises no error.
    const qint32 count = arch.arcLong();
    for (qint32 i = 0; i < count; ++i) {
        auto step = std::make_unique<CSeqStep>();
        step->Deserialize(arch);
        m_steps.push_back(std::move(step));
    }
}

bool operator==(const CSequence& a, const CSequence& b)
{
    if (a.m_steps.size() != b.m_steps.size())
        return false;
    for (size_t i = 0; i < a.m_steps.size(); ++i) {
        // Steps are compared by value, not by pointer, so a deep copy compares equal.
        if (!(*a.m_steps[i] == *b.m_steps[i]))
            return false;
    }
    return true;
}

void CSequence::checkIndex(int index) const
{
    if (index < 1 || index > SeqSteps())
        SequenceError::ThrowInvalidIndex(kSource, index, SeqSteps());
}
