#pragma once

#include <QList>
#include <QtGlobal>

// What a predefined level of the construction or identification options selects.
struct IntervalLevel {
    QList<qint32> ids;  // checked list items, in list order
    qint32 accidentals; // 0 none, 1 sharps and flats, 2 any
    qint32 direction;   // 1 ascending, 0 both (construction only)
};

// The level presets of types 1 (levels 1..8) and 2 (levels 1..7). A level outside the range
// is taken as the nearest one.
namespace IntervalLevels {

constexpr int kConstructionLevels = 8;
constexpr int kIdentificationLevels = 7;

IntervalLevel Construction(int level);
IntervalLevel Identification(int level);

} // namespace IntervalLevels
