#pragma once

#include <QIcon>
#include <QPixmap>

// The toolbar's pictures by image number: 1 exercise index, 2 keyboard, 3 score, 8 help,
// 9 progress.
// Any other number gives a null icon.
QIcon ToolbarImage(int image);

// The program's icon, drawn square at side pixels.
QPixmap ProgramPicture(int side);
