/*
 * Holds the 18 interval IDs of the construction and identification list in a fixed order.
 * One-based positions map to mask bits at position minus one, and PerfectIds is a 10-ID subset of
 * the list. The lookups return 0 for anything the list does not offer.
 */
#include "exercises/intervals/IntervalList.h"

#include "theory/CInterval.h"

#include <array>

namespace {

constexpr std::array<qint32, IntervalList::kCount> kIds{2,  3,  4,  5,  6,  8,  9,  11, 10,
                                                        12, 14, 13, 16, 15, 17, 19, 18, 20};
constexpr std::array<qint32, 10> kPerfectIds{2, 3, 5, 6, 9, 12, 16, 15, 19, 18};

} // namespace

namespace IntervalList {

int IdAt(int position)
{
    // Position 9 gives kIds[8], which is 10; positions 0 and 19 give 0.
    return position >= 1 && position <= kCount ? kIds[position - 1] : 0;
}

int PositionOf(int id)
{
    // A linear search; 0 can mean "not found" because no position is 0.
    for (int i = 0; i < kCount; ++i)
        if (kIds[i] == id)
            return i + 1;
    return 0;
}

QList<qint32> AllIds()
{
    return QList<qint32>(kIds.begin(), kIds.end());
}

QList<qint32> PerfectIds()
{
    return QList<qint32>(kPerfectIds.begin(), kPerfectIds.end());
}

QList<qint32> IdsFromMask(qint32 mask)
{
    QList<qint32> ids;
    // Bits 18 and above are never tested.
    for (int i = 0; i < kCount; ++i)
        if (mask & (qint32(1) << i))
            ids << kIds[i];
    return ids;
}

qint32 MaskFromIds(const QList<qint32>& ids)
{
    qint32 mask = 0;
    for (qint32 id : ids)
        if (const int position = PositionOf(id))
            mask |= qint32(1) << (position - 1);
    return mask;
}

QString ItemName(int id)
{
    // The caption is looked up through a default-constructed CInterval.
    return CInterval().Name(id);
}

} // namespace IntervalList
