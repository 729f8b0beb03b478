/*
 * Checks how CScores turns one score's counters into a mark and a deduction under a CFormula, and
 * how CalcScore and CalcDeduction take the formula of the score's type from the set. It also
 * checks that counters are kept as 16-bit values, the RoundHalfEven helper, and the 1-based
 * positions in a set. Worked example: 17 hits of 20 is 85 % and 6 errors is 30 %, so 85 - 30 / 4 =
 * 77.5, which rounds to 78. Twenty notes in 300 s is 4 a minute, 6 short of 10; at 2 points each
 * that deducts 12, leaving 66.
 */
#include "score/CScores.h"
#include "score/ScoreRounding.h"

#include <gtest/gtest.h>

namespace {

// Values for CFormula's setters. An errors or repeat divisor of 0 drops that term, and a score's
// repeat count of -1 drops the repeat term too.
struct FormulaValues {
    qint16 errors, repeat, minNotes;
    bool useDeduction;
    qint16 deduction;
};

struct MarkCase {
    const char* what;
    FormulaValues formula;
    qint32 notes, hits, errors, repeat, seconds;
    qint32 deduction;
    qint32 mark;
};

// Type 1's default formula: errors / 4, no repeats, 10 a minute, 2 points each.
constexpr FormulaValues kType1 = {4, -1, 10, false, 2};

// Halves round to even, both in percentages (87.5 -> 88, 86.5 -> 86) and in the rate of notes a
// minute (2.5 -> 2, 3.5 -> 4).
const MarkCase kMarks[] = {
    {"worked example: 77.5 goes to 78, rate 4", kType1, 20, 17, 6, -1, 300, 12, 66},
    {"all right at 5 a minute, type 7 default", {4, -1, 4, false, 2}, 10, 10, 0, -1, 120, 0, 100},
    {"zero seconds lose 2 x 10", kType1, 10, 10, 0, -1, 0, 20, 80},
    {"zero seconds, UseDeduction set", {4, -1, 10, true, 2}, 10, 10, 0, -1, 0, 20, 80},
    {"zero seconds, no deduction", {4, -1, 10, false, 0}, 10, 10, 0, -1, 0, 0, 100},
    {"more errors than questions: 50 - 75", kType1, 10, 5, 30, -1, 60, 0, -25},
    {"the same, slow: -25 - 16", kType1, 10, 5, 30, -1, 300, 16, -41},
    {"87.5 goes to 88", {4, 0, 0, false, 0}, 100, 90, 10, -1, 60, 0, 88},
    {"86.5 goes to 86", {4, 0, 0, false, 0}, 100, 89, 10, -1, 60, 0, 86},
    {"percentages truncate: 66 - 33", {1, 0, 0, false, 0}, 3, 2, 1, -1, 60, 0, 33},
    {"no error term", {0, 0, 0, false, 0}, 3, 2, 1, -1, 60, 0, 66},
    {"no repeat term for a -1 repeat count", {4, 8, 0, false, 0}, 10, 10, 0, -1, 60, 0, 100},
    {"repeat term: 100 - 50 / 8 = 93.75", {4, 8, 0, false, 0}, 10, 10, 0, 5, 60, 0, 94},
    {"type 3 default: 87.5 -> 88, 88 - 2.5 -> 86", {4, 8, 15, false, 2}, 20, 18, 2, 4, 60, 0, 86},
    {"repeat divisor 0 ignores repeats", {4, 0, 0, false, 0}, 10, 10, 0, 5, 60, 0, 100},
    {"rate 2.5 goes to 2", {0, 0, 3, false, 1}, 5, 5, 0, -1, 120, 1, 99},
    {"rate 3.5 goes to 4", {0, 0, 4, false, 1}, 7, 7, 0, -1, 120, 0, 100},
    {"rate 60 / 24 = 2.5 exactly goes to 2", {0, 0, 3, false, 5}, 1, 1, 0, -1, 24, 5, 95},
    {"no questions: percentages 0, rate 0", kType1, 0, 0, 0, -1, 60, 20, -20},
    {"a negative deduction never deducts", {6, 16, 9, false, -1}, 1, 1, 0, 0, 600, 0, 100},
};

CFormula makeFormula(const FormulaValues& v) {
    CFormula f;
    f.setErrors(v.errors);
    f.setRepeat(v.repeat);
    f.setMinNotes(v.minNotes);
    f.setUseDeduction(v.useDeduction);
    f.setDeduction(v.deduction);
    return f;
}

// Value takes repeat last, after the date and seconds, unlike the field order in MarkCase.
CScore makeScore(const MarkCase& c, qint32 type = 1) {
    CScore s;
    s.setTestType(type);
    s.Value(c.notes, c.hits, c.errors, 45000.5, c.seconds, c.repeat);
    return s;
}

} // namespace

