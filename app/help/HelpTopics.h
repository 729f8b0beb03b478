#pragma once

#include <QString>

// The help topic path of a window, such as "\015\015.htm" for "frmOptions"; empty for a window
// without a topic of its own (its F1 then opens the contents).
QString HelpTopicFor(const QString& windowName);
