/*
 * Maps each option family to its scale ids, maps a list of checked boxes to the ids they select,
 * and gives each family's box caption text. Equivalent folds together the ids that the
 * identification exercises treat as one scale, so SameScale can compare an answer with a question.
 */
#include "exercises/scales/ScaleFamilies.h"

#include "text/TextIds.h"

namespace ScaleFamilies {

QList<qint32> IdsOf(Family family)
{
    switch (family) {
    case Majors:
        return {1};
    case Minors:
        return {2, 3, 4};
    case Pentatonic:
        return {21, 22};
    case Gregorian:
        return {13, 14, 15, 16, 17, 18, 19, 20};
    case Jazz:
        return {7, 8, 9, 10, 11, 12, 6};
    case WholeTones:
        return {5};
    case Diminished:
        return {24, 25};
    default:
        return {};
    }
}

QList<qint32> IdsOf(const QList<bool>& checked)
{
    QList<qint32> ids;
    // Reads at most kCount flags, so a shorter list simply selects fewer families. Ids are
    // appended family by family, so {true, true} gives 1, 2, 3, 4.
    for (int family = 0; family < kCount && family < checked.size(); ++family)
        if (checked[family])
            ids << IdsOf(Family(family));
    return ids;
}

int CaptionText(Family family)
{
    static constexpr int kTexts[kCount] = {TextId::Majors,         TextId::Minors,
                                           TextId::Pentatonic,     TextId::GregorianModes,
                                           TextId::JazzModes,      TextId::WholeTones,
                                           TextId::Diminished1046};
    // A family outside the table gives text id 0.
    return family >= 0 && family < kCount ? kTexts[family] : 0;
}

qint32 Equivalent(qint32 id)
{
    switch (id) {
    case 6:
        return 1;
    case 11:
        return 2;
    case 13:
        return 7;
    case 15:
        return 8;
    case 17:
        return 9;
    case 19:
        return 10;
    default:
        return id;
    }
}

bool SameScale(qint32 a, qint32 b)
{
    // Both sides are folded, so SameScale(6, 1) and SameScale(13, 7) hold, while SameScale(13, 15)
    // compares 7 with 8 and fails.
    return Equivalent(a) == Equivalent(b);
}

} // namespace ScaleFamilies
