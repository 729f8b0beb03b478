#pragma once

#include "base/CError.h"

// The numbered error CMIDI raises for a platform result code. platformText is the platform's
// description of its last failure, used for codes that have no text of their own.
CError MidiError(quint32 code, const QString& platformText = QString(),
                 const QString& detail = QString());
