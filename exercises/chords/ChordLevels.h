#pragma once

#include <QList>
#include <QtGlobal>

// What a predefined level of the chord construction and identification options selects.
struct ChordLevel {
    static constexpr int kAll = -1;
    // The leading list items, or the leading groups of the 11ths and 13ths tree, checked;
    // kAll checks every chord.
    int items = kAll;
    // Inversion numbers checked: root position (1) always, then the first .. fourth.
    QList<qint32> inversions{1};
    // 1 sharps and flats, 2 any accidental.
    qint32 accidentals = 1;

    friend bool operator==(const ChordLevel&, const ChordLevel&) = default;
};

// The level presets of types 11..20. A level outside 1..Levels(type) is taken as the nearest.
namespace ChordLevels {

int Levels(int testType);
ChordLevel Preset(int testType, int level);

} // namespace ChordLevels
