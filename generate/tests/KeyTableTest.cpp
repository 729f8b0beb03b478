/*
 * Tests the table of 24 major and minor keys: the index found from a mode and a tonic MIDI value,
 * the exact-match test, building each key's scale on octave five and the localized list of key
 * names. LangScope fixes the language for one case and clears the source when it leaves scope, so
 * later cases and tests do not inherit it.
 */
#include "generate/KeyTable.h"
#include "generate/tests/SeededTest.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    ~LangScope() { SetLangSource(nullptr); }
};

} // namespace

TEST(KeyTableTest, IndexFromModeAndTonic)
{
    struct Case {
        int mode, midi, index;
    };
    // Only MIDI values below 72 are found, by pitch class, so 8, 44 and 68 all reach the G# and Ab
    // keys. A mode other than 0 counts as minor here, so 7 and -1 behave like 1, and 70 with mode
    // -1 gives Bb minor, 21.
    const Case cases[] = {
        {1, 44, 16}, {0, 72, -1},  {1, 72, -1}, {0, 60, 0},   {1, 60, 1}, {0, 68, 17},
        {1, 68, 16}, {7, 68, 16},  {0, 71, 22}, {1, 71, 23},  {0, 8, 17}, {0, 63, 6},
        {1, 63, 7},  {0, 100, -1}, {0, 0, 0},   {-1, 70, 21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyTable::KeyIndex(c.mode, c.midi), c.index) << c.mode << " " << c.midi;
}

TEST(KeyTableTest, KeyTestWantsExactModeAndPitch)
{
    struct Case {
        int index, mode, midi;
        bool expected;
    };
    // IsKey needs the exact mode, so 2 fails where 1 passes. A pitch below 72 of the right class
    // passes (48 for index 0, but not 72), and indices outside 0 to 23 always fail.
    const Case cases[] = {
        {16, 1, 44, true},  {16, 0, 44, false}, {17, 0, 56, true},  {17, 1, 56, false},
        {1, 2, 60, false},  {0, 0, 72, false},  {0, 0, 48, true},   {24, 0, 60, false},
        {-1, 0, 60, false}, {23, 1, 71, true},  {23, 1, 70, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyTable::IsKey(c.index, c.mode, c.midi), c.expected)
            << c.index << " " << c.mode << " " << c.midi;
}

TEST(KeyTableTest, EveryKeyIsBuiltOnOctaveFiveAndFoundAgain)
{
    for (int index = 0; index < KeyTable::kKeys; ++index) {
        const CScale key = KeyTable::KeyScale(index);
        // Minor keys are the odd indices up to 15, then 16, 19, 21 and 23, so 17 and 18 are both
        // major.
        const std::set<int> minorKeys{1, 3, 5, 7, 9, 11, 13, 15, 16, 19, 21, 23};
        const int mode = minorKeys.count(index) ? 1 : 0;
        // Major keys use scale ID 1 and minor keys scale ID 4.
        EXPECT_EQ(key.ID(), mode == 0 ? 1 : 4) << index;
        ASSERT_GT(key.Notes(), 0) << index;
        const CNote& tonic = *key.Note(1);
        EXPECT_EQ(tonic.Octave(), 5) << index;
        EXPECT_EQ(KeyTable::KeyIndex(mode, tonic.MIDIVal()), index);
        EXPECT_TRUE(KeyTable::IsKey(index, mode, tonic.MIDIVal()));
    }
    EXPECT_EQ(PitchName(*KeyTable::KeyScale(16).Note(1)), "G#");
    EXPECT_EQ(PitchName(*KeyTable::KeyScale(17).Note(1)), "Ab");
    EXPECT_EQ(PitchName(*KeyTable::KeyScale(7).Note(1)), "Eb");
    // An index outside the table gives a scale with ID 0.
    EXPECT_EQ(KeyTable::KeyScale(24).ID(), 0);
    EXPECT_EQ(KeyTable::KeyScale(-1).ID(), 0);
}

TEST(KeyTableTest, ListNamesInBothLanguages)
{
    struct Case {
        int lang;
        int index;
        const char* name;
    };
    const Case cases[] = {
        {Lang::English, 0, "C Major"},
        {Lang::English, 3, "C sharp Minor"},
        {Lang::English, 20, "B flat Major"},
        {Lang::Spanish, 0, "do mayor"},
        {Lang::Spanish, 16, "sol sostenido menor"},
    };
    for (const Case& c : cases) {
        LangScope lang(c.lang);
        const QStringList names = KeyTable::KeyListNames();
        // The list always holds 24 names, one for each index.
        ASSERT_EQ(names.size(), 24);
        EXPECT_EQ(names[c.index].toStdString(), c.name);
    }
}
