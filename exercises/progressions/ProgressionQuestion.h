#pragma once

#include "exercises/progressions/CSeqPack.h"

#include <memory>

class CAnalysis;
class CSequence;

// One question of the progression exercise: a library pack's progression moved to a key and
// to the exercise's tempo, with no key shown on the keyboard while it plays.
struct ProgressionQuestion {
    // The copy that plays: the chords, then the release of the last one, then the tonic chord
    // and its release.
    std::shared_ptr<CSequence> sequence;
    std::shared_ptr<CAnalysis> analysis;
    // The key's tonic as a MIDI value and its index in the 24-key table (-1 when none).
    qint32 tonic = 60;
    int keyIndex = 0;

    // Steps of the playing copy.
    qint32 Steps() const;
    qint32 Chords() const;
    // The last step of the progression proper and the two of the reference chord.
    qint32 LastChordStep() const { return Steps() - 2; }
    qint32 ReferenceFirstStep() const { return Steps() - 1; }

    // The key with the selected tonic 0..11 (C to B): the stored progression in C is moved
    // down to it (by k - 12 semitones), C staying as stored.
    static qint32 SelectedKeyShift(int selectedKey);
    // A random tonic (MIDI 45..60) moves the stored progression by tonic - 60.
    static qint32 AnyKeyShift(qint32 tonic) { return tonic - 60; }

    // The pack's progression copied, moved by shift semitones and played at tempoMs a chord.
    static ProgressionQuestion Make(const CSeqPack& pack, qint32 tonic, qint32 shift,
                                    qint32 tempoMs);
};
