#pragma once

#include "store/WinPos.h"

#include <QString>

class CUserProf;
class QWidget;

// A window's place read from and given to the frame that carries it: a top-level window, or
// the QMdiSubWindow around a child window. A frame, or the widget inside a sub-window, whose
// minimum and maximum sizes are equal counts as fixed-size.
WinPlace PlaceOf(const QWidget* frame);
void SetPlace(QWidget* frame, const WinPlace& place);

// The frame that carries window: its QMdiSubWindow when it has one, else window itself.
QWidget* PlaceFrame(QWidget* window);

// Store and apply window's place under sWindow in profile, or in the run's current profile
// when none is given; nothing happens without a profile or a window. Errors are ignored.
void StoreWinPos(QWidget* window, const QString& sWindow, CUserProf* profile = nullptr);
void ApplyWinPos(QWidget* window, const QString& sWindow, CUserProf* profile = nullptr);
