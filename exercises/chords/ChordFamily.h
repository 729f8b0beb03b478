#pragma once

#include "exercises/protocol/ExerciseStarter.h"

// The chord construction and identification types and the windows that carry each out.
QList<ExerciseWindows> ChordFamilyWindows();
