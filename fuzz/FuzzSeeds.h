#pragma once

#include "fuzz/FuzzTarget.h"

#include <QByteArray>
#include <QList>

// Real inputs made by the program's own code: files of every kind as the program writes them
// (without their header), and the progression-library sources of the repository.
namespace FuzzSeeds {

QList<QByteArray> Seeds(FuzzTarget::Kind kind);

} // namespace FuzzSeeds
