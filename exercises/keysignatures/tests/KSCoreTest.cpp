/*
 * Tests the key-signature pieces without any window: level presets, the stored record's layout,
 * the scales and tags derived from the options, the construction judge, key labels, identification
 * codes and texts, and the clef register. SetUp points text lookup at the fixture's language
 * member, so a test switches to Spanish just by assigning it. TearDown clears that source again.
 */
#include "exercises/keysignatures/CKSConstructionJudge.h"
#include "exercises/keysignatures/CKSStoredOptions.h"
#include "exercises/keysignatures/KSKeyCodes.h"
#include "exercises/keysignatures/KSLevels.h"
#include "exercises/keysignatures/KSRegister.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "generate/CAleaScale.h"
#include "generate/CRandomSource.h"
#include "store/CExeOpts.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// Letter indices as passed to Value, C as 0 through B as 6.
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;

class KSCore : public ::testing::Test {
protected:
    void SetUp() override { SetLangSource([this] { return language; }); }
    void TearDown() override { SetLangSource(nullptr); }

    // The id is 1 for a major scale and 2 for a minor one, as the tests below use it. The tonic
    // sits in octave 5.
    static CScale scale(int id, int letter, int accidental)
    {
        CScale s;
        s.Value(id, letter, accidental, 5);
        return s;
    }
    static CNote note(int letter, int accidental, int octave = 5)
    {
        CNote n;
        n.Value(letter, accidental, octave);
        return n;
    }
    // Record items are numbered from 1 up to and including Count.
    static QList<qint32> values(const std::shared_ptr<CExeOpts>& record)
    {
        QList<qint32> list;
        for (qint16 i = 1; i <= record->Count(); ++i)
            list << record->Item(i).lVal();
        return list;
    }

    int language = Lang::English;
};

TEST_F(KSCore, LevelPresetsFollowTheTable)
{
    // Level: keys (0 major, 1 minor, 2 both), accidentals option (0 sharp, 1 flat, 2 any), limit.
    const struct {
        int level;
        qint32 keys, accidentals;
        bool limit;
    } table[] = {{1, 0, 0, true}, {2, 0, 1, true}, {3, 1, 0, true}, {4, 1, 1, true},
                 {5, 2, 2, true}, {6, 2, 2, false},
                 // any other level gives the base: major, sharp, limited
                 {0, 0, 0, true}, {7, 0, 0, true}};
    EXPECT_EQ(KSLevels::kLevels, 6);
    for (const auto& row : table) {
        const KSLevel preset = KSLevels::Preset(row.level);
        EXPECT_EQ(preset.keys, row.keys) << row.level;
        EXPECT_EQ(preset.accidentalsIndex, row.accidentals) << row.level;
        EXPECT_EQ(preset.limitKey, row.limit) << row.level;
    }
}

TEST_F(KSCore, StoredRecordKeepsItsEightItemsInOrder)
{
    CKSStoredOptions options;
    options.timed = true;
    options.duration = 90;
    options.limitKey = false;
    options.accidentalsIndex = 1;
    options.userDefined = true;
    options.level = 4;
    options.clef = 3;
    options.keys = CKSStoredOptions::kBoth;
    COptionsWriter writer(QStringLiteral("5"));
    options.Write(writer);
    // Layout: timed, duration, limitKey, accidentals index, userDefined, level, clef, keys. True
    // is stored as -1 for userDefined and as 1 for timed, so the false limitKey gives 0.
    EXPECT_EQ(values(writer.Record()), (QList<qint32>{1, 90, 0, 1, -1, 4, 3, 2}));

    const CKSStoredOptions back = CKSStoredOptions::Read(COptionsReader(writer.Record()));
    COptionsWriter again(QStringLiteral("5"));
    back.Write(again);
    EXPECT_EQ(values(again.Record()), values(writer.Record()));
    // Index 1 reads back as the flat-side tag.
    EXPECT_EQ(back.Accidentals(), CAleaScale::kFlatSide);

    // A new user: limited, not timed, a minute, clef 1, level 1 predefined, major.
    COptionsWriter fresh(QStringLiteral("6"));
    CKSStoredOptions().Write(fresh);
    // Defaults: untimed, 60 seconds, limited, sharp index 0, predefined, level 1, clef 1, major.
    EXPECT_EQ(values(fresh.Record()), (QList<qint32>{0, 60, 1, 0, 0, 1, 1, 0}));
}

