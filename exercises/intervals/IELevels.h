#pragma once

#include <QList>
#include <QtGlobal>

// The predefined levels of the interval ear-training options.
namespace IELevels {

constexpr int kCount = 13;
// Every level starts from ascending, simple intervals, nothing checked and this speed.
constexpr int kBaseSpeed = 60;

struct Preset {
    QList<qint32> ids;
    qint32 direction = 1;
    bool compound = false;
    int speed = kBaseSpeed;
};

// The selection of level 1..kCount for type 3 or 4; outside the range, the base state.
Preset ForLevel(int level, int testType);

} // namespace IELevels
