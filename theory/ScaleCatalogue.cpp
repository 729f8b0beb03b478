/*
 * Builds the option-window scale tree. Each requested family becomes one top-level group whose
 * children are scale-type leaves captioned by CScale::TypeName. Families not asked for are
 * omitted, and the family order stays fixed.
 */
#include "theory/ScaleCatalogue.h"

#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CScale.h"

#include <initializer_list>

namespace {

constexpr int kMajorsText = TextId::Majors;
constexpr int kAndText = TextId::And;
constexpr int kMinorsText = TextId::Minors;
constexpr int kPentatonicText = TextId::Pentatonic;
constexpr int kJazzText = TextId::JazzModes;
constexpr int kGregorianText = TextId::GregorianModes;
constexpr int kOtherText = TextId::OtherScales;

// Groups carry tag 0 and their caption as key. Leaves carry the scale ID as tag and no key.
CatalogueNode group(const QString& caption, std::initializer_list<int> ids)
{
    CatalogueNode node{caption, 0, caption, {}};
    for (int id : ids)
        node.children.append(CatalogueNode{CScale::TypeName(id), id, QString(), {}});
    return node;
}

} // namespace

QList<CatalogueNode> ScaleTree(bool majorMinor, bool pentatonic, bool jazz, bool gregorian,
                               bool other)
{
    QList<CatalogueNode> groups;
    if (majorMinor) {
        // The three texts are joined with single spaces into one caption.
        const QString caption =
            LoadText(kMajorsText) + u' ' + LoadText(kAndText) + u' ' + LoadText(kMinorsText);
        groups.append(group(caption, {1, 2, 3, 4}));
    }
    if (pentatonic)
        groups.append(group(LoadText(kPentatonicText), {21, 22}));
    if (jazz)
        groups.append(group(LoadText(kJazzText), {7, 8, 9, 10, 11, 12, 6}));
    if (gregorian)
        groups.append(group(LoadText(kGregorianText), {13, 14, 15, 16, 17, 18, 19, 20}));
    if (other)
        groups.append(group(LoadText(kOtherText), {5, 24, 25, 23}));
    return groups;
}
