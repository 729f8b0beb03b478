#pragma once

#include <QList>
#include <QStringList>

#include <ostream>

// Lets failing checks print Qt lists readably; found by argument-dependent lookup.
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

inline void PrintTo(const QList<int>& list, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < list.size(); ++i)
        *os << (i ? ", " : "") << list[i];
    *os << ']';
}
