#include "app/ExerciseIndex.h"

#include "exercises/ExerciseCatalogue.h"

namespace {

IndexNode leaf(int text, int type)
{
    return {text, type, {}};
}

IndexNode group(int text, QList<IndexNode> children)
{
    return {text, 0, std::move(children)};
}

// The five chord kinds from firstType on, then the closing entry of the group.
IndexNode chordGroup(int text, int firstType, int lastText, int lastType)
{
    static constexpr int kChordTexts[] = {1003, 1006, 1641, 1642, 1096};
    QList<IndexNode> children;
    for (int i = 0; i < 5; ++i)
        children << leaf(kChordTexts[i], firstType + i);
    children << leaf(lastText, lastType);
    return group(text, std::move(children));
}

} // namespace

IndexNode IndexTree(int tree)
{
    using namespace TestTypes;
    switch (tree) {
    case 0:
        return group(1080, {leaf(1040, IntervalConstruction), leaf(1077, IntervalIdentification),
                            group(1050, {leaf(1082, MelodicIntervalEarTraining),
                                         leaf(1081, HarmonicIntervalEarTraining)})});
    case 1:
        return group(
            1119,
            {group(1040, {leaf(1177, KeySignatureConstruction), leaf(1119, ScaleConstruction)}),
             group(1077, {leaf(1177, KeySignatureIdentification), leaf(1119, ScaleIdentification)}),
             group(1050, {leaf(1119, ScaleEarTraining), leaf(1222, MelodicDictation)})});
    case 2:
        return group(1033,
                     {chordGroup(1040, TriadConstruction, 1025, HarmonicFunctionConstruction),
                      chordGroup(1077, TriadIdentification, 1025, HarmonicFunctionIdentification),
                      chordGroup(1050, TriadEarTraining, 1558, HarmonicProgressionEarTraining)});
    default:
        return IndexNode();
    }
}
