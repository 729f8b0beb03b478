#pragma once

#include "exercises/protocol/CExerciseCounters.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <memory>

class CScore;

// What every exercise window keeps from its loading to its closing: the counters, when it
// started, how long it may run and whether the error sound is playing.
class CExerciseSession {
public:
    static constexpr qint32 kNotTimed = -1;
    // Repeat count of the types that have no repeats.
    static constexpr qint32 kNoRepeats = -1;

    // Zeroes the counters and takes the start time from the current time source; duration is
    // kNotTimed or seconds.
    void Start(qint32 duration);

    CExerciseCounters& Counters() { return m_counters; }
    const CExerciseCounters& Counters() const { return m_counters; }
    // Whole seconds since midnight when the exercise started.
    qint32 StartTime() const { return m_startTime; }
    const QDateTime& StartDateTime() const { return m_startDateTime; }
    qint32 Duration() const { return m_duration; }
    bool Timed() const { return m_duration >= 0; }
    // A timed exercise whose duration has passed; checked only when the next question is due.
    bool TimeUp() const;

    bool ErrorSoundPlaying() const { return m_errorSound; }
    void setErrorSoundPlaying(bool playing) { m_errorSound = playing; }

    // "NN %" of hits among the counted questions, fraction dropped; empty before the first.
    QString HitRateText() const;

    // The score of the exercise so far, or none when no question was finished. properties
    // are the items after the type number.
    std::shared_ptr<CScore> MakeScore(int testType, const QVariantList& properties,
                                      qint32 repeatCount) const;

private:
    CExerciseCounters m_counters;
    qint32 m_startTime = 0;
    QDateTime m_startDateTime;
    qint32 m_duration = kNotTimed;
    bool m_errorSound = false;
};
