#pragma once

#include "score/ItemReport.h"

#include <QDateTime>
#include <QList>
#include <QString>

// How a start date and time is written, in the file and in what is exported from it.
inline constexpr const char* kHistoryDateFormat = "yyyy-MM-ddTHH:mm:ss";

// One finished exercise as the history keeps it: the score window's record and its mark.
struct HistoryScore {
    qint64 id = 0;
    qint32 testType = 0;
    QString level;
    qint32 questions = 0;
    qint32 hits = 0;
    qint32 errors = 0;
    // -1 for types without repeats, as in the score.
    qint32 repeats = -1;
    // Seconds.
    qint32 duration = 0;
    QDateTime started;
    qint32 mark = 0;

    bool operator==(const HistoryScore&) const = default;
};

// How often one item was asked and how it went, over the scores of a type (or all).
struct ItemTally {
    QString item;
    qint32 asked = 0;
    qint32 missed = 0;
    qint32 told = 0;
    qint32 repeated = 0;

    bool operator==(const ItemTally&) const = default;
};