TEST(Mark, TableOfMarksAndDeductions) {
    for (const MarkCase& c : kMarks) {
        const CScore score = makeScore(c);
        const CFormula formula = makeFormula(c.formula);
        EXPECT_EQ(CScores::Deduction(score, formula), c.deduction) << c.what;
        EXPECT_EQ(CScores::Mark(score, formula), c.mark) << c.what;
    }
}

// Positions 1 and 2 hold scores of types 1 and 7, and each is marked with its own type's formula.
TEST(Mark, CalcScoreUsesTheFormulaOfTheScoresTypeFromTheSet) {
    CScores scores;
    auto example = std::make_shared<CScore>(makeScore(kMarks[0], 1));
    auto allRight = std::make_shared<CScore>(makeScore(kMarks[1], 7));
    scores.Add(example);
    scores.Add(allRight);
    EXPECT_EQ(scores.CalcScore(1), 66);
    EXPECT_EQ(scores.CalcDeduction(1), 12);
    EXPECT_EQ(scores.CalcScore(2), 100);

    // An edited formula of type 1 marks the same score anew: no deduction, errors / 2.
    scores.AddFormula(1, 2, -1, 10, true, 0);
    // The new type 1 formula has deduction 0 and divides errors by 2: 85 - 30 / 2 = 70.
    EXPECT_EQ(scores.CalcDeduction(1), 0);
    EXPECT_EQ(scores.CalcScore(1), 70);

    for (qint32 missing : {0, 3, -1}) {
        EXPECT_EQ(scores.CalcScore(missing), 0) << missing;
        EXPECT_EQ(scores.CalcDeduction(missing), 0) << missing;
    }
}

// Counters wrap to 16 bits: 65536 + 20 reads back as 20, and 65535 read as a signed value is -1,
// the repeat count that drops the repeat term. The date and duration keep their full values, so
// the mark matches the worked example.
TEST(Mark, CountersAreReadAsSixteenBitValues) {
    CScore s;
    s.Value(65536 + 20, 65536 + 17, 65536 + 6, 1.5, 300, 65535);
    EXPECT_EQ(s.Notes(), 20);
    EXPECT_EQ(s.Hits(), 17);
    EXPECT_EQ(s.Errors(), 6);
    EXPECT_EQ(s.Repeat(), -1);
    EXPECT_EQ(s.DateTime(), 1.5);
    EXPECT_EQ(s.TestDuration(), 300);
    EXPECT_EQ(CScores::Mark(s, makeFormula(kType1)), 66);
}

// Exact halves go to the even neighbour in either sign, and with a negative denominator too (5 /
// -2 gives -2). Other fractions go to the nearest integer: 60000 / 450 = 133.3 gives 133.
TEST(Mark, RoundHalfEvenOnExactFractions) {
    struct Case {
        qint64 num, den, nearest;
    };
    const Case cases[] = {{175, 2, 88}, {173, 2, 86}, {5, 2, 2},         {7, 2, 4},
                          {-5, 2, -2},  {-7, 2, -4},  {-155, 2, -78},    {10, 4, 2},
                          {11, 4, 3},   {9, 4, 2},    {60000, 500, 120}, {60000, 450, 133},
                          {5, -2, -2},  {0, 7, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.num, c.den), c.nearest) << c.num << "/" << c.den;
}

// Remove ignores position 0 and positions past the end, and removing position 2 moves the third
// score up to 2. Clear empties the scores but keeps the formulas, so type 5's MinNotes is still 3.
TEST(Scores, PositionsAreOneBasedAndRenumberAfterRemoval) {
    CScores scores;
    std::shared_ptr<CScore> made[3];
    for (int i = 0; i < 3; ++i) {
        made[i] = std::make_shared<CScore>();
        made[i]->setTestType(i + 1);
        scores.Add(made[i]);
    }
    ASSERT_EQ(scores.Count(), 3);
    EXPECT_EQ(scores.Score(1), made[0]);
    EXPECT_EQ(scores.Score(3), made[2]);
    EXPECT_EQ(scores.Score(4), nullptr);
    EXPECT_EQ(scores.Score(0), nullptr);

    scores.Remove(4);
    scores.Remove(0);
    EXPECT_EQ(scores.Count(), 3);
    scores.Remove(2);
    ASSERT_EQ(scores.Count(), 2);
    EXPECT_EQ(scores.Score(2), made[2]);

    scores.AddFormula(5, 1, 2, 3, true, 4);
    scores.Clear();
    EXPECT_EQ(scores.Count(), 0);
    EXPECT_EQ(scores.Formula(5)->MinNotes(), 3);
}
