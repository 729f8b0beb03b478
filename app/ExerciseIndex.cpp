/*
 * Builds the navigator's three exercise trees from text ids and exercise types, as fresh values on
 * each call to IndexTree. Leaves carry a type and no children. Groups carry type 0 and the
 * children they are given. The chord tree builds its three sections with chordGroup, using the
 * same texts and type runs as the chord menus in MainMenuTable.
 */
#include "app/ExerciseIndex.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextIds.h"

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
    // The five kinds take consecutive types: with firstType t, triads get t, sevenths t+1, and so
    // on up to mixed chords at t+4.
    static constexpr int kChordTexts[] = {TextId::Triads, TextId::Sevenths, TextId::Ninths, TextId::T11thsAnd13ths, TextId::MixedChords};
    QList<IndexNode> children;
    for (int i = 0; i < 5; ++i)
        children << leaf(kChordTexts[i], firstType + i);
    // The closing leaf takes its own text and type rather than continuing the run at firstType +
    // 5.
    children << leaf(lastText, lastType);
    return group(text, std::move(children));
}

} // namespace

IndexNode IndexTree(int tree)
{
    using namespace TestTypes;
    switch (tree) {
    case 0:
        // Construction and identification are direct leaves. Only ear training is a further group,
        // with its melodic and harmonic leaves.
        return group(TextId::Intervals, {leaf(TextId::Construction, IntervalConstruction), leaf(TextId::Identification, IntervalIdentification),
                            group(TextId::EarTraining, {leaf(TextId::MelodicIntervals, MelodicIntervalEarTraining),
                                         leaf(TextId::HarmonicIntervals, HarmonicIntervalEarTraining)})});
    case 1:
        // Each scale section is a group of two leaves. The same caption ids recur across sections,
        // but every leaf has a different type.
        return group(
            TextId::Scales,
            {group(TextId::Construction, {leaf(TextId::KeySignatures, KeySignatureConstruction), leaf(TextId::Scales, ScaleConstruction)}),
             group(TextId::Identification, {leaf(TextId::KeySignatures, KeySignatureIdentification), leaf(TextId::Scales, ScaleIdentification)}),
             group(TextId::EarTraining, {leaf(TextId::Scales, ScaleEarTraining), leaf(TextId::MelodicDictation, MelodicDictation)})});
    case 2:
        return group(TextId::Chords,
                     {chordGroup(TextId::Construction, TriadConstruction, TextId::HarmonicFunctions, HarmonicFunctionConstruction),
                      chordGroup(TextId::Identification, TriadIdentification, TextId::HarmonicFunctions, HarmonicFunctionIdentification),
                      chordGroup(TextId::EarTraining, TriadEarTraining, TextId::HarmonicProgressions, HarmonicProgressionEarTraining)});
    default:
        // Any other index, negative ones included, gets a node with text 0, type 0 and no
        // children.
        return IndexNode();
    }
}
