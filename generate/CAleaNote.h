#pragma once

#include "generate/CNoteHistory.h"
#include "theory/CNote.h"

#include <QtGlobal>

// Random notes within a MIDI range that avoid recently given letter-accidental pairs.
class CAleaNote {
public:
    static constexpr qint32 kDefaultMin = 60;
    static constexpr qint32 kDefaultMax = 71;
    static constexpr int kAttempts = 12;

    // Reseeds the random source from the clock.
    CAleaNote();

    qint32 MinMIDIVal() const { return m_min; }
    // Accepted only in 1..126; the maximum is not checked against it.
    void setMinMIDIVal(qint32 value);
    qint32 MaxMIDIVal() const { return m_max; }
    // Accepted only in 1..126 and above MinMIDIVal + 10.
    void setMaxMIDIVal(qint32 value);

    // Never a double accidental; moved by octaves towards the range (only the violated bound
    // is corrected, so a narrow range may still be missed). After 12 refusals by the history
    // the twelfth note is returned unrecorded.
    CNote Note();

    const CNoteHistory& History() const { return m_history; }

private:
    CNoteHistory m_history;
    qint32 m_min = kDefaultMin;
    qint32 m_max = kDefaultMax;
};
