/*
 * Checks the exercise catalogue for every test type from 1 to 28: its English name, the names of
 * its options and exercise windows, and its family. It also checks that the Spanish name is built
 * from the Spanish forms of two text ids, and that numbers outside the range give no name and no
 * row. Further tests check the clef table and the harmonic function captions. The fixture points
 * the language source at its lang member, so a test switches language just by assigning lang.
 */
#include "exercises/ExerciseCatalogue.h"

#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda captures this and reads lang on each lookup, so a later assignment takes
        // effect on the next call with nothing else needed.
        SetLangSource([this] { return lang; });
    }
    void TearDown() override { SetLangSource(nullptr); }
    int lang = Lang::English;
};

// textA and textB are English text ids, and the Spanish text is found at the id plus
// Lang::Spanish.
struct NameCase {
    int type;
    const char* english;
    int textA;
    int textB; // 0: text A alone
    const char* optionsWindow;
    const char* exerciseWindow;
};

// The rows are in type order. Types that share windows, such as 11 to 15 on frmCCOptions and
// frmCCTest, differ only in their first text.
const NameCase kNames[] = {
    {1, "Intervals - Construction", 1080, 1040, "frmICOptions", "frmICTest"},
    {2, "Intervals - Identification", 1080, 1077, "frmIIOptions", "frmIITest"},
    {3, "Melodic Intervals - Ear Training", 1082, 1050, "frmIEOptions", "frmIETest"},
    {4, "Harmonic Intervals - Ear Training", 1081, 1050, "frmIEOptions", "frmIETest"},
    {5, "Key Signatures - Construction", 1177, 1040, "frmKSOptions", "frmKSCTest"},
    {6, "Key Signatures - Identification", 1177, 1077, "frmKSOptions", "frmKSITest"},
    {7, "Scales - Construction", 1119, 1040, "frmSOptions", "frmSCTest"},
    {8, "Scales - Identification", 1119, 1077, "frmSOptions", "frmSITest"},
    {9, "Scales - Ear Training", 1119, 1050, "frmSEOptions", "frmSETest"},
    {10, "Melodic Dictation", 1222, 0, "frmMEOptions", "frmMETest"},
    {11, "Triads - Construction", 1003, 1040, "frmCCOptions", "frmCCTest"},
    {12, "Sevenths - Construction", 1006, 1040, "frmCCOptions", "frmCCTest"},
    {13, "Ninths - Construction", 1641, 1040, "frmCCOptions", "frmCCTest"},
    {14, "11ths and 13ths - Construction", 1642, 1040, "frmCCOptions", "frmCCTest"},
    {15, "Mixed Chords - Construction", 1096, 1040, "frmCCOptions", "frmCCTest"},
    {16, "Triads - Identification", 1003, 1077, "frmCCOptions", "frmCITest"},
    {17, "Sevenths - Identification", 1006, 1077, "frmCCOptions", "frmCITest"},
    {18, "Ninths - Identification", 1641, 1077, "frmCCOptions", "frmCITest"},
    {19, "11ths and 13ths - Identification", 1642, 1077, "frmCCOptions", "frmCITest"},
    {20, "Mixed Chords - Identification", 1096, 1077, "frmCCOptions", "frmCITest"},
    {21, "Triads - Ear Training", 1003, 1050, "frmCEOptions", "frmCETest"},
    {22, "Sevenths - Ear Training", 1006, 1050, "frmCEOptions", "frmCETest"},
    {23, "Ninths - Ear Training", 1641, 1050, "frmCEOptions", "frmCETest"},
    {24, "11ths and 13ths - Ear Training", 1642, 1050, "frmCEOptions", "frmCETest"},
    {25, "Mixed Chords - Ear Training", 1096, 1050, "frmCEOptions", "frmCETest"},
    {26, "Harmonic Functions - Construction", 1025, 1040, "frmCFOptions", "frmCFCTest"},
    {27, "Harmonic Functions - Identification", 1025, 1077, "frmCFOptions", "frmCFITest"},
    {28, "Harmonic Progressions - Ear Training", 1558, 1050, "frmHPEOptions", "frmHPETest"},
};

} // namespace

TEST_F(CatalogueTest, EveryTypeIsNamedInEnglishAsTheCatalogueWritesIt) {
    // Matching TestTypes::Count means that adding a type without a row here fails before any name
    // is compared.
    ASSERT_EQ(std::size(kNames), size_t(TestTypes::Count));
    for (const NameCase& c : kNames) {
        EXPECT_EQ(TestTypeName(c.type), QString::fromUtf8(c.english)) << c.type;
        const CatalogueEntry* entry = CatalogueEntryOf(c.type);
        ASSERT_NE(entry, nullptr) << c.type;
        EXPECT_EQ(entry->testType, c.type);
        EXPECT_STREQ(entry->optionsWindow, c.optionsWindow) << c.type;
        EXPECT_STREQ(entry->exerciseWindow, c.exerciseWindow) << c.type;
    }
}

