/*
 * Checks the tree that ScaleTree builds: which of the five groups appear for each combination of
 * its flags, in what order, with which leaves, and with captions in each language. kGroups gives
 * the expected group order and, for each group, the scale IDs of its leaves in leaf order.
 * kEnglishNames gives each leaf's English caption by scale ID. LangScope fixes the language source
 * for the length of one test and clears it afterwards.
 */
#include "theory/ScaleCatalogue.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Installs a source that answers the given language for as long as the scope lives; the destructor
// sets the source to nullptr so later tests do not inherit it.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

struct Group {
    const char* english;
    const char* spanish;
    std::vector<int> ids;
};

const std::array<Group, 5> kGroups{{
    {"Majors and Minors", "Mayores y Menores", {1, 2, 3, 4}},
    {"Pentatonic", "Pentatónicas", {21, 22}},
    {"Jazz Modes", "Modos de jazz", {7, 8, 9, 10, 11, 12, 6}},
    {"Gregorian Modes", "Modos gregorianos", {13, 14, 15, 16, 17, 18, 19, 20}},
    {"Other scales", "Otras escalas", {5, 24, 25, 23}},
}};

// Type names as shown on the leaves, by scale ID.
const char* const kEnglishNames[] = {
    "",
    "Major",
    "Minor Natural",
    "Minor Harmonic",
    "Minor Melodic",
    "Whole Tones",
    "Ionian",
    "Dorian",
    "Phrygian",
    "Lydian",
    "Mixolydian",
    "Aeolian",
    "Locrian",
    "Gregorian Mode I",
    "Gregorian Mode II",
    "Gregorian Mode III",
    "Gregorian Mode IV",
    "Gregorian Mode V",
    "Gregorian Mode VI",
    "Gregorian Mode VII",
    "Gregorian Mode VIII",
    "Pentatonic Major",
    "Pentatonic Minor",
    "Chromatic",
    "Diminished (W-H)",
    "Diminished (H-W)",
};

} // namespace

TEST(ScaleCatalogue, EachAskedGroupComesInOrderWithItsLeaves)
{
    // Each row is the five ScaleTree arguments in group order; the last row asks for nothing and
    // so expects an empty tree.
    const std::array<bool, 5> masks[] = {
        {true, true, true, true, true},
        {false, true, false, true, false},
        {true, false, false, false, true},
        {false, false, false, false, false},
    };
    const LangScope english(Lang::English);
    for (const auto& mask : masks) {
        const QList<CatalogueNode> tree = ScaleTree(mask[0], mask[1], mask[2], mask[3], mask[4]);
        std::vector<const Group*> expected;
        // E.g. the second row keeps groups 1 and 3, so the tree must be Pentatonic then Gregorian
        // Modes.
        for (int g = 0; g < 5; ++g)
            if (mask[g])
                expected.push_back(&kGroups[g]);
        ASSERT_EQ(tree.size(), static_cast<qsizetype>(expected.size()));
        for (qsizetype g = 0; g < tree.size(); ++g) {
            const CatalogueNode& node = tree[g];
            const Group& group = *expected[g];
            EXPECT_EQ(node.caption, QString::fromUtf8(group.english));
            // Group nodes use their caption as key and tag 0; leaves carry the scale ID as tag, an
            // empty key and no children.
            EXPECT_EQ(node.key, node.caption);
            EXPECT_EQ(node.tag, 0);
            ASSERT_EQ(node.children.size(), static_cast<qsizetype>(group.ids.size()));
            for (qsizetype i = 0; i < node.children.size(); ++i) {
                const CatalogueNode& leaf = node.children[i];
                EXPECT_EQ(leaf.tag, group.ids[i]);
                EXPECT_EQ(leaf.caption, QString::fromUtf8(kEnglishNames[group.ids[i]]));
                EXPECT_TRUE(leaf.key.isEmpty());
                EXPECT_TRUE(leaf.children.isEmpty());
            }
        }
    }
}

TEST(ScaleCatalogue, CaptionsFollowTheLanguage)
{
    const LangScope spanish(Lang::Spanish);
    const QList<CatalogueNode> tree = ScaleTree(true, true, true, true, true);
    ASSERT_EQ(tree.size(), 5);
    for (int g = 0; g < 5; ++g)
        EXPECT_EQ(tree[g].caption, QString::fromUtf8(kGroups[g].spanish));
    // tree[2] is Jazz Modes, whose first leaf is ID 7, shown in English as Dorian.
    EXPECT_EQ(tree[2].children[0].caption, QString::fromUtf8("Dórica"));
}