TEST_F(KSCore, KeysAndAccidentalsGiveTheScalesAndTagsAsked)
{
    const struct {
        qint32 keys;
        QList<qint32> scales;
        bool major, minor;
    } keys[] = {{0, {1}, true, false}, {1, {2}, false, true}, {2, {1, 2}, true, true}};
    for (const auto& row : keys) {
        CKSStoredOptions o;
        o.keys = row.keys;
        EXPECT_EQ(o.ConstructionScales(), row.scales) << row.keys;
        EXPECT_EQ(o.WantsMajor(), row.major) << row.keys;
        EXPECT_EQ(o.WantsMinor(), row.minor) << row.keys;
    }
    // Indices 0, 1 and 2 map to the tags 1 (sharp), -1 (flat) and 2 (any).
    const qint32 tags[] = {1, -1, 2};
    for (int index = 0; index < 3; ++index) {
        CKSStoredOptions o;
        o.accidentalsIndex = index;
        EXPECT_EQ(o.Accidentals(), tags[index]) << index;
    }
    CKSStoredOptions o;
    o.clef = 2;
    o.keys = 1;
    o.accidentalsIndex = 2;
    o.limitKey = false;
    // Score properties run clef, keys, accidentals index, limit.
    const QVariantList props = o.ScoreProperties();
    ASSERT_EQ(props.size(), 4);
    EXPECT_EQ(props[0].toInt(), 2);
    EXPECT_EQ(props[1].toInt(), 1);
    EXPECT_EQ(props[2].toInt(), 2);
    EXPECT_FALSE(props[3].toBool());
}

