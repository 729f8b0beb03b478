/*
 * Builds lists and trees of CatalogueNode for choosing chord types, captioned through
 * CChord::TypeName and LoadText. The flat lists give one leaf per chord ID in a set order.
 * ChordTreeFull nests the same IDs under four text groups. Its last group comes from ninthGroups,
 * which is also the whole of ChordTreeShort.
 */
#include "theory/ChordCatalogue.h"

#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CChord.h"
#include "theory/CChordTable.h"

#include <initializer_list>

namespace {

constexpr int kTriadsText = TextId::Triads;
constexpr int kSeventhsText = TextId::Sevenths;
constexpr int kNinthsText = TextId::Ninths;
constexpr int kEleventhsText = TextId::T11thsAnd13ths;

// extended lists the chords whose leaves are captioned by treeQualifier alone, under the ninth
// type's name.
struct NinthGroup {
    int ninth;
    std::initializer_list<int> extended;
};

// The ninth types in tree order, each with the chords that extend it.
const NinthGroup kNinthGroups[] = {
    {16, {21, 22, 30, 31}}, {17, {23, 24, 32, 33, 34}}, {20, {25, 26, 35}}, {18, {27, 28, 36, 37}},
    {19, {29, 38}},
};

CatalogueNode chordLeaf(int id)
{
    // The leaf carries the chord ID as tag, with no key and no children.
    return CatalogueNode{CChord::TypeName(id), id, QString(), {}};
}

QList<CatalogueNode> chordLeaves(std::initializer_list<int> ids)
{
    QList<CatalogueNode> leaves;
    for (int id : ids)
        leaves.append(chordLeaf(id));
    return leaves;
}

// The group's tag is a text id, not a chord ID, and its key repeats its caption.
CatalogueNode group(int textId, const QString& caption, QList<CatalogueNode> children)
{
    return CatalogueNode{caption, textId, caption, std::move(children)};
}

CatalogueNode textGroup(int textId, QList<CatalogueNode> children)
{
    return group(textId, LoadText(textId), std::move(children));
}

// The group caption is the ninth chord's full type name, but its tag is that chord row's nameText
// rather than its ID.
QList<CatalogueNode> ninthGroups()
{
    QList<CatalogueNode> groups;
    for (const NinthGroup& g : kNinthGroups) {
        QList<CatalogueNode> leaves;
        for (int id : g.extended)
            leaves.append(
                CatalogueNode{QLatin1String(FindChordRow(id)->treeQualifier), id, QString(), {}});
        groups.append(
            group(FindChordRow(g.ninth)->nameText, CChord::TypeName(g.ninth), std::move(leaves)));
    }
    return groups;
}

} // namespace

QList<CatalogueNode> ChordTriadsList()
{
    // The flat list puts 4 before 3, while ChordTreeFull's triads group lists 3 before 4.
    return chordLeaves({1, 2, 4, 3});
}

QList<CatalogueNode> ChordSeventhsList()
{
    return chordLeaves({5, 6, 7, 8, 9, 10, 11});
}

QList<CatalogueNode> ChordNinthsList()
{
    // This list orders 19 before 18, unlike the ninths group in ChordTreeFull.
    return chordLeaves({16, 17, 19, 18, 20});
}

QList<CatalogueNode> ChordEleventhsList()
{
    return chordLeaves({21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 33, 36, 37});
}

QList<CatalogueNode> ChordTreeFull()
{
    return {
        textGroup(kTriadsText, chordLeaves({1, 2, 3, 4})),
        textGroup(kSeventhsText, chordLeaves({5, 6, 7, 8, 9, 10, 11})),
        textGroup(kNinthsText, chordLeaves({16, 17, 18, 19, 20})),
        textGroup(kEleventhsText, ninthGroups()),
    };
}

QList<CatalogueNode> ChordTreeShort()
{
    return ninthGroups();
}
