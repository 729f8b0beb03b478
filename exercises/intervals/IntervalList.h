#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The interval list of the construction and identification options (types 1 and 2): 18 items
// tagged with interval IDs in a fixed order. Positions are one-based; the stored mask gives
// item 1 bit 0 up to item 18 bit 17.
namespace IntervalList {

constexpr int kCount = 18;

// The ID of item position 1..18, or 0 outside.
int IdAt(int position);
// The position 1..18 of an ID in the list, or 0 when the list does not offer it.
int PositionOf(int id);
// Every ID of the list in list order.
QList<qint32> AllIds();
// Minor and major 2nds, 3rds, 6ths and 7ths, perfect 4th and 5th, in list order.
QList<qint32> PerfectIds();

// The IDs whose bits are set, in list order; bits beyond item 18 are ignored.
QList<qint32> IdsFromMask(qint32 mask);
// The mask of the IDs the list offers; others are ignored.
qint32 MaskFromIds(const QList<qint32>& ids);

// The caption of an item: the interval's name in the current language.
QString ItemName(int id);

} // namespace IntervalList