TEST_F(KSCore, ConstructionJudgesOrderCountAndKindButNotOctave)
{
    CKSConstructionJudge judge;
    judge.setKey(scale(1, D, 0)); // D major: F sharp, C sharp
    EXPECT_EQ(judge.Kind(), 1);
    EXPECT_EQ(judge.Letters(), (QList<int>{F, C}));
    const struct {
        const char* what;
        QList<CNote> entered;
        bool right;
    } cases[] = {
        {"in order", {note(F, 1), note(C, 1)}, true},
        {"any octave", {note(F, 1, 4), note(C, 1, 6)}, true},
        {"order matters", {note(C, 1), note(F, 1)}, false},
        {"one missing", {note(F, 1)}, false},
        {"one too many", {note(F, 1), note(C, 1), note(G, 1)}, false},
        {"flats for sharps", {note(F, -1), note(C, -1)}, false},
        {"naturals", {note(F, 0), note(C, 0)}, false},
        {"nothing", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judge.IsCorrect(c.entered), c.right) << c.what;

    // Seven sharps for a four-sharp key are wrong by count, though the first four are right.
    judge.setKey(scale(1, E, 0));
    QList<CNote> seven;
    for (int letter : {F, C, G, D, A, E, B})
        seven << note(letter, 1);
    EXPECT_FALSE(judge.IsCorrect(seven));
    // The first four sharps alone are exactly E major's signature.
    EXPECT_TRUE(judge.IsCorrect(seven.mid(0, 4)));

    // Flats: E flat major's B, E, A flat.
    judge.setKey(scale(1, E, -1));
    EXPECT_EQ(judge.Kind(), -1);
    EXPECT_TRUE(judge.IsCorrect({note(B, -1), note(E, -1, 4), note(A, -1, 6)}));
    // Answer puts every sign in octave 5, whatever octaves the entry used.
    const QList<CNote> told = judge.Answer();
    ASSERT_EQ(told.size(), 3);
    EXPECT_EQ(told[2].Note(), A);
    EXPECT_EQ(told[2].Accidental(), -1);
    EXPECT_EQ(told[2].Octave(), 5);
    EXPECT_TRUE(judge.IsCorrect(told));

    // A minor has none: only an empty entry would be right (the exercise never asks it).
    judge.setKey(scale(2, A, 0));
    EXPECT_EQ(judge.Kind(), 0);
    EXPECT_TRUE(judge.Letters().isEmpty());
}

TEST_F(KSCore, KeyLabelDropsTheNaturalOfAMinorKeyInProperCase)
{
    // KeyLabel removes "Natural" from minor names only when the word follows the tonic.
    EXPECT_EQ(CKSConstructionJudge::KeyLabel(scale(2, A, 0).LongName()), QStringLiteral("A Minor"));
    EXPECT_EQ(CKSConstructionJudge::KeyLabel(scale(2, F, 1).LongName()),
              QStringLiteral("F Sharp Minor"));
    EXPECT_EQ(CKSConstructionJudge::KeyLabel(scale(1, B, -1).LongName()),
              QStringLiteral("B Flat Major"));
    // The word is cut only after the tonic's name.
    EXPECT_EQ(CKSConstructionJudge::KeyLabel(QStringLiteral("Natural")), QStringLiteral("Natural"));
}

TEST_F(KSCore, IdentificationCodesAndTheirExpectedKeys)
{
    // Fifteen codes in each list; they are not consecutive, and the major and minor lists differ.
    EXPECT_EQ(KSKeyCodes::MajorCodes(),
              (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 10, 14, 15, 16, 18, 19, 20}));
    EXPECT_EQ(KSKeyCodes::MinorCodes(),
              (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 16, 19, 20}));
    const struct {
        int letter, accidental;
        int major, minor;
    } keys[] = {
        {E, -1, 16, 0},  // E flat major: E flat and C
        {F, 0, 3, 1},    // F major: F and D
        {C, 1, 7, 12},   // C sharp major: C sharp and A sharp
        {C, 0, 0, 5},    // C major, no signature: C and A
        {G, -1, 18, 16}, // G flat major: G flat and E flat
        {A, -1, 19, 3},  // A flat major: A flat and F
    };
    for (const auto& k : keys) {
        const KSKeyCodes::Expected e = KSKeyCodes::ExpectedFor(scale(1, k.letter, k.accidental));
        EXPECT_EQ(e.major, k.major) << k.letter << k.accidental;
        EXPECT_EQ(e.minor, k.minor) << k.letter << k.accidental;
    }
    // TonicOf and CodeOf are inverses on every code in either list.
    for (int code : KSKeyCodes::MajorCodes() + KSKeyCodes::MinorCodes())
        EXPECT_EQ(KSKeyCodes::CodeOf(KSKeyCodes::TonicOf(code)), code);
}

TEST_F(KSCore, KeyTextsAreProperCaseInEnglishAndLowerCaseInSpanish)
{
    // With English text the result is proper case; in Spanish, with the last argument true, it
    // comes out all lower case.
    EXPECT_EQ(KSKeyCodes::KeyText(note(F, 1), false, false), QStringLiteral("F Sharp Major"));
    EXPECT_EQ(KSKeyCodes::KeyText(note(E, -1), true, false), QStringLiteral("E Flat Minor"));
    language = Lang::Spanish;
    const QString spanish = KSKeyCodes::KeyText(note(F, 1), true, true);
    EXPECT_EQ(spanish, spanish.toLower());
    EXPECT_TRUE(spanish.endsWith(LoadText(TextId::Minor).toLower())) << spanish.toStdString();
}

TEST_F(KSCore, RegisterKeepsTonicsInTheClefsRange)
{
    // A fixed seed makes the generator's draws repeatable; it is released afterwards so later
    // tests draw freely.
    CRandomSource::FixSeed(7);
    const struct {
        int clef, lowest, highest;
    } table[] = {{1, 60, 83}, {2, 39, 62}, {3, 50, 73}, {4, 46, 69},
                 {5, 57, 80}, {6, 53, 76}, {7, 43, 66}};
    for (const auto& row : table) {
        CAleaScale generator;
        UseKeySignatureRegister(generator, row.clef);
        EXPECT_EQ(generator.MinMIDIVal(), row.lowest) << row.clef;
        EXPECT_EQ(generator.MaxMIDIVal(), row.highest) << row.clef;
    }
    CRandomSource::ReleaseSeed();
}

} // namespace
