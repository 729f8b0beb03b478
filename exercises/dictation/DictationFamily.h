#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The melodic dictation type and the windows that carry it out.
QList<ExerciseWindows> DictationFamilyWindows();
