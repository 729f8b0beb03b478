/*
 * Builds the identification answer tree, one top node per requested family with that family's
 * functions as tagged leaves. It also picks how a chord note's accidental is drawn by comparing
 * the note with the letters of the scale's key signature.
 */
#include "exercises/functions/FunctionIdentification.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

namespace {

constexpr int kDegreeCaptions[] = {TextId::IDegree,  TextId::IIDegree, TextId::IIIDegree,
                                   TextId::IVDegree, TextId::VDegree,  TextId::VIDegree,
                                   TextId::VIIDegree};
// Secondary dominants in the order of the degrees they lead to, II first.
constexpr const char* kRoman[] = {"II", "III", "IV", "V", "VI", "VII"};
// Each entry serves as both the caption's text id and the leaf's tag.
constexpr int kAugmentedSixths[] = {TextId::ItalianSixth1stInversion,
                                    TextId::FrenchSixth2ndInversion,
                                    TextId::GermanSixth1stInversion};

// DrawNote's modes.
constexpr int kNoSign = 0;
constexpr int kOwnSign = 1;
constexpr int kEverySign = 2;

// The key repeats the caption, and a leaf has no children.
CatalogueNode leaf(const QString& caption, int tag)
{
    return {caption, tag, caption, {}};
}

QList<CatalogueNode> childrenOf(int family)
{
    QList<CatalogueNode> children;
    switch (family) {
    case HarmonicFamilies::Triads:
    case HarmonicFamilies::Sevenths: {
        // Tags are first + d, so degree V (d = 4) of the triads is tagged TriadIDegree + 4; the
        // seven ids must be consecutive.
        const int first = family == HarmonicFamilies::Triads ? TextId::TriadIDegree
                                                             : TextId::SeventhIDegree;
        for (int d = 0; d < 7; ++d)
            children << leaf(LoadText(kDegreeCaptions[d]), first + d);
        break;
    }
    case HarmonicFamilies::SecondaryDominants:
        // Entry i leads to degree i + 2; i = 0 gives "V / II" tagged
        // SecondaryDominantOfTheIIDegree.
        for (int i = 0; i < 6; ++i)
            children << leaf(QStringLiteral("V / ") + QLatin1String(kRoman[i]),
                             TextId::SecondaryDominantOfTheIIDegree + i);
        break;
    case HarmonicFamilies::SecondaryDiminishedSevenths:
        for (int i = 0; i < 6; ++i)
            children << leaf(QStringLiteral("VII / ") + QLatin1String(kRoman[i]),
                             TextId::SecondaryDiminished7thOfTheII + i);
        break;
    case HarmonicFamilies::AugmentedSixths:
        for (const int id : kAugmentedSixths)
            children << leaf(LoadText(id), id);
        break;
    // The Neapolitan sixth and unknown families get no children.
    default:
        break;
    }
    return children;
}

} // namespace

namespace FunctionIdentification {

QList<CatalogueNode> AnswerNodes(const QList<qint32>& families)
{
    QList<CatalogueNode> nodes;
    for (const qint32 family : families) {
        const QString caption = HarmonicFunctionName(family);
        // A family without a name gets no node at all.
        if (caption.isEmpty())
            continue;
        const int tag =
            family == HarmonicFamilies::NeapolitanSixth ? TextId::NeapolitanSixth1stInversion : 0;
        nodes << CatalogueNode{caption, tag, caption, childrenOf(family)};
    }
    return nodes;
}

int AccidentalMode(const CScale& scale, const CNote& note)
{
    // Kind 1 means sharps, -1 flats and 0 no signature; with no signature the count is 0, and
    // every note draws its own sign.
    const int kind = scale.KeySignature();
    const int count = kind == 1 ? scale.Sharps() : kind == -1 ? scale.Flats() : 0;
    for (int i = 1; i <= count; ++i) {
        const int letter = kind == 1 ? scale.Sharp(i) : scale.Flat(i);
        // In a key whose sharps include F, F sharp needs no sign, F natural gets every sign, and G
        // falls through to its own sign.
        if (letter == note.Note())
            return note.Accidental() == kind ? kNoSign : kEverySign;
    }
    return kOwnSign;
}

} // namespace FunctionIdentification
