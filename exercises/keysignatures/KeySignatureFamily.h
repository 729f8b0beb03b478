#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The key-signature family's types and the windows that carry each out.
QList<ExerciseWindows> KeySignatureFamilyWindows();