TEST_F(CatalogueTest, AfterASwitchToSpanishTheSameCallJoinsTheSpanishTwins) {
    lang = Lang::Spanish;
    for (const NameCase& c : kNames) {
        // For type 7 the expected name is the Spanish text of 1119, then " - ", then that of 1040.
        // Type 10 has textB 0, so its name is the first text alone.
        QString expected = RawText(c.textA + Lang::Spanish);
        if (c.textB)
            expected += QStringLiteral(" - ") + RawText(c.textB + Lang::Spanish);
        // Requiring text here stops an empty text table from making both sides agree as empty
        // strings.
        ASSERT_FALSE(RawText(c.textA + Lang::Spanish).isEmpty()) << c.type;
        EXPECT_EQ(TestTypeName(c.type), expected) << c.type;
        EXPECT_NE(TestTypeName(c.type), QString::fromUtf8(c.english)) << c.type;
    }
    EXPECT_EQ(TestTypeName(10), QStringLiteral("Dictado melódico"));
    // Switching back to English changes the very next name returned.
    lang = Lang::English;
    EXPECT_EQ(TestTypeName(4), QStringLiteral("Harmonic Intervals - Ear Training"));
}

TEST_F(CatalogueTest, NumbersOutsideTheCatalogueHaveNoNameAndNoRow) {
    // These numbers lie on both sides of the range 1 to 28.
    for (int type : {0, -1, 29, 1000}) {
        EXPECT_TRUE(TestTypeName(type).isEmpty()) << type;
        EXPECT_EQ(CatalogueEntryOf(type), nullptr) << type;
        EXPECT_FALSE(IsTestType(type)) << type;
    }
}

TEST_F(CatalogueTest, FamiliesGroupTheTypesThatShareWindows) {
    struct Case {
        int first, last;
        ExerciseFamily family;
    };
    const Case cases[] = {
        {1, 2, ExerciseFamily::IntervalTheory},         {3, 4, ExerciseFamily::IntervalEarTraining},
        {5, 6, ExerciseFamily::KeySignatures},          {7, 9, ExerciseFamily::Scales},
        {10, 10, ExerciseFamily::MelodicDictation},     {11, 20, ExerciseFamily::ChordTheory},
        {21, 25, ExerciseFamily::ChordEarTraining},     {26, 27, ExerciseFamily::HarmonicFunctions},
        {28, 28, ExerciseFamily::HarmonicProgressions},
    };
    for (const Case& c : cases)
        for (int type = c.first; type <= c.last; ++type)
            EXPECT_EQ(CatalogueEntryOf(type)->family, c.family) << type;
}

TEST_F(CatalogueTest, ClefTableGivesNamesRegistersAndKeyboardHalves) {
    struct Case {
        int clef;
        const char* english;
        int min, max;
        KeyboardRegister keyboard;
    };
    const Case cases[] = {
        {1, "Treble", 56, 83, KeyboardRegister::High},
        {2, "Bass", 36, 62, KeyboardRegister::Low},
        {3, "Alto", 49, 73, KeyboardRegister::High},
        {4, "Tenor", 43, 69, KeyboardRegister::Low},
        {5, "Soprano", 53, 80, KeyboardRegister::High},
        {6, "Mezzo Sopano", 50, 76, KeyboardRegister::High},
        {7, "Baritone", 39, 66, KeyboardRegister::Low},
    };
    for (const Case& c : cases) {
        const ClefEntry* entry = ClefEntryOf(c.clef);
        ASSERT_NE(entry, nullptr) << c.clef;
        EXPECT_EQ(ClefName(c.clef), QString::fromUtf8(c.english));
        EXPECT_EQ(entry->intervalMin, c.min) << c.clef;
        EXPECT_EQ(entry->intervalMax, c.max) << c.clef;
        EXPECT_EQ(entry->keyboard, c.keyboard) << c.clef;
    }
    // Clef 1 is the default.
    EXPECT_EQ(Clefs::Default, 1);
    // Both 0 and 8 lie just outside the clef numbers 1 to 7.
    for (int clef : {0, 8, -1}) {
        EXPECT_EQ(ClefEntryOf(clef), nullptr);
        EXPECT_TRUE(ClefName(clef).isEmpty());
    }
    lang = Lang::Spanish;
    // The Spanish Bass name comes from text 1593 shifted by Lang::Spanish.
    EXPECT_EQ(ClefName(Clefs::Bass), RawText(1593 + Lang::Spanish));
}

TEST_F(CatalogueTest, HarmonicFunctionFamiliesAreCaptionedZeroToFive) {
    const char* english[] = {
        "Triads",           "Sevenths",        "Secondary Dominants", "Secondary Dim. 7ths.",
        "Augmented Sixths", "Neapolitan Sixth"};
    // Families are numbered from 0; -1 and 6 lie outside the range and give empty captions.
    for (int family = 0; family < HarmonicFamilies::Count; ++family)
        EXPECT_EQ(HarmonicFunctionName(family), QString::fromUtf8(english[family])) << family;
    EXPECT_TRUE(HarmonicFunctionName(-1).isEmpty());
    EXPECT_TRUE(HarmonicFunctionName(6).isEmpty());
    lang = Lang::Spanish;
    EXPECT_EQ(HarmonicFunctionName(HarmonicFamilies::NeapolitanSixth),
              QStringLiteral("Sexta napolitana"));
}
