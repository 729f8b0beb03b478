#pragma once

#include <memory>

class CInterval;
class CSequence;

// The playback of an ear-training question: melodic (type 3) in three steps, the first note,
// then the second, then silence; harmonic (type 4) in two, both notes together, then silence.
// tempo is how long a note sounds in ms; showFirst and showSecond mark the keys on the
// on-screen keyboard.
std::shared_ptr<CSequence> IEQuestionSequence(int testType, const CInterval& question, int tempo,
                                              bool showFirst, bool showSecond, int volume,
                                              int channel);
