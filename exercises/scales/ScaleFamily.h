#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The scale family's types and the windows that carry each out.
QList<ExerciseWindows> ScaleFamilyWindows();
