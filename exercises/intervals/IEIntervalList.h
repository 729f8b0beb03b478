#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>

// The interval list of the ear-training options: twelve items, each an interval ID, in the order
// the window lists them. The stored mask gives bit 0 to the first item.
namespace IEIntervalList {

constexpr int kCount = 12;
constexpr std::array<qint32, kCount> kIds = {2, 3, 5, 6, 9, 10, 12, 16, 15, 19, 18, 22};
constexpr qint32 kOctaveId = 22;
// The list key of the octave's item.
inline const char* const kOctaveKey = "oct";

// cmdPerfect's set: every item of this list.
QList<qint32> PerfectIds();
// The IDs of the checked items (bits) in list order; bits past the list are ignored.
QList<qint32> IdsFromMask(qint32 mask);
// The mask of the given IDs; IDs that are not listed are ignored.
qint32 Mask(const QList<qint32>& ids);
// The caption of an item: the interval's name in the current language.
QString Name(qint32 id);

} // namespace IEIntervalList
