#pragma once

#include <QList>
#include <QtGlobal>

// What a predefined level of chord ear training selects. Applying one first unchecks every
// chord (mixed chords: checks every chord), unchecks the four inversions, checks chkArp and,
// but for 11ths and 13ths, puts the chord duration at its longest; root position keeps its state.
struct ChordEarLevel {
    // List families: the list items checked, item 1 in bit 0. 11ths and 13ths: the number of
    // leading groups checked. Mixed chords: unused.
    qint32 items = 0;
    // The inversions checked besides root position: 2 first .. 5 fourth.
    QList<qint32> inversions;
    // Block chords: chkArp unchecked.
    bool block = false;

    friend bool operator==(const ChordEarLevel&, const ChordEarLevel&) = default;
};

// The level presets of types 21..25. A level outside 1..Levels(type) is taken as the nearest.
namespace ChordEarLevels {

int Levels(int testType);
ChordEarLevel Preset(int testType, int level);
// Whether applying a level puts the duration slider back at its longest.
bool ResetsSpeed(int testType);

} // namespace ChordEarLevels
