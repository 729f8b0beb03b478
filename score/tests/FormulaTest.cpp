/*
 * Checks the CFormulas set and single CFormula objects against a table of the 28 initial rows. It
 * covers the initial set and its order, the CScores default queries and CFormulas::GetDefaults,
 * and how Add overwrites an entry and moves it last. It also covers how a formula missing from a
 * read set is made from defaults without being stored, and the formula text in English and
 * Spanish. The FormulaText fixture switches the language through SetLangSource and removes that
 * source after each test.
 */
#include "score/CScores.h"
#include "score/tests/CMemoryArchive.h"

#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

// One table row: the errors divisor, the repeats divisor, the minimum exercises per minute and the
// deduction.
struct Row {
    qint16 errors, repeat, minNotes, deduction;
};

// The initial set, type by type; 14, 19 and 24 have no defaults of their own and
// carry the values of 13, 18 and 23.
const Row kInitial[28] = {
    {4, -1, 10, 2}, {4, -1, 20, 2}, {4, 8, 15, 2}, {4, 8, 15, 2},  {4, -1, 7, 2}, {4, -1, 10, 2},
    {4, -1, 4, 2},  {4, -1, 16, 2}, {4, 8, 10, 2}, {6, 16, 0, -1}, {4, -1, 9, 2}, {4, -1, 6, 2},
    {4, -1, 4, 2},  {4, -1, 4, 2},  {4, -1, 6, 2}, {4, -1, 9, 2},  {4, -1, 9, 2}, {4, -1, 9, 2},
    {4, -1, 9, 2},  {4, -1, 9, 2},  {4, 8, 9, 2},  {4, 8, 9, 2},   {4, 8, 9, 2},  {4, 8, 9, 2},
    {4, 8, 9, 2},   {4, -1, 9, 2},  {4, -1, 9, 2}, {6, 16, 9, 2},
};

bool hasOwnDefaults(int type) {
    // The three types whose rows copy the type before; the default queries give 0 for them.
    return type != 14 && type != 19 && type != 24;
}

class FormulaText : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads lang on every call, so a test switches language by assigning the
        // member.
        SetLangSource([this] { return lang; });
    }
    // Cleared so no later code calls a lambda that points into a fixture already destroyed.
    void TearDown() override { SetLangSource(nullptr); }
    int lang = Lang::English;
};

} // namespace

TEST(Formulas, InitialSetHoldsEveryTypeInOrderWithTheCarriedOverFill) {
    const CFormulas set;
    ASSERT_EQ(set.Count(), 28);
    for (int type = 1; type <= 28; ++type) {
        const auto f = set.Item(type);
        ASSERT_NE(f, nullptr);
        const Row& r = kInitial[type - 1];
        EXPECT_EQ(f->TestType(), type);
        EXPECT_EQ(f->Errors(), r.errors) << type;
        EXPECT_EQ(f->Repeat(), r.repeat) << type;
        EXPECT_EQ(f->MinNotes(), r.minNotes) << type;
        EXPECT_EQ(f->Deduction(), r.deduction) << type;
        EXPECT_FALSE(f->UseDeduction()) << type;
        // Formula(type) returns the very object held in the set, not a copy.
        EXPECT_EQ(set.Formula(type), f) << type;
    }
}

TEST(Formulas, DefaultQueriesAndFallbackGiveZeroForTypesWithoutARow) {
    CScores scores;
    for (int type = 1; type <= 28; ++type) {
        const Row expected = hasOwnDefaults(type) ? kInitial[type - 1] : Row{0, 0, 0, 0};
        EXPECT_EQ(scores.FormulaDefError(type), expected.errors) << type;
        EXPECT_EQ(scores.FormulaDefRepeat(type), expected.repeat) << type;
        EXPECT_EQ(scores.FormulaDefMinNotes(type), expected.minNotes) << type;
        EXPECT_EQ(scores.FormulaDefDeduction(type), expected.deduction) << type;
    }
    // Types outside 1 to 28 also give 0.
    EXPECT_EQ(scores.FormulaDefError(0), 0);
    EXPECT_EQ(scores.FormulaDefMinNotes(29), 0);
}

TEST(Formulas, GetDefaultsAlwaysClearsUseDeductionAndLeavesOutputsForMissingRows) {
    qint32 errors = 7, repeats = 7, minNotes = 7, deduction = 7;
    bool useDeduction = true;
    // For a type with no defaults of its own, or one out of range, only useDeduction is written,
    // as false; the other outputs keep 7.
    for (int type : {14, 19, 24, 0, 29}) {
        CFormulas::GetDefaults(type, errors, repeats, minNotes, useDeduction, deduction);
        EXPECT_FALSE(useDeduction) << type;
        EXPECT_EQ(errors, 7);
        EXPECT_EQ(repeats, 7);
        EXPECT_EQ(minNotes, 7);
        EXPECT_EQ(deduction, 7);
        useDeduction = true;
    }
    // Type 10 fills all four outputs from its row.
    CFormulas::GetDefaults(10, errors, repeats, minNotes, useDeduction, deduction);
    EXPECT_EQ(errors, 6);
    EXPECT_EQ(repeats, 16);
    EXPECT_EQ(minNotes, 0);
    EXPECT_EQ(deduction, -1);
}

