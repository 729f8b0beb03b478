/*
 * Holds a table of eight error sounds, each with English and Spanish names and a percussion key,
 * and turns the chosen ID into a short sequence. Setting an ID from 0..6 copies its key into
 * m_percussionKey, and the percussion sequence plays that stored key. So any ID other than 7 plays
 * the last key that was set. ID 7 plays a rising figure of semitone pairs instead.
 */
#include "midi/sounds/CErrSound.h"

#include <array>

namespace {

struct SoundRow {
    const char* english;
    const char* spanish;
    int key;
};

// The melodic figure has no key of its own.
const std::array<SoundRow, CErrSound::kCount> kSounds{{
    {"Bass Drum", "Tambor bajo", 36},
    {"Cowbell", "Cencerro", 56},
    {"Bongo", "Bongó", 61},
    {"Open Hi Conga", "Tumbadora 1", 63},
    {"Low Conga", "Tumbadora 2", 64},
    {"Hi Wood Block", "Bloque de madera 1", 76},
    {"Lo Wood Block", "Bloque de madera 2", 77},
    {"aurilo v. 1 error sound", "sonido de aurilo v. 1", 0},
}};

constexpr int kFigureMs = 50;
constexpr int kMelodicChannel = 0;
// Three semitone pairs rising: C/C#5, F/F#5, C/C#6.
constexpr std::array<int, 3> kFigureLowKeys{60, 65, 72};

bool inTable(int id)
{
    return id >= 0 && id < CErrSound::kCount;
}

} // namespace

void CErrSound::setID(int id)
{
    m_id = id;
    // IDs outside 0..6, including 7, leave m_percussionKey as it was.
    if (id >= 0 && id < kMelodicID)
        m_percussionKey = static_cast<qint16>(kSounds[id].key);
}

QString CErrSound::Name() const
{
    if (!inTable(m_id))
        return {};
    const SoundRow& row = kSounds[m_id];
    return QString::fromUtf8(m_language == kSpanish ? row.spanish : row.english);
}

int CErrSound::PercussionKey(int id)
{
    return id >= 0 && id < kMelodicID ? kSounds[id].key : 0;
}

CSequence CErrSound::ErrSeq() const
{
    return m_id == kMelodicID ? melodicSeq() : percussionSeq();
}

CSequence CErrSound::percussionSeq() const
{
    CSequence seq;
    // A 50 ms hit followed by a 0 ms release, both hidden and on channel 9.
    seq.AddStep(kFigureMs).AddNoteOnMIDIVal(m_percussionKey, m_volume, kPercussionChannel, false);
    seq.AddStep(0).AddNoteOffMIDIVal(m_percussionKey, kPercussionChannel, false);
    return seq;
}

CSequence CErrSound::melodicSeq() const
{
    CSequence seq;
    // -1 marks that no pair is sounding yet, so the first step only strikes.
    int previous = -1;
    for (int low : kFigureLowKeys) {
        CSeqStep& step = seq.AddStep(kFigureMs);
        // Each later step releases the previous pair before striking the next: 60/61, then 65/66,
        // then 72/73. A final 0 ms step releases 72/73.
        if (previous >= 0) {
            step.AddNoteOffMIDIVal(previous, kMelodicChannel);
            step.AddNoteOffMIDIVal(previous + 1, kMelodicChannel);
        }
        step.AddNoteOnMIDIVal(low, m_volume, kMelodicChannel);
        step.AddNoteOnMIDIVal(low + 1, m_volume, kMelodicChannel);
        previous = low;
    }
    CSeqStep& last = seq.AddStep(0);
    last.AddNoteOffMIDIVal(previous, kMelodicChannel);
    last.AddNoteOffMIDIVal(previous + 1, kMelodicChannel);
    return seq;
}
