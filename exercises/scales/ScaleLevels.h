#pragma once

#include <QList>
#include <QtGlobal>

// What a predefined level of the scale options selects.
struct ScaleLevel {
    QList<bool> families;    // one flag per family box, in the boxes' order
    qint32 accidentalsIndex; // 0 sharp keys, 1 flat keys, 2 any
    bool limitKey;
};

// The level presets of scale construction (levels 1..14), identification (1..10) and ear
// training (1..4). A level outside the range gives the base of the type.
namespace ScaleLevels {

constexpr int kConstructionLevels = 14;
constexpr int kIdentificationLevels = 10;
constexpr int kEarTrainingLevels = 4;

ScaleLevel Construction(int level);
ScaleLevel Identification(int level);
// Ear training's six boxes: majors and minors, pentatonic, Gregorian, jazz, whole, diminished.
QList<bool> EarTraining(int level);

} // namespace ScaleLevels
