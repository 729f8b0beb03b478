#pragma once

#include "text/TextTable.h"

#include <QLatin1String>
#include <QString>

// The object name that tests, help and accessibility find a control by, set where it is made.
template <class W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A frame's caption: its text followed by a colon.
inline QString FrameTitle(int textId)
{
    return LoadText(textId) + QLatin1Char(':');
}
