#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The harmonic-function family's types and the windows that carry each out.
QList<ExerciseWindows> FunctionFamilyWindows();
