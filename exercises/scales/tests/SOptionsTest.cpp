/*
 * Tests the scale options window for both test types, using the open, click, child, levelLabel and
 * storedItems helpers of OptionsWindowTest. The tests cover captions, the level-1 defaults for a
 * new user, the preset of every slider level as a Row, levels becoming user defined through manual
 * changes, validation that counts scale ids, and the stored layout read back.
 */
#include "exercises/protocol/testing/OptionsWindowTest.h"
#include "exercises/scales/frmSOptions.h"
#include "exercises/scales/tests/FamilyLetters.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>

namespace {

using SOptions = OptionsWindowTest<frmSOptions>;


// One preset: its level, the family letters, the accidentals tag and the key limit.
struct Row {
    int level;
    const char* families;
    // Tags: 1 sharp, -1 flat, 2 any.
    qint32 accidentals; // tag: 1 sharp, -1 flat, 2 any
    bool limit;
};

TEST_F(SOptions, CaptionsAndTitles)
{
    frmSOptions& w = open(7);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Scales - Construction"));
    const struct {
        const char* box;
        const char* caption;
    } boxes[] = {{"chkMajor", "Majors"},      {"chkMinor", "Minors"},
                 {"chkPentatonic", "Pentatonic"}, {"chkGregorian", "Gregorian Modes"},
                 {"chkJazz", "Jazz Modes"},   {"chkWhole", "Whole Tones"},
                 {"chkDim", "Diminished"}};
    // Each box is checked by its object name against its caption.
    for (const auto& b : boxes)
        EXPECT_EQ(child<QCheckBox>(w, b.box)->text(), QLatin1String(b.caption)) << b.box;
    EXPECT_EQ(child<QRadioButton>(w, "optAcc_0")->text(), QStringLiteral("Sharp"));
    EXPECT_EQ(child<QCheckBox>(w, "chkKey")->text(),
              QStringLiteral("Limit key signatures to 4 accidentals"));
    EXPECT_EQ(open(8).windowTitle(), QStringLiteral("Scales - Identification"));
}

TEST_F(SOptions, ANewUserGetsLevelOneOfEachType)
{
    const struct {
        int type;
        int levels;
        QList<qint32> scales;
    } cases[] = {{7, 14, {1}}, {8, 10, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        frmSOptions& w = open(c.type);
        EXPECT_EQ(w.LevelCount(), c.levels) << c.type;
        EXPECT_EQ(w.Level(), 1);
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(w.Scales(), c.scales) << c.type;
        EXPECT_EQ(w.Accidentals(), 1);
        EXPECT_TRUE(w.LimitKey());
        EXPECT_TRUE(w.Play());
        EXPECT_EQ(w.Clave(), 1);
        EXPECT_EQ(w.Duration(), -1);
    }
}

TEST_F(SOptions, TheSliderAppliesTheConstructionPresets)
{
    const Row table[] = {{1, "M", 1, true},        {2, "M", -1, true},       {3, "M", 2, true},
                         {4, "m", 1, true},        {5, "m", -1, true},       {6, "m", 2, true},
                         {7, "Mm", 2, true},       {8, "Mm", 2, false},      {9, "Mmp", 2, true},
                         {10, "Mmp", 2, false},    {11, "Mmpj", 2, true},    {12, "Mmpj", 2, false},
                         {13, "Mmpjwd", 2, false}, {14, "Mmpgjwd", 2, false}};
    frmSOptions& w = open(7);
    // Levels are visited in a scrambled order, so each preset must set every control rather than
    // rely on the level before it.
    for (const int pick : {14, 2, 13, 5, 1, 8, 3, 11, 4, 10, 6, 9, 7, 12}) {
        const Row& row = table[pick - 1];
        child<QSlider>(w, "sldLevel")->setValue(row.level);
        EXPECT_EQ(w.Families(), FamilyLetters(row.families)) << row.level;
        EXPECT_EQ(w.Accidentals(), row.accidentals) << row.level;
        EXPECT_EQ(w.LimitKey(), row.limit) << row.level;
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(row.level));
    }
}

TEST_F(SOptions, TheSliderAppliesTheIdentificationPresets)
{
    const Row table[] = {{1, "Mm", 1, true},      {2, "Mm", -1, true},     {3, "Mm", 2, true},
                         {4, "Mm", 2, false},     {5, "Mmp", 2, true},     {6, "Mmp", 2, false},
                         {7, "Mmpj", 2, true},    {8, "Mmpj", 2, false},   {9, "Mmpjwd", 2, false},
                         {10, "Mmpgjwd", 2, false}};
    frmSOptions& w = open(8);
    // A scrambled order again, so no preset can pass on values left by its neighbour.
    for (const int pick : {10, 2, 9, 1, 5, 3, 8, 4, 7, 6}) {
        const Row& row = table[pick - 1];
        child<QSlider>(w, "sldLevel")->setValue(row.level);
        EXPECT_EQ(w.Families(), FamilyLetters(row.families)) << row.level;
        EXPECT_EQ(w.Accidentals(), row.accidentals) << row.level;
        EXPECT_EQ(w.LimitKey(), row.limit) << row.level;
    }
}

TEST_F(SOptions, ChangesByHandMakeTheLevelUserDefined)
{
    // Each control is tried in a fresh window; cmdAll checks every family box.
    for (const char* control : {"chkJazz", "optAcc_2", "chkKey", "cmdAll"}) {
        frmSOptions& w = open(7);
        click(w, control);
        EXPECT_TRUE(w.UserDefined()) << control;
        EXPECT_EQ(levelLabel(w), QStringLiteral("User defined level")) << control;
    }
}

TEST_F(SOptions, TooFewScalesAreRefusedCountingIdsNotFamilies)
{
    const struct {
        int type;
        const char* families;
        const char* message;
    } cases[] = {
        {7, "", "You must select at least one scale type."},
        {7, "w", nullptr},
        {8, "M", "You must select at least two scale types"},
        {8, "w", "You must select at least two scale types"},
        {8, "m", nullptr},
        {8, "d", nullptr},
    };
    for (const auto& c : cases) {
        frmSOptions& w = open(c.type);
        w.show();
        w.setFamilies(FamilyLetters(c.families));
        QString shown;
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        click(w, "cmdOK");
        if (c.message) {
            EXPECT_EQ(shown, QLatin1String(c.message)) << c.type << c.families;
            EXPECT_FALSE(w.OK());
            // A refused check moves focus to the first family box.
            EXPECT_EQ(w.focusWidget(), child<QWidget>(w, "chkMajor"));
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
            EXPECT_TRUE(w.OK()) << c.type << c.families;
        }
    }
}

TEST_F(SOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    for (int type : {7, 8}) {
        frmSOptions& w = open(type);
        // Level 3 followed by manual changes leaves the level user defined but keeps 3 as the
        // stored level.
        child<QSlider>(w, "sldLevel")->setValue(3);
        click(w, "chkDim");
        click(w, "optAcc_1");
        click(w, "chkKey");
        w.setTimed(true);
        w.setDurationSeconds(210);
        w.setPlay(false);
        w.setClave(5);
        click(w, "cmdOK");
        ASSERT_TRUE(w.OK());
        w.Unload();
        // Seven boxes, timed, duration, chkKey, Play, accidentals, user-defined, level, clef.
        const QList<qint32> boxes = type == 7 ? QList<qint32>{1, 0, 0, 0, 0, 0, 1}
                                              : QList<qint32>{1, 1, 0, 0, 0, 0, 1};
        // optAcc_1 is stored as accidentals index 1 and read back as tag -1 (flat); the key limit
        // is stored as 0 after chkKey was clicked.
        EXPECT_EQ(storedItems(type), boxes + QList<qint32>({1, 210, 0, 0, 1, -1, 3, 5})) << type;

        frmSOptions& again = open(type);
        EXPECT_EQ(again.Families(), type == 7 ? FamilyLetters("Md") : FamilyLetters("Mmd"));
        EXPECT_EQ(again.Accidentals(), -1);
        EXPECT_FALSE(again.LimitKey());
        EXPECT_FALSE(again.Play());
        EXPECT_EQ(again.Duration(), 210);
        EXPECT_EQ(again.Clave(), 5);
        EXPECT_EQ(again.Level(), 3);
        EXPECT_EQ(levelLabel(again), QStringLiteral("User defined level"));
    }
}

} // namespace
