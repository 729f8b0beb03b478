#pragma once

#include <QList>
#include <QtGlobal>

// The check boxes of the scale options and the scale ids each stands for, in the order they
// are added to the options' list of scales.
namespace ScaleFamilies {

// frmSOptions' boxes, in their stored order.
enum Family { Majors, Minors, Pentatonic, Gregorian, Jazz, WholeTones, Diminished, kCount };

QList<qint32> IdsOf(Family family);
// The ids of the checked families, family by family; checked holds one flag per family.
QList<qint32> IdsOf(const QList<bool>& checked);
// The caption text of a family's box.
int CaptionText(Family family);

// Same ids, with the equivalences of the identification exercises: Ionian is Major, Aeolian
// Minor Natural, Gregorian Modes I, III, V and VII their jazz modes.
qint32 Equivalent(qint32 id);
bool SameScale(qint32 a, qint32 b);

} // namespace ScaleFamilies
