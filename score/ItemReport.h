#pragma once

#include <QString>

// How a question ended: right at the first answer, right after a miss, or told.
enum class ItemOutcome { RightFirstTime = 0, Missed = 1, Told = 2 };

// One question of an exercise as its family names it (an interval type, a chord, a scale, a
// key, a function), for the practice history's weakest items.
struct ItemReport {
    QString item;
    ItemOutcome outcome = ItemOutcome::RightFirstTime;
    qint32 repeats = 0;

    bool operator==(const ItemReport&) const = default;
};
