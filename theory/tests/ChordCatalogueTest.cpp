/*
 * Checks the chord catalogue builders, which return trees of CatalogueNode with a tag, caption,
 * key and children: flat lists per chord family, a full tree of four groups, and a short tree of
 * the ninth groups alone. Chord leaf captions must equal CChord::TypeName of their tag, while
 * group captions come from RawText at the group's tag plus the language value. Every check runs
 * under a LangScope for both languages.
 */
#include "theory/ChordCatalogue.h"
#include "text/TextTable.h"
#include "theory/CChord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fixes the language for the block's lifetime and passes nullptr to SetLangSource on destruction.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

std::vector<int> tags(const QList<CatalogueNode>& nodes)
{
    std::vector<int> out;
    for (const CatalogueNode& n : nodes)
        out.push_back(n.tag);
    return out;
}

// A leaf as the tree shows it under its ninth type.
struct Leaf {
    int id;
    const char* caption;
};

struct NinthGroup {
    int ninth;
    int text;
    std::vector<Leaf> leaves;
};

// Expected children of each ninth group, in order: the RawText id that is also the group's tag,
// then its leaves. Leaf captions are literal and the same in both languages, double spaces after
// commas included.
const std::vector<NinthGroup> kNinthGroups = {
    {16, 1485, {{21, "11, no 3"}, {22, "#11"}, {30, "11,  13, no 3"}, {31, "#11,  13"}}},
    {17,
     1496,
     {{23, "11, no 3"}, {24, "#11"}, {32, "11,  13, no 3"}, {33, "#11,  13"}, {34, "b13"}}},
    {20, 1518, {{25, "11, no 3"}, {26, "#11"}, {35, "#11,  13"}}},
    {18, 1517, {{27, "11, no 3"}, {28, "#11"}, {36, "11,  13, no 3"}, {37, "#11,  13"}}},
    {19, 1516, {{29, "11"}, {38, "11,  13"}}},
};

// Groups must match kNinthGroups entry by entry; group keys repeat the caption, while leaves carry
// no key and no children.
void expectNinthGroups(const QList<CatalogueNode>& groups, int lang)
{
    ASSERT_EQ(groups.size(), static_cast<int>(kNinthGroups.size()));
    for (int g = 0; g < groups.size(); ++g) {
        const CatalogueNode& node = groups[g];
        const NinthGroup& want = kNinthGroups[g];
        EXPECT_EQ(node.caption, RawText(want.text + lang)) << want.ninth;
        EXPECT_EQ(node.key, node.caption) << want.ninth;
        EXPECT_EQ(node.tag, want.text) << want.ninth;
        ASSERT_EQ(node.children.size(), static_cast<int>(want.leaves.size())) << want.ninth;
        for (int i = 0; i < node.children.size(); ++i) {
            const CatalogueNode& leaf = node.children[i];
            EXPECT_EQ(leaf.tag, want.leaves[i].id);
            EXPECT_EQ(leaf.caption.toStdString(), want.leaves[i].caption) << leaf.tag;
            EXPECT_TRUE(leaf.key.isEmpty()) << leaf.tag;
            EXPECT_TRUE(leaf.children.isEmpty()) << leaf.tag;
        }
    }
}

} // namespace

TEST(ChordCatalogue, ListsCarryTheirIdsInOrderCaptionedWithTheTypeName)
{
    struct Case {
        const char* what;
        QList<CatalogueNode> (*fill)();
        std::vector<int> ids;
    };
    // List order is not numeric: triads put 4 before 3 and ninths 19 before 18, and the elevenths
    // list leaves out 25, 29, 34, 35 and 38, which the tree does show.
    const Case cases[] = {
        {"triads", ChordTriadsList, {1, 2, 4, 3}},
        {"sevenths", ChordSeventhsList, {5, 6, 7, 8, 9, 10, 11}},
        {"ninths", ChordNinthsList, {16, 17, 19, 18, 20}},
        {"elevenths", ChordEleventhsList, {21, 22, 23, 24, 26, 27, 28, 30, 31, 32, 33, 36, 37}},
    };
    for (int lang : {Lang::English, Lang::Spanish}) {
        LangScope scope(lang);
        for (const Case& c : cases) {
            const QList<CatalogueNode> items = c.fill();
            EXPECT_EQ(tags(items), c.ids) << c.what;
            for (const CatalogueNode& item : items) {
                EXPECT_EQ(item.caption, CChord::TypeName(item.tag)) << c.what;
                EXPECT_FALSE(item.caption.isEmpty()) << c.what;
                EXPECT_TRUE(item.children.isEmpty()) << c.what;
            }
        }
    }
    LangScope scope(Lang::English);
    EXPECT_EQ(ChordSeventhsList().last().caption, "Dominant Seventh (b5)");
    EXPECT_EQ(ChordTriadsList()[2].caption, "Diminished");
}

TEST(ChordCatalogue, FullTreeHasFourGroupsAndTheNinthTypesUnderTheLast)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        LangScope scope(lang);
        const QList<CatalogueNode> tree = ChordTreeFull();
        EXPECT_EQ(tags(tree), (std::vector<int>{1003, 1006, 1641, 1642}));
        for (const CatalogueNode& group : tree) {
            EXPECT_EQ(group.caption, RawText(group.tag + lang));
            EXPECT_EQ(group.key, group.caption);
        }
        ASSERT_EQ(tree.size(), 4);
        // Inside the tree the first three groups order their children by id, unlike the flat
        // lists, and the fourth holds the ninth groups instead of chord leaves.
        EXPECT_EQ(tags(tree[0].children), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(tags(tree[1].children), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
        EXPECT_EQ(tags(tree[2].children), (std::vector<int>{16, 17, 18, 19, 20}));
        for (int g = 0; g < 3; ++g) {
            for (const CatalogueNode& leaf : tree[g].children) {
                EXPECT_EQ(leaf.caption, CChord::TypeName(leaf.tag));
                EXPECT_TRUE(leaf.key.isEmpty());
            }
        }
        expectNinthGroups(tree[3].children, lang);
    }
    LangScope scope(Lang::English);
    const QList<CatalogueNode> tree = ChordTreeFull();
    EXPECT_EQ(tree[3].caption, "11ths and 13ths");
    EXPECT_EQ(tree[3].children[1].caption, "Dominanth Minor 9th.");
}

TEST(ChordCatalogue, ShortTreeIsTheNinthTypesAtTheTop)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        LangScope scope(lang);
        expectNinthGroups(ChordTreeShort(), lang);
    }
}
