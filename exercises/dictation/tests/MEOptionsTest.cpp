/*
 * Tests the melodic dictation options window through the shared options-window fixture. It checks
 * captions and list contents, the defaults for a new user, and how the level slider applies
 * presets. It also checks that changes by hand make the level user defined, and that confirmed
 * options are stored and read back.
 */
#include "exercises/dictation/frmMEOptions.h"
#include "exercises/protocol/testing/OptionsWindowTest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>

namespace {

using MEOptions = OptionsWindowTest<frmMEOptions>;

TEST_F(MEOptions, CaptionsAndLists)
{
    frmMEOptions& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Melodic Dictation"));
    const char* choices[] = {"Selected key", "Major keys only", "Minor keys only",
                             "Major and minor keys", "Chromatic"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(child<QRadioButton>(w, QStringLiteral("optScale_%1").arg(i).toLatin1())->text(),
                  QLatin1String(choices[i]));
    auto* keys = child<QComboBox>(w, "cboScales");
    // 24 keys with A minor at position 19, and 13 note counts from 3 to 15, with each item's data
    // holding its count.
    ASSERT_EQ(keys->count(), 24);
    EXPECT_EQ(keys->itemText(0), QStringLiteral("C Major"));
    EXPECT_EQ(keys->itemText(19), QStringLiteral("A Minor"));
    auto* notes = child<QComboBox>(w, "cboNotes");
    ASSERT_EQ(notes->count(), 13);
    EXPECT_EQ(notes->itemText(0), QStringLiteral("3"));
    EXPECT_EQ(notes->itemData(12).toInt(), 15);
    EXPECT_EQ(child<QCheckBox>(w, "chkReference")->text(), QStringLiteral("Show first note"));
}

TEST_F(MEOptions, ANewUserGetsLevelOne)
{
    frmMEOptions& w = open();
    EXPECT_EQ(w.LevelCount(), 24);
    EXPECT_EQ(w.Level(), 1);
    EXPECT_FALSE(w.UserDefined());
    EXPECT_EQ(w.Scales(), 0);
    EXPECT_EQ(w.SelectedScaleID(), 0);
    EXPECT_EQ(w.SelectedScale().LongName(), QStringLiteral("C Major"));
    EXPECT_EQ(w.Notes(), 3);
    EXPECT_EQ(w.Tempo(), 1000);
    EXPECT_TRUE(w.Reference());
    EXPECT_TRUE(w.Play1());
    EXPECT_TRUE(w.Play2());
    EXPECT_EQ(w.Clave(), 1);
}

TEST_F(MEOptions, TheSliderAppliesTheLevelPresets)
{
    // Level: key choice, key position, notes.
    const struct {
        int level, choice, position, notes;
    } table[] = {{24, 4, 0, 10}, {1, 0, 0, 3},   {8, 0, 19, 10}, {6, 0, 19, 6},
                 {11, 1, 0, 8},  {13, 2, 0, 3},  {20, 3, 0, 10}, {22, 4, 0, 6}};
    frmMEOptions& w = open();
    // Each level sets choice, key position and notes; the key list is enabled only for choice 0,
    // the selected key.
    for (const auto& row : table) {
        child<QSlider>(w, "sldLevel")->setValue(row.level);
        EXPECT_EQ(w.Scales(), row.choice) << row.level;
        EXPECT_EQ(w.SelectedScaleID(), row.position) << row.level;
        EXPECT_EQ(w.Notes(), row.notes) << row.level;
        EXPECT_EQ(child<QComboBox>(w, "cboScales")->isEnabled(), row.choice == 0) << row.level;
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(row.level));
    }
}

TEST_F(MEOptions, ChangesByHandMakeTheLevelUserDefined)
{
    frmMEOptions& w = open();
    click(w, "optScale_3");
    EXPECT_EQ(levelLabel(w), QStringLiteral("User defined level"));
    EXPECT_FALSE(child<QComboBox>(w, "cboScales")->isEnabled());
    // A second window, opened fresh, shows that the speed slider alone makes the level user
    // defined; 90 beats a minute gives 667 ms.
    frmMEOptions& tempo = open();
    child<QSlider>(tempo, "sldSpeed")->setValue(90);
    EXPECT_TRUE(tempo.UserDefined());
    EXPECT_EQ(tempo.Tempo(), 667);
}

TEST_F(MEOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    frmMEOptions& w = open();
    child<QSlider>(w, "sldLevel")->setValue(7);
    w.setSelectedScaleID(5);
    w.setNotes(12);
    w.setReference(false);
    w.setSpeed(100);
    w.setPlay2(false);
    w.setTimed(true);
    w.setDurationSeconds(300);
    w.setClave(4);
    click(w, "cmdOK");
    ASSERT_TRUE(w.OK());
    w.Unload();
    // Level 7's preset choice 0, position 5, timed, 300 s, no reference, speed 100, play1 -1,
    // play2 0, 12 notes stored as position 9, user defined -1, level 7, clef 4.
    EXPECT_EQ(storedItems(10), (QList<qint32>{0, 5, 1, 300, 0, 100, -1, 0, 9, -1, 7, 4}));

    frmMEOptions& again = open();
    EXPECT_EQ(again.SelectedScaleID(), 5);
    EXPECT_EQ(again.Notes(), 12);
    EXPECT_FALSE(again.Reference());
    EXPECT_EQ(again.Speed(), 100);
    EXPECT_FALSE(again.Play2());
    EXPECT_EQ(again.Duration(), 300);
    EXPECT_EQ(again.Clave(), 4);
    // Setting the key and notes by hand after the preset leaves the stored level user defined.
    EXPECT_EQ(levelLabel(again), QStringLiteral("User defined level"));
}

} // namespace
