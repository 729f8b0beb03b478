/*
 * Tests the interval exercise's options window through the OptionsWindowTest fixture. open(type)
 * builds a window for type 3 (melodic) or 4 (harmonic), and child<T> finds its widgets by object
 * name. The tests then drive those widgets and read the results back through the window's getters.
 * They cover the interval list and its retranslation, the per-type captions and slider ranges, a
 * new user's defaults, the presets from IELevelTable, which edits turn the level user-defined, the
 * two-interval rule on OK, and the per-type stored record. The `language` setting is read when a
 * window is built, so tests change it before open or call ChangeLang afterwards.
 */
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/tests/IELevelTable.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/OptionsWindowTest.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <functional>

namespace {

class IEOptions : public OptionsWindowTest<frmIEOptions> {
protected:
    // Every row of the interval list lives in this one widget; its row order, not the ids, decides
    // what Intervals() returns.
    static QListWidget* list(QWidget& w) { return child<QListWidget>(w, "lwIntervals"); }
    // Takes the list by value and sorts that copy, so preset ids can be compared whatever order
    // the window returns them in.
    static QList<qint32> sorted(QList<qint32> ids)
    {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

TEST_F(IEOptions, ListHoldsTheTwelveIntervalsInOrderWithNamesAndTags)
{
    // One entry per list row, in row order. The ids are not ascending (16 comes before 15 and 19
    // before 18), so the row order itself is under test.
    const struct {
        qint32 id;
        const char* english;
        const char* spanish;
    } items[] = {
        {2, "minor 2nd.", "2ª menor."},    {3, "major 2nd.", "2ª mayor."},
        {5, "minor 3rd.", "3ª menor."},    {6, "major 3rd.", "3ª mayor."},
        {9, "perfect 4th.", "4ª justa."},  {10, "augmented 4th.", "4ª aumentada."},
        {12, "perfect 5th.", "5ª justa."}, {16, "minor 6th.", "6ª menor."},
        {15, "major 6th.", "6ª mayor."},   {19, "minor 7th.", "7ª menor."},
        {18, "major 7th.", "7ª mayor."},   {22, "perfect 8ve.", "8ª justa."},
    };
    frmIEOptions& w = open(3);
    QListWidget* lw = list(w);
    // Asserted rather than expected, because the loop below indexes items[] by row.
    ASSERT_EQ(lw->count(), int(std::size(items)));
    for (int i = 0; i < lw->count(); ++i) {
        EXPECT_EQ(lw->item(i)->text(), QString::fromUtf8(items[i].english)) << i;
        EXPECT_EQ(lw->item(i)->data(Qt::UserRole).toInt(), items[i].id) << i;
        EXPECT_TRUE(lw->item(i)->flags() & Qt::ItemIsUserCheckable) << i;
    }
    // Only the last row, the octave with id 22, has a second tag, stored under UserRole + 1.
    EXPECT_EQ(lw->item(11)->data(Qt::UserRole + 1).toString(), QStringLiteral("oct"));

    // ChangeLang retranslates the rows already in the list; the window is not reopened.
    language = Lang::Spanish;
    w.ChangeLang();
    for (int i = 0; i < lw->count(); ++i)
        EXPECT_EQ(lw->item(i)->text(), QString::fromUtf8(items[i].spanish)) << i;
}

TEST_F(IEOptions, TestTypeSetsTitleSpeedSliderAndDirections)
{
    // Type 3 drives a tempo slider from 30 to 190 whose value lblTempo shows. Type 4 drives a
    // note-duration slider from 1 to 60 with no value shown, and only Ascending is enabled.
    const struct {
        int type;
        const char* title;
        const char* label;
        bool valueShown;
        int min, max;
        bool otherDirections;
    } cases[] = {
        {3, "Melodic Intervals - Ear Training", "Tempo: ", true, 30, 190, true},
        {4, "Harmonic Intervals - Ear Training", "Note Duration", false, 1, 60, false},
    };
    for (const auto& c : cases) {
        frmIEOptions& w = open(c.type);
        // The window must be shown, because isVisible on lblTempo is only true once its window is
        // on screen.
        w.show();
        EXPECT_EQ(w.TestType(), c.type);
        EXPECT_EQ(w.windowTitle(), QLatin1String(c.title));
        EXPECT_EQ(child<QLabel>(w, "Label1")->text(), QLatin1String(c.label));
        EXPECT_EQ(child<QLabel>(w, "lblTempo")->isVisible(), c.valueShown);
        auto* slider = child<QSlider>(w, "sldSpeed");
        EXPECT_EQ(slider->minimum(), c.min);
        EXPECT_EQ(slider->maximum(), c.max);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_TRUE(child<QRadioButton>(w, "optAsc")->isChecked());
        EXPECT_EQ(child<QRadioButton>(w, "optDesc")->isEnabled(), c.otherDirections);
        EXPECT_EQ(child<QRadioButton>(w, "optBoth")->isEnabled(), c.otherDirections);
        // Direction 1 goes with optAsc checked; the storage test below reads 0 back after optBoth.
        EXPECT_EQ(w.Direction(), 1);
    }
    const struct {
        const char* name;
        const char* text;
    } captions[] = {{"frIntervals", "Intervals:"},
                    {"frDirection", "Direction:"},
                    {"frOther", "Other Options:"}};
    frmIEOptions& w = open(3);
    for (const auto& c : captions)
        EXPECT_EQ(child<QGroupBox>(w, c.name)->title(), QLatin1String(c.text));
    EXPECT_EQ(child<QPushButton>(w, "cmdPerfect")->text(),
              QStringLiteral("Majors, minors and perfects"));
    EXPECT_EQ(child<QRadioButton>(w, "optAsc")->text(), QStringLiteral("Ascending"));
    EXPECT_EQ(child<QRadioButton>(w, "optDesc")->text(), QStringLiteral("Descending"));
    EXPECT_EQ(child<QRadioButton>(w, "optBoth")->text(), QStringLiteral("Both"));
    EXPECT_EQ(child<QCheckBox>(w, "chkCompound")->text(), QStringLiteral("Compound intervals"));
    EXPECT_EQ(child<QCheckBox>(w, "chkReference")->text(), QStringLiteral("Show first note"));

    // Set before open(4), so the Spanish captions are loaded when the window is built rather than
    // through ChangeLang.
    language = Lang::Spanish;
    frmIEOptions& spanish = open(4);
    EXPECT_EQ(spanish.windowTitle(),
              QStringLiteral("Intervalos armónicos - Entrenamiento auditivo"));
    EXPECT_EQ(child<QLabel>(spanish, "Label1")->text(), QStringLiteral("Duración de la nota"));
}

TEST_F(IEOptions, ANewUserStartsAtLevelOneWithTheFirstNoteShown)
{
    for (int type : {3, 4}) {
        frmIEOptions& w = open(type);
        // Ids 12 and 22 are the perfect 5th and the octave rows.
        EXPECT_EQ(w.Intervals(), (QList<qint32>{12, 22})) << type;
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 1"));
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(w.Level(), 1);
        EXPECT_FALSE(w.Timed());
        // Duration reads -1 while the exercise is untimed, although DurationSeconds still holds
        // 60.
        EXPECT_EQ(w.Duration(), -1);
        EXPECT_EQ(w.DurationSeconds(), 60);
        EXPECT_TRUE(w.Reference());
        EXPECT_FALSE(w.Compound());
        EXPECT_EQ(w.Direction(), 1);
        EXPECT_EQ(w.Clave(), 1);
        EXPECT_EQ(w.Speed(), 60);
        // Tempo is derived from Speed differently per type. Melodic is 60000 / speed in ms (60
        // gives 1000); harmonic is speed × 100 (60 gives 6000).
        EXPECT_EQ(w.Tempo(), type == 3 ? 1000 : 6000);
    }
}

TEST_F(IEOptions, TheSliderAppliesEachLevelOverTheBaseState)
{
    const auto& levels = IELevelTable();
    for (int type : {3, 4}) {
        frmIEOptions& w = open(type);
        auto* level = child<QSlider>(w, "sldLevel");
        auto* speed = child<QSlider>(w, "sldSpeed");
        // Thirteen levels, matching the entries of IELevelTable that the loop walks.
        EXPECT_EQ(level->maximum(), 13);
        for (const auto& l : levels) {
            // The slider is moved to another level first, so setting l.level below is a real
            // change that applies the preset. Level 13 starts from 1 and every other level starts
            // from 13.
            level->setValue(l.level == 13 ? 1 : 13);
            // The user's own state must not survive a preset.
            child<QRadioButton>(w, type == 3 ? "optDesc" : "optAsc")->click();
            child<QPushButton>(w, "cmdAll")->click();
            speed->setValue(33);
            level->setValue(l.level);
            // Sorted, because the window returns ids in list-row order (for example 16 before 15)
            // while the table lists them ascending.
            EXPECT_EQ(sorted(w.Intervals()), l.ids) << type << " level " << l.level;
            // A harmonic window stays at direction 1 whatever direction the level would give a
            // melodic one.
            EXPECT_EQ(w.Direction(), type == 3 ? l.melodicDirection : 1) << l.level;
            EXPECT_EQ(w.Compound(), l.compound) << l.level;
            // The preset also resets the speed that was set to 33 above back to 60.
            EXPECT_EQ(w.Speed(), 60) << l.level;
            EXPECT_FALSE(w.UserDefined()) << l.level;
            EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(l.level));
        }
    }
}

TEST_F(IEOptions, TheUsersChangesMakeTheLevelUserDefined)
{
    const struct {
        const char* what;
        // Each case edits a freshly opened melodic window. marks says whether that edit must
        // switch the label to "User defined level".
        std::function<void(frmIEOptions&)> change;
        bool marks;
    } cases[] = {
        {"list item", [](frmIEOptions& w) { list(w)->item(4)->setCheckState(Qt::Checked); }, true},
        {"cmdAll", [](frmIEOptions& w) { child<QPushButton>(w, "cmdAll")->click(); }, true},
        {"cmdClear", [](frmIEOptions& w) { child<QPushButton>(w, "cmdClear")->click(); }, true},
        {"cmdPerfect", [](frmIEOptions& w) { child<QPushButton>(w, "cmdPerfect")->click(); }, true},
        {"optDesc", [](frmIEOptions& w) { child<QRadioButton>(w, "optDesc")->click(); }, true},
        {"optBoth", [](frmIEOptions& w) { child<QRadioButton>(w, "optBoth")->click(); }, true},
        {"chkCompound", [](frmIEOptions& w) { child<QCheckBox>(w, "chkCompound")->click(); }, true},
        {"sldSpeed", [](frmIEOptions& w) { child<QSlider>(w, "sldSpeed")->setValue(90); }, true},
        {"unchecking chkReference",
         [](frmIEOptions& w) { child<QCheckBox>(w, "chkReference")->click(); }, true},
        {"checking chkReference",
         [](frmIEOptions& w) {
             // The box is unchecked with setChecked and then clicked back on. The expected result
             // is still predefined level 1, so only a click that turns the first note off counts
             // as a change.
             auto* box = child<QCheckBox>(w, "chkReference");
             box->setChecked(false);
             box->click();
         },
         false},
        {"clef", [](frmIEOptions& w) { w.setClave(2); }, false},
    };
    for (const auto& c : cases) {
        frmIEOptions& w = open(3);
        w.show();
        c.change(w);
        EXPECT_EQ(w.UserDefined(), c.marks) << c.what;
        EXPECT_EQ(levelLabel(w), c.marks ? QStringLiteral("User defined level")
                                         : QStringLiteral("Predefined level: 1"))
            << c.what;
    }
}

TEST_F(IEOptions, MajorsMinorsAndPerfectsChecksEveryItemAndSpeedSetsTheTempo)
{
    frmIEOptions& w = open(3);
    child<QPushButton>(w, "cmdPerfect")->click();
    // cmdPerfect checks all twelve rows, returned in row order, so 16 precedes 15 and 19 precedes
    // 18.
    EXPECT_EQ(w.Intervals(), (QList<qint32>{2, 3, 5, 6, 9, 10, 12, 16, 15, 19, 18, 22}));
    const struct {
        int type, speed, tempo;
        const char* shown;
    } cases[] = {{3, 190, 316, "190"}, {3, 30, 2000, "30"}, {4, 25, 2500, nullptr}};
    for (const auto& c : cases) {
        frmIEOptions& o = open(c.type);
        child<QSlider>(o, "sldSpeed")->setValue(c.speed);
        EXPECT_EQ(o.Tempo(), c.tempo) << c.type << " " << c.speed;
        if (c.shown) {
            EXPECT_EQ(child<QLabel>(o, "lblTempo")->text(), QLatin1String(c.shown));
        }
    }
}

TEST_F(IEOptions, OKNeedsAtLeastTwoIntervals)
{
    const struct {
        QList<int> rows;
        bool accepted;
    } cases[] = {{{11}, false}, {{}, false}, {{0}, false}, {{11, 0}, true}};
    for (const auto& c : cases) {
        frmIEOptions& w = open(3);
        w.show();
        child<QPushButton>(w, "cmdClear")->click();
        for (int row : c.rows)
            list(w)->item(row)->setCheckState(Qt::Checked);
        QString shown;
        // Answers the modal warning so the click on cmdOK returns. If no box opens, shown stays
        // null and matches QString().
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        child<QPushButton>(w, "cmdOK")->click();
        EXPECT_EQ(w.OK(), c.accepted) << c.rows.size();
        // An accepted window hides itself; a refused one stays open.
        EXPECT_EQ(w.isVisible(), !c.accepted);
        EXPECT_EQ(shown, c.accepted
                             ? QString()
                             : QStringLiteral("At least two intervals types must be selected."));
    }
}

TEST_F(IEOptions, ConfirmedOptionsAreStoredInTheTypesRecordAndReadBack)
{
    frmIEOptions& w = open(3);
    w.show();
    child<QSlider>(w, "sldLevel")->setValue(8);
    list(w)->item(11)->setCheckState(Qt::Checked);  // octave: bit 11
    list(w)->item(0)->setCheckState(Qt::Unchecked); // minor 2nd: bit 0
    child<QRadioButton>(w, "optBoth")->click();
    child<QCheckBox>(w, "chkCompound")->click();
    child<QCheckBox>(w, "chkReference")->click();
    child<QCheckBox>(w, "chkTimed")->click();
    w.setDurationSeconds(150);
    child<QSlider>(w, "sldSpeed")->setValue(95);
    w.setClave(7);
    child<QPushButton>(w, "cmdOK")->click();
    ASSERT_TRUE(w.OK());
    // OK alone writes nothing; the record for type 3 appears only after Unload.
    EXPECT_TRUE(storedItems(3).isEmpty());
    w.Unload();
    // Mask of 3, 5, 6, 9, 12, 15, 18 and the octave; then the nine other items.
    const qint32 mask = 0b1101'0101'1110;
    // In the order these settings are read back below: direction 0 (Both), compound on, timed on,
    // 150 s, first note off, speed 95, clef 7, -1 for a user-defined level, and level 8.
    EXPECT_EQ(storedItems(3), (QList<qint32>{mask, 0, 1, 1, 150, 0, 95, 7, -1, 8}));
    // Storing type 3 leaves the harmonic record untouched.
    EXPECT_TRUE(storedItems(4).isEmpty());

    frmIEOptions& again = open(3);
    EXPECT_EQ(again.Intervals(), (QList<qint32>{3, 5, 6, 9, 12, 15, 18, 22}));
    EXPECT_EQ(again.Direction(), 0);
    EXPECT_TRUE(again.Compound());
    EXPECT_FALSE(again.Reference());
    EXPECT_EQ(again.Duration(), 150);
    EXPECT_EQ(again.Speed(), 95);
    EXPECT_EQ(again.Clave(), 7);
    EXPECT_TRUE(again.UserDefined());
    EXPECT_EQ(again.Level(), 8);
    EXPECT_EQ(levelLabel(again), QStringLiteral("User defined level"));
}

TEST_F(IEOptions, StoredRecordsAreReadPerTypeAndHarmonicStaysAscending)
{
    // Record layout as in the test above. This one is predefined (0 in the ninth item) at level 2.
    // Its mask selects rows 0 and 1 (ids 2 and 3), yet the window reads back {3, 12, 22}, so a
    // predefined level's intervals do not come from the mask.
    storeRecord(3, {0b11, 1, 0, 0, 60, 1, 60, 1, 0, 2});
    // A user-defined record (-1) with mask rows 2 and 3, that is ids 5 and 6. Its stored direction
    // -1 is read back as 1 below, because harmonic windows stay ascending.
    storeRecord(4, {0b1100, -1, 1, 1, 90, 0, 25, 2, -1, 5});
    frmIEOptions& melodic = open(3);
    EXPECT_EQ(melodic.Intervals(), (QList<qint32>{3, 12, 22}));
    EXPECT_EQ(melodic.Level(), 2);
    EXPECT_FALSE(melodic.UserDefined());

    frmIEOptions& harmonic = open(4);
    EXPECT_EQ(harmonic.Intervals(), (QList<qint32>{5, 6}));
    EXPECT_EQ(harmonic.Direction(), 1);
    EXPECT_TRUE(harmonic.Compound());
    EXPECT_TRUE(harmonic.Timed());
    EXPECT_EQ(harmonic.Duration(), 90);
    EXPECT_FALSE(harmonic.Reference());
    // The stored speed of 25 gives a harmonic tempo of 25 × 100 = 2500.
    EXPECT_EQ(harmonic.Tempo(), 2500);
    EXPECT_EQ(harmonic.Clave(), 2);
    EXPECT_TRUE(harmonic.UserDefined());
    EXPECT_EQ(harmonic.Level(), 5);
}

} // namespace
