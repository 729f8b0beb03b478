#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The harmonic-progression exercise's type and the windows that carry it out.
QList<ExerciseWindows> ProgressionFamilyWindows();
