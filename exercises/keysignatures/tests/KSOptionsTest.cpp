/*
 * Tests the key-signature options dialog through OptionsWindowTest. open(type) shows the dialog
 * for exercise 5 or 6, child finds a control by its object name, and storedItems reads what was
 * stored for a type. The tests cover the captions in both languages, a new user's defaults, the
 * slider's presets, user-defined marking, the stored layout with read-back, and cancelling.
 */
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/protocol/testing/OptionsWindowTest.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

namespace {

using KSOptions = OptionsWindowTest<frmKSOptions>;

TEST_F(KSOptions, CaptionsInBothLanguages)
{
    // The same dialog class takes its title from the exercise type it was opened for.
    frmKSOptions& w = open(5);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Key Signatures - Construction"));
    EXPECT_EQ(child<QGroupBox>(w, "frKey")->title(), QStringLiteral("Key:"));
    EXPECT_EQ(child<QRadioButton>(w, "optScales_0")->text(), QStringLiteral("Major"));
    EXPECT_EQ(child<QRadioButton>(w, "optScales_1")->text(), QStringLiteral("Minor"));
    EXPECT_EQ(child<QRadioButton>(w, "optScales_2")->text(), QStringLiteral("Both"));
    EXPECT_EQ(child<QRadioButton>(w, "optAcc_0")->text(), QStringLiteral("Sharp"));
    EXPECT_EQ(child<QRadioButton>(w, "optAcc_1")->text(), QStringLiteral("Flat"));
    EXPECT_EQ(child<QRadioButton>(w, "optAcc_2")->text(), QStringLiteral("Any accidental"));
    EXPECT_EQ(child<QCheckBox>(w, "chkKey")->text(),
              QStringLiteral("Limit key signatures to 4 accidentals"));
    // All and None have nothing to act on here, so they stay hidden.
    EXPECT_FALSE(child<QWidget>(w, "cmdAll")->isVisibleTo(&w));
    frmKSOptions& identification = open(6);
    EXPECT_EQ(identification.windowTitle(), QStringLiteral("Key Signatures - Identification"));

    setLanguage(Lang::Spanish);
    w.ChangeLang();
    EXPECT_EQ(child<QRadioButton>(w, "optScales_0")->text(), LoadText(TextId::Major));
    EXPECT_EQ(child<QGroupBox>(w, "frKey")->title(), LoadText(TextId::Key) + u':');
    EXPECT_NE(child<QRadioButton>(w, "optAcc_0")->text(), QStringLiteral("Sharp"));
}

TEST_F(KSOptions, ANewUserGetsLevelOneOfEachType)
{
    for (int type : {5, 6}) {
        frmKSOptions& w = open(type);
        EXPECT_EQ(w.Level(), 1) << type;
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 1"));
        EXPECT_EQ(w.Keys(), 0);
        // Index 0 gives the sharp tag, 1.
        EXPECT_EQ(w.Accidentals(), 1);
        EXPECT_TRUE(w.LimitKey());
        EXPECT_EQ(w.Clave(), 1);
        EXPECT_FALSE(w.Timed());
        EXPECT_EQ(w.Duration(), -1);
        EXPECT_EQ(w.DurationSeconds(), 60);
        EXPECT_EQ(w.LevelCount(), 6);
    }
}

TEST_F(KSOptions, TheSliderAppliesTheLevelPresets)
{
    // Level: keys (0 major, 1 minor, 2 both), accidentals tag (1 sharp, -1 flat, 2 any), limit.
    const struct {
        int level;
        qint32 keys, accidentals;
        bool limit;
    } table[] = {{1, 0, 1, true}, {2, 0, -1, true}, {3, 1, 1, true},
                 {4, 1, -1, true}, {5, 2, 2, true}, {6, 2, 2, false}};
    frmKSOptions& w = open(5);
    // Levels are visited out of order, so each preset must overwrite values left by a different
    // one.
    for (const auto& row : {table[5], table[0], table[3], table[1], table[4], table[2]}) {
        child<QSlider>(w, "sldLevel")->setValue(row.level);
        EXPECT_EQ(w.Keys(), row.keys) << row.level;
        EXPECT_EQ(w.Accidentals(), row.accidentals) << row.level;
        EXPECT_EQ(w.LimitKey(), row.limit) << row.level;
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(row.level));
    }
}

TEST_F(KSOptions, ChangesByHandMakeTheLevelUserDefined)
{
    for (const char* control : {"optScales_2", "optAcc_1", "chkKey"}) {
        // A fresh dialog for each control, so one click is all that changes it.
        frmKSOptions& w = open(6);
        click(w, control);
        EXPECT_TRUE(w.UserDefined()) << control;
        EXPECT_EQ(levelLabel(w), QStringLiteral("User defined level")) << control;
    }
}

TEST_F(KSOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    for (int type : {5, 6}) {
        frmKSOptions& w = open(type);
        child<QSlider>(w, "sldLevel")->setValue(4);
        click(w, "optScales_2");
        click(w, "chkKey");
        w.setTimed(true);
        w.setDurationSeconds(150);
        w.setClave(7);
        click(w, "cmdOK");
        ASSERT_TRUE(w.OK());
        w.Unload();
        // timed, duration, chkKey, accidentals option, user-defined, level, clef, keys option
        EXPECT_EQ(storedItems(type), (QList<qint32>{1, 150, 0, 1, -1, 4, 7, 2})) << type;

        // The stored user selection stays although level 4's preset differs.
        frmKSOptions& again = open(type);
        EXPECT_EQ(again.Keys(), 2);
        EXPECT_EQ(again.Accidentals(), -1);
        EXPECT_FALSE(again.LimitKey());
        EXPECT_TRUE(again.Timed());
        EXPECT_EQ(again.Duration(), 150);
        EXPECT_EQ(again.Clave(), 7);
        EXPECT_EQ(again.Level(), 4);
        EXPECT_EQ(levelLabel(again), QStringLiteral("User defined level"));
    }
    // One stored record for each exercise type.
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(KSOptions, CancelledOptionsAreNotStored)
{
    frmKSOptions& w = open(5);
    click(w, "optScales_1");
    click(w, "cmdCancel");
    EXPECT_FALSE(w.OK());
    w.Unload();
    // Cancelling writes nothing, so nothing is stored for type 5.
    EXPECT_TRUE(storedItems(5).isEmpty());
}

} // namespace
