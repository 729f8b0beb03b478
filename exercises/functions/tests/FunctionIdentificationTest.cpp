/*
 * Tests FunctionIdentification's answer tree and the accidental mode it picks for a note, with
 * English as the language source in every test. The tree tests build nodes from a list of family
 * numbers. They compare each top node's caption, key and tag, and its children flattened by
 * children() into "caption=tag" text. The accidental test parses tonic and note names with note(),
 * builds a CScale on each tonic and compares AccidentalMode with the expected mode.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionIdentification.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

using namespace HarmonicFamilies;

constexpr char kLetters[] = "CDEFGAB";

// "F#", "Bb", "Fx": a letter and its accidental signs.
CNote note(const char* text)
{
    const QString t = QLatin1String(text);
    int accidental = 0;
    // Every sign after the letter counts: '#' adds one, 'x' adds two and any other character, such
    // as 'b', takes one away, so "Bbb" gives letter index 6 and accidental -2.
    for (const QChar c : t.mid(1))
        accidental += c == u'#' ? 1 : c == u'x' ? 2 : -1;
    CNote n;
    // The letter's index in kLetters becomes the note number, and every parsed note is put in
    // octave 5.
    n.Value(int(QLatin1String(kLetters).indexOf(t[0])), accidental, 5);
    return n;
}

class FunctionIdentificationTest : public ::testing::Test {
protected:
    void SetUp() override { SetLangSource([] { return Lang::English; }); }
    // Clearing the source keeps the English lambda from reaching tests that run later.
    void TearDown() override { SetLangSource(nullptr); }
};

QString children(const CatalogueNode& node)
{
    QStringList out;
    for (const CatalogueNode& child : node.children)
        out << QStringLiteral("%1=%2").arg(child.caption).arg(child.tag);
    return out.join(QStringLiteral(", "));
}

TEST_F(FunctionIdentificationTest, TheTreeHoldsTheChosenFamiliesWithTheLabelsTheyAnswer)
{
    const QList<CatalogueNode> nodes = FunctionIdentification::AnswerNodes({0, 1, 2, 3, 4, 5});
    struct Row {
        int family;
        int topTag;
        const char* children;
    };
    const Row rows[] = {
        {Triads, 0,
         "I Degree=1159, II Degree=1160, III Degree=1161, IV Degree=1162, V Degree=1163, "
         "VI Degree=1164, VII Degree=1165"},
        {Sevenths, 0,
         "I Degree=1138, II Degree=1139, III Degree=1140, IV Degree=1141, V Degree=1142, "
         "VI Degree=1143, VII Degree=1144"},
        {SecondaryDominants, 0,
         "V / II=1129, V / III=1130, V / IV=1131, V / V=1132, V / VI=1133, V / VII=1134"},
        {SecondaryDiminishedSevenths, 0,
         "VII / II=1122, VII / III=1123, VII / IV=1124, VII / V=1125, VII / VI=1126, "
         "VII / VII=1127"},
        {AugmentedSixths, 0,
         "Italian sixth, 1st. inversion=1072, French Sixth, 2nd. inversion=1054, "
         "German Sixth, 1st. inversion=1068"},
        {NeapolitanSixth, 1011, ""},
    };
    ASSERT_EQ(nodes.size(), 6);
    for (const Row& row : rows) {
        // Indexing by family number works only because all six families 0 to 5 were asked in
        // order, so a node's position equals its family.
        const CatalogueNode& top = nodes[row.family];
        EXPECT_EQ(top.caption, HarmonicFunctionName(row.family)) << row.family;
        EXPECT_EQ(top.key, top.caption) << row.family;
        // Top nodes carry tag 0 except NeapolitanSixth, which has its own tag and an empty child
        // list.
        EXPECT_EQ(top.tag, row.topTag) << row.family;
        EXPECT_EQ(children(top), QLatin1String(row.children)) << row.family;
    }
}

TEST_F(FunctionIdentificationTest, OnlyTheChosenFamiliesAreOfferedInTheirOrder)
{
    // Families 1 and 4 are expected back as Sevenths then AugmentedSixths, with no node for any
    // family left out.
    const QList<CatalogueNode> nodes = FunctionIdentification::AnswerNodes({1, 4});
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes[0].caption, HarmonicFunctionName(Sevenths));
    EXPECT_EQ(nodes[1].caption, HarmonicFunctionName(AugmentedSixths));
}

TEST_F(FunctionIdentificationTest, ANoteShowsItsSignOnlyWhereTheKeySignatureDoesNotGiveIt)
{
    struct Row {
        const char* tonic;
        int scaleType;
        const char* note;
        int mode; // 0 no sign, 1 its own sign, 2 every sign with the natural
    };
    const Row rows[] = {
        {"D", 1, "F#", 0}, {"D", 1, "C#", 0}, {"D", 1, "F", 2},  {"D", 1, "Fx", 2},
        {"D", 1, "A", 1},  {"D", 1, "G#", 1}, {"F", 1, "Bb", 0}, {"F", 1, "B", 2},
        {"F", 1, "E", 1},  {"C", 1, "F#", 1}, {"C", 1, "Ab", 1}, {"A", 3, "G#", 1},
        {"Eb", 1, "Ab", 0}, {"Eb", 1, "A", 2}, {"Eb", 1, "Bbb", 2}, {"Eb", 1, "D", 1},
        {"G", 2, "F#", 1}, {"G", 2, "Bb", 0}, {"G", 2, "E", 2},
    };
    for (const Row& row : rows) {
        const CNote tonic = note(row.tonic);
        CScale scale;
        // An invalid scale would make the comparison meaningless, so ASSERT ends the test there.
        ASSERT_TRUE(scale.Value(row.scaleType, tonic.Note(), tonic.Accidental(), 4)) << row.tonic;
        // The rows expect 0 when the note matches the key signature (F# in D), 2 when the
        // signature alters that letter differently (F or Fx in D) and 1 when the signature leaves
        // the letter alone (A or G# in D).
        EXPECT_EQ(FunctionIdentification::AccidentalMode(scale, note(row.note)), row.mode)
            << row.tonic << " " << row.scaleType << " " << row.note;
    }
}

} // namespace
