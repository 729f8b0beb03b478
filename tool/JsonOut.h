#pragma once

#include <QString>

// Minimal JSON writing that keeps the key order we choose.
QString JsonString(const QString& s);
QString JsonBool(bool b);
