#pragma once

#include "midi/sequence/CSequence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// A step as one line: its duration, then its events in order, "+k" note on and "-k" note off.
inline std::vector<std::string> listing(const CSequence& seq)
{
    std::vector<std::string> lines;
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        const CSeqStep& step = seq.SeqStep(s);
        std::string line = std::to_string(step.Duration());
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& event = step.SeqEvent(e);
            const char* sign = event.EventType() == CSeqEvent::kNoteOn    ? " +"
                               : event.EventType() == CSeqEvent::kNoteOff ? " -"
                                                                          : " ?";
            line += sign + std::to_string(event.Note().MIDIVal());
        }
        lines.push_back(line);
    }
    return lines;
}

// Every event carries the given channel and show flag, and every note-on the given velocity.
inline void expectEventsAll(const CSequence& seq, int channel, int velocity, bool show,
                            const std::string& what)
{
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        const CSeqStep& step = seq.SeqStep(s);
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& event = step.SeqEvent(e);
            const std::string where =
                what + " step " + std::to_string(s) + " event " + std::to_string(e);
            EXPECT_EQ(event.Note().Channel(), channel) << where;
            EXPECT_EQ(event.Show(), show) << where;
            if (event.EventType() == CSeqEvent::kNoteOn) {
                EXPECT_EQ(event.Note().Volume(), velocity) << where;
            }
        }
    }
}

// Every note-off releases a sounding key, and nothing sounds after the last step.
inline void expectReleasesBalance(const CSequence& seq, const std::string& what)
{
    std::set<int> sounding;
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        const CSeqStep& step = seq.SeqStep(s);
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& event = step.SeqEvent(e);
            const int key = event.Note().MIDIVal();
            if (event.EventType() == CSeqEvent::kNoteOn) {
                sounding.insert(key);
            } else {
                EXPECT_EQ(sounding.erase(key), 1u) << what << " step " << s << " key " << key;
            }
        }
    }
    EXPECT_TRUE(sounding.empty()) << what;
    EXPECT_EQ(seq.SeqStep(seq.SeqSteps()).Duration(), 0) << what;
}
