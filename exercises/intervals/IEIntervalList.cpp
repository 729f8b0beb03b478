/*
 * Converts between the stored mask and the ear-training list's interval IDs: bit i stands for
 * kIds[i]. Names come from CInterval.
 */
#include "exercises/intervals/IEIntervalList.h"

#include "theory/CInterval.h"

namespace IEIntervalList {

QList<qint32> PerfectIds()
{
    return QList<qint32>(kIds.begin(), kIds.end());
}

QList<qint32> IdsFromMask(qint32 mask)
{
    QList<qint32> ids;
    // Mask 0b101 sets bits 0 and 2 and gives the IDs {2, 5}.
    for (int bit = 0; bit < kCount; ++bit)
        if (mask & (qint32(1) << bit))
            ids << kIds[bit];
    return ids;
}

qint32 Mask(const QList<qint32>& ids)
{
    qint32 mask = 0;
    for (int bit = 0; bit < kCount; ++bit)
        if (ids.contains(kIds[bit]))
            mask |= qint32(1) << bit;
    return mask;
}

QString Name(qint32 id)
{
    // Each name is looked up through a default-constructed CInterval.
    return CInterval().Name(id);
}

} // namespace IEIntervalList