TEST(Formulas, AddOverwritesTheSameObjectAndMovesItToTheEnd) {
    CFormulas set;
    const auto held = set.Formula(3);
    const auto returned = set.Add(3, 1, 2, 3, true, 5);
    // Add on a type already present changes the stored object in place and returns it, so anyone
    // holding the old pointer sees the new values.
    EXPECT_EQ(returned, held);
    EXPECT_EQ(held->Errors(), 1);
    EXPECT_EQ(held->Repeat(), 2);
    EXPECT_EQ(held->MinNotes(), 3);
    EXPECT_TRUE(held->UseDeduction());
    EXPECT_EQ(held->Deduction(), 5);
    EXPECT_EQ(set.Count(), 28);
    // The count stays 28 and the entry moves from position 3 to 28, so position 3 now holds type
    // 4. Positions outside 1 to 28 give null.
    EXPECT_EQ(set.Item(28), held);
    EXPECT_EQ(set.Item(3)->TestType(), 4);
    EXPECT_EQ(set.Item(0), nullptr);
    EXPECT_EQ(set.Item(29), nullptr);
}

TEST(Formulas, AFormulaMissingFromTheSetIsAnUnstoredCopyOfItsDefaults) {
    // An older profile that stored type 2 only.
    CMemoryArchive arch;
    arch.setArcLong(1);
    for (qint16 v : {2, 5, 0, 12, 0, 3})
        arch.setArcInt(v);
    CScores scores;
    // Reading replaces the whole set, which leaves type 2 alone.
    ASSERT_TRUE(scores.Formulas().Deserialize(arch));
    ASSERT_EQ(scores.Formulas().Count(), 1);

    for (int type = 1; type <= 28; ++type) {
        const auto f = scores.Formula(type);
        EXPECT_EQ(f->TestType(), type);
        if (type == 2) {
            EXPECT_EQ(f->Errors(), 5);
            EXPECT_EQ(f->MinNotes(), 12);
            continue;
        }
        const Row expected = hasOwnDefaults(type) ? kInitial[type - 1] : Row{0, 0, 0, 0};
        EXPECT_EQ(f->Errors(), expected.errors) << type;
        EXPECT_EQ(f->Repeat(), expected.repeat) << type;
        EXPECT_EQ(f->MinNotes(), expected.minNotes) << type;
        EXPECT_EQ(f->Deduction(), expected.deduction) << type;
        // For a type missing from the set, Formula builds a new object on each call, so two calls
        // give different pointers and the set stays at one entry.
        EXPECT_NE(scores.Formula(type), f) << "not stored: " << type;
    }
    EXPECT_EQ(scores.Formulas().Count(), 1);
}

TEST_F(FormulaText, FormulaStringInBothLanguages) {
    struct Case {
        Row row;
        bool useDeduction;
        const char* english;
        const char* spanish;
    };
    // The first two cases differ only in useDeduction and give the same text. Across these cases,
    // a part appears for a non-zero errors divisor, a positive repeats divisor and a positive
    // deduction.
    const Case cases[] = {
        {{4, -1, 10, 2},
         false,
         "Score = Hits - Errors / 4 - Deductions",
         "Puntuación = Aciertos - Errores / 4 - Deducciones"},
        {{4, -1, 10, 2},
         true,
         "Score = Hits - Errors / 4 - Deductions",
         "Puntuación = Aciertos - Errores / 4 - Deducciones"},
        {{6, 16, 0, -1},
         false,
         "Score = Hits - Errors / 6 - Repeats / 16",
         "Puntuación = Aciertos - Errores / 6 - Repeticiones / 16"},
        {{0, 0, 10, 0}, true, "Score = Hits", "Puntuación = Aciertos"},
        {{0, 8, 0, 3},
         false,
         "Score = Hits - Repeats / 8 - Deductions",
         "Puntuación = Aciertos - Repeticiones / 8 - Deducciones"},
        {{-2, -1, 0, 0},
         false,
         "Score = Hits - Errors / -2",
         "Puntuación = Aciertos - Errores / -2"},
    };
    for (const Case& c : cases) {
        CFormula f;
        f.setErrors(c.row.errors);
        f.setRepeat(c.row.repeat);
        f.setMinNotes(c.row.minNotes);
        f.setDeduction(c.row.deduction);
        f.setUseDeduction(c.useDeduction);
        lang = Lang::English;
        EXPECT_EQ(f.FormulaString(), QString::fromUtf8(c.english));
        lang = Lang::Spanish;
        EXPECT_EQ(f.FormulaString(), QString::fromUtf8(c.spanish));
    }
}

TEST_F(FormulaText, DefaultFormulasOfTypes1And10ReadAsTheirRowsSay) {
    const CFormulas set;
    EXPECT_EQ(set.Formula(1)->FormulaString(),
              QStringLiteral("Score = Hits - Errors / 4 - Deductions"));
    EXPECT_EQ(set.Formula(10)->FormulaString(),
              QStringLiteral("Score = Hits - Errors / 6 - Repeats / 16"));
    // Type 28's row has all three parts, so its text shows all three.
    EXPECT_EQ(set.Formula(28)->FormulaString(),
              QStringLiteral("Score = Hits - Errors / 6 - Repeats / 16 - Deductions"));
}
