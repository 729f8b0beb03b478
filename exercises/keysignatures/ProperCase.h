#pragma once

#include <QString>

// Every word's first letter in upper case and the rest in lower case, as key names show.
QString ProperCase(const QString& text);
