/*
 * Tests how CStepAnalysis turns a code, an inversion and a language into its label, and checks
 * AnalysisCodes' list of codes and its family predicates. The label is the code's text with "
 * (n-1)" added for inversions 2 to 4. Language 1000 turns the German sixth into "6 A". Codes
 * outside the table give an empty string.
 */
#include "exercises/progressions/AnalysisCodes.h"
#include "exercises/progressions/CStepAnalysis.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(AnalysisText, CodesInversionsAndLanguages)
{
    struct Case {
        qint32 code;
        qint32 inversion;
        qint32 language;
        const char* text;
    };
    // Inversion 2 of code 12 gives "V7 (1)" and inversion 4 of code 40 gives "6 F (3)"; inversions
    // 5, 0 and -3 get no suffix. Code -1 reads as the German sixth.
    const Case cases[] = {
        {1, 1, 0, "I"},
        {7, 1, 0, "VII"},
        {8, 1, 0, "I7"},
        {12, 2, 0, "V7 (1)"},
        {14, 3, 1000, "VII7 (2)"},
        {16, 1, 0, "V/II"},
        {21, 1, 0, "V/VII"},
        {23, 1, 0, "VII/II"},
        {28, 4, 0, "VII/VII (3)"},
        {29, 1, 0, "I M"},
        {30, 1, 0, "III +"},
        {31, 1, 0, "IV M"},
        {32, 3, 0, "V M (2)"},
        {33, 1, 0, "VI d"},
        {34, 1, 0, "VII d"},
        {35, 1, 0, "III b"},
        {36, 1, 0, "IV m"},
        {37, 1, 0, "VI b"},
        {38, 1, 0, "6 N"},
        {39, 1, 1000, "6 I"},
        {40, 4, 0, "6 F (3)"},
        {AnalysisCodes::kGermanSixth, 1, 0, "6 G"},
        {AnalysisCodes::kGermanSixth, 1, 1000, "6 A"},
        {AnalysisCodes::kGermanSixth, 2, 1000, "6 A (1)"},
        {-1, 1, 1000, "6 A"},
        {-1, 1, 0, "6 G"},
        {42, 1, 0, "V Dom7"},
        {43, 2, 0, "VIId 7 (1)"},
        {5, 5, 0, "V"},
        {5, 0, 0, "V"},
        {5, -3, 0, "V"},
        {15, 1, 0, ""},
        {22, 2, 0, ""},
        {0, 1, 0, ""},
        {44, 1, 0, ""},
        {99, 3, 1000, ""},
    };
    for (const Case& c : cases) {
        CStepAnalysis sa;
        sa.setAnalysis(c.code);
        sa.setInversion(c.inversion);
        sa.setLanguage(c.language);
        EXPECT_EQ(sa.AnalysisText(), QLatin1String(c.text))
            << c.code << " " << c.inversion << " " << c.language;
    }
}

// A default-built step is code 1 in root position.
TEST(AnalysisText, ANewStepIsRootPositionTonic)
{
    const CStepAnalysis sa;
    EXPECT_EQ(sa.Analysis(), 1);
    EXPECT_EQ(sa.Inversion(), 1);
    EXPECT_EQ(sa.AnalysisText(), QStringLiteral("I"));
}

// The list holds 41 codes, sorted, with gaps at 15, 22 and the legacy German code, and each listed
// code has a non-empty text.
TEST(AnalysisText, EveryListedCodeHasATextAndTheGapsAreLeftOut)
{
    const QList<qint32>& codes = AnalysisCodes::AllCodes();
    EXPECT_EQ(codes.size(), 41);
    EXPECT_TRUE(codes.contains(AnalysisCodes::kGermanSixth));
    for (qint32 gap : {15, 22, AnalysisCodes::kLegacyGermanSixth})
        EXPECT_FALSE(codes.contains(gap)) << gap;
    for (qint32 code : codes)
        EXPECT_FALSE(AnalysisCodes::CodeText(code).isEmpty()) << code;
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

TEST(AnalysisText, ChordFamilies)
{
    struct Case {
        qint32 code;
        bool seventh, secDom, secDim, sixth;
    };
    // Code -1 counts as a sixth, codes 42 and 43 count as sevenths, and the gap codes belong to no
    // family.
    const Case cases[] = {
        {7, false, false, false, false},  {8, true, false, false, false},
        {14, true, false, false, false},  {15, false, false, false, false},
        {16, false, true, false, false},  {21, false, true, false, false},
        {22, false, false, false, false}, {23, false, false, true, false},
        {28, false, false, true, false},  {37, false, false, false, false},
        {38, false, false, false, true},  {41, false, false, false, true},
        {-1, false, false, false, true},  {42, true, false, false, false},
        {43, true, false, false, false},  {44, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalysisCodes::IsSeventh(c.code), c.seventh) << c.code;
        EXPECT_EQ(AnalysisCodes::IsSecondaryDominant(c.code), c.secDom) << c.code;
        EXPECT_EQ(AnalysisCodes::IsSecondaryDiminished(c.code), c.secDim) << c.code;
        EXPECT_EQ(AnalysisCodes::IsSixth(c.code), c.sixth) << c.code;
    }
}
