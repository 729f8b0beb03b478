#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The interval family's types and the windows that carry each out.
QList<ExerciseWindows> IntervalFamilyWindows();
