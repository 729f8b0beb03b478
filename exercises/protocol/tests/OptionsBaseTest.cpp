/*
 * Exercises the shared options window behaviour through FakeOptions: captions from the English
 * text table, the level slider against the user's own selection, the timed-duration controls,
 * refusal messages, help, and the stored record. Every window opened by the fixture loads from one
 * CAllExeOpts, so a record put there by storeRecord under type 2's key is what open() shows, and
 * nothing is written back until Unload. Windows are tracked with QPointer and deleted in TearDown
 * before deferred deletes are flushed, so ones already gone are skipped. Stored records are lists
 * of longs, read back in order through values().
 */
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace {

class OptionsBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        SetLangSource([] { return Lang::English; });
        LoadAppTitle();
    }
    void TearDown() override
    {
        for (auto& w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLangSource(nullptr);
    }

    FakeOptions& open(int type = 2)
    {
        auto* w = new FakeOptions(nullptr, type);
        w->setOptionsStore(&store);
        w->Load();
        windows << w;
        return *w;
    }
    void storeRecord(const QList<qint32>& values)
    {
        // Writes the values in order as one record under type 2's key, replacing any earlier
        // record for that key.
        COptionsWriter writer(StoredOptions::Key(2));
        for (qint32 v : values)
            writer.AddLong(v);
        StoredOptions::Replace(store, writer.Record());
    }
    template <class T> static T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static QString label(QWidget& w, const char* name) { return child<QLabel>(w, name)->text(); }
    static QList<qint32> values(const std::shared_ptr<CExeOpts>& record)
    {
        QList<qint32> list;
        // Items are numbered from 1, and a null record gives an empty list.
        for (qint16 i = 1; record && i <= record->Count(); ++i)
            list << record->Item(i).lVal();
        return list;
    }

    CAllExeOpts store;
    QList<QPointer<QWidget>> windows;
};

TEST_F(OptionsBase, CaptionsComeFromTheTextTable)
{
    FakeOptions& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Intervals - Identification"));
    EXPECT_EQ(
        label(w, "lblLevel"),
        QStringLiteral("Select the exercise level using the slider or edit the options below:"));
    EXPECT_EQ(child<QCheckBox>(w, "chkTimed")->text(), QStringLiteral("Timed Exercise"));
    EXPECT_EQ(label(w, "lblDuration"), QStringLiteral("Duration (minutes):"));
    EXPECT_EQ(label(w, "lblClave"), QStringLiteral("Clef:"));
    const struct {
        const char* name;
        const char* text;
    } buttons[] = {{"cmdAll", "All"},
                   {"cmdClear", "None"},
                   {"cmdOK", "OK"},
                   {"cmdCancel", "Cancel"},
                   {"cmdHelp", "Help"}};
    for (const auto& b : buttons)
        EXPECT_EQ(child<QPushButton>(w, b.name)->text(), QLatin1String(b.text)) << b.name;
    EXPECT_EQ(child<QComboBox>(w, "cboClaves")->count(), 7);
}

TEST_F(OptionsBase, WithoutARecordLevelOneAndTheDefaultsApply)
{
    FakeOptions& w = open();
    // With no stored record, level 1's preset checks the first two items.
    EXPECT_EQ(w.checkedItems(), (QStringList{"a", "b"}));
    EXPECT_EQ(label(w, "lblLevelVal"), QStringLiteral("Predefined level: 1"));
    EXPECT_FALSE(w.UserDefined());
    EXPECT_EQ(w.Level(), 1);
    EXPECT_FALSE(w.Timed());
    // Duration() reports -1 while the exercise is untimed, yet DurationSeconds() keeps the
    // one-minute value that the disabled box shows.
    EXPECT_EQ(w.Duration(), -1);
    EXPECT_EQ(w.DurationSeconds(), 60);
    EXPECT_EQ(child<QLineEdit>(w, "txtMinutes")->text(), QStringLiteral("1.0"));
    EXPECT_FALSE(child<QLineEdit>(w, "txtMinutes")->isEnabled());
    EXPECT_TRUE(w.Play());
    EXPECT_EQ(w.Clave(), 1);
    EXPECT_FALSE(w.OK());
}

TEST_F(OptionsBase, SliderAppliesLevelsAndTheUsersChangesMakeThemUserDefined)
{
    FakeOptions& w = open();
    QSlider* slider = child<QSlider>(w, "sldLevel");
    // Each step acts and then checks the whole state: slider moves and ApplyLevel load a preset
    // and clear the user-defined mark, while checking an item, None, All or the extra option sets
    // it; re-captioning an item changes only its text.
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList items;
        bool userDefined;
        const char* label;
    } steps[] = {
        {"slider 2", [&] { slider->setValue(2); }, {"a", "b", "c"}, false, "Predefined level: 2"},
        {"check d", [&] { w.check(3, true); }, {"a", "b", "c", "d"}, true, "User defined level"},
        {"slider 3",
         [&] { slider->setValue(3); },
         {"a", "b", "c", "d"},
         false,
         "Predefined level: 3"},
        {"None",
         [&] { child<QPushButton>(w, "cmdClear")->click(); },
         {},
         true,
         "User defined level"},
        {"slider 1", [&] { slider->setValue(1); }, {"a", "b"}, false, "Predefined level: 1"},
        {"All",
         [&] { child<QPushButton>(w, "cmdAll")->click(); },
         {"a", "b", "c", "d"},
         true,
         "User defined level"},
        {"ApplyLevel 2", [&] { w.ApplyLevel(2); }, {"a", "b", "c"}, false, "Predefined level: 2"},
        // As a change of language re-captions the list.
        {"new caption",
         [&] { w.list->item(0)->setText(QStringLiteral("A")); },
         {"A", "b", "c"},
         false,
         "Predefined level: 2"},
        {"extra option", [&] { w.extra->click(); }, {"A", "b", "c"}, true, "User defined level"},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(w.checkedItems(), s.items) << s.what;
        EXPECT_EQ(w.UserDefined(), s.userDefined) << s.what;
        EXPECT_EQ(label(w, "lblLevelVal"), QLatin1String(s.label)) << s.what;
    }
    // ApplyLevel(2) also moved the slider, and the later steps left it there.
    EXPECT_EQ(slider->value(), 2);
}

TEST_F(OptionsBase, StoredUserSelectionSurvivesItsSliderPositionAndAPresetIsReapplied)
{
    // The eighth value is the level, as the Level() check against c.record[7] shows, and the first
    // is a bit mask of checked items, so 0b1001 gives a and d. In the predefined case the mask
    // 0b1000 is ignored and level 2's preset a, b, c is applied instead.
    const struct {
        const char* what;
        QList<qint32> record;
        QStringList items;
        bool userDefined;
        const char* label;
    } cases[] = {
        {"user defined", {0b1001, 0, 0, 60, -1, 1, -1, 3}, {"a", "d"}, true, "User defined level"},
        {"predefined",
         {0b1000, 0, 0, 60, -1, 1, 0, 2},
         {"a", "b", "c"},
         false,
         "Predefined level: 2"},
    };
    for (const auto& c : cases) {
        storeRecord(c.record);
        FakeOptions& w = open();
        EXPECT_EQ(w.checkedItems(), c.items) << c.what;
        EXPECT_EQ(w.UserDefined(), c.userDefined) << c.what;
        EXPECT_EQ(label(w, "lblLevelVal"), QLatin1String(c.label)) << c.what;
        EXPECT_EQ(w.Level(), c.record[7]) << c.what;
    }
}

TEST_F(OptionsBase, StoredCommonOptionsAreShown)
{
    storeRecord({0b11, -1, 1, 90, 0, 3, 0, 1});
    FakeOptions& w = open();
    EXPECT_TRUE(w.Timed());
    EXPECT_EQ(w.Duration(), 90);
    EXPECT_EQ(child<QLineEdit>(w, "txtMinutes")->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(child<QLineEdit>(w, "txtMinutes")->isEnabled());
    EXPECT_FALSE(w.Play());
    EXPECT_EQ(w.Clave(), 3);
    EXPECT_TRUE(w.extra->isChecked());
}

TEST_F(OptionsBase, TimedBoxEnablesTheDurationWhichMovesInHalfMinutes)
{
    FakeOptions& w = open();
    QWidget* controls[] = {child<QLabel>(w, "lblDuration"), child<QLineEdit>(w, "txtMinutes"),
                           child<QSpinBox>(w, "udDuration")};
    child<QCheckBox>(w, "chkTimed")->click();
    for (QWidget* c : controls)
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    auto* ud = child<QSpinBox>(w, "udDuration");
    auto* minutes = child<QLineEdit>(w, "txtMinutes");
    // Each step is 30 seconds, and the box stops at one and at sixty minutes: from 60, +1 gives
    // 90, -5 stops at 60, +200 stops at 3600, and -3 gives 3600 - 90 = 3510.
    const struct {
        int steps;
        int seconds;
        const char* text;
    } moves[] = {{1, 90, "1.5"}, {-5, 60, "1.0"}, {200, 3600, "60.0"}, {-3, 3510, "58.5"}};
    for (const auto& m : moves) {
        ud->stepBy(m.steps);
        EXPECT_EQ(w.DurationSeconds(), m.seconds);
        EXPECT_EQ(minutes->text(), QLatin1String(m.text));
    }
    child<QCheckBox>(w, "chkTimed")->click();
    for (QWidget* c : controls)
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_EQ(w.Duration(), -1);
}

TEST_F(OptionsBase, TypedMinutesAreTakenOrRefusedWithTheMessage)
{
    FakeOptions& w = open();
    auto* minutes = child<QLineEdit>(w, "txtMinutes");
    // A refused entry leaves the last accepted value, so every refusal after "1.5" still reads 90
    // seconds; 0.5 and 61 fall outside the one-to-sixty-minute range.
    const struct {
        const char* text;
        bool taken;
        int seconds;
    } cases[] = {{"1.5", true, 90},
                 {"0.5", false, 90},
                 {"61", false, 90},
                 {"abc", false, 90},
                 {"60", true, 3600}};
    for (const auto& c : cases) {
        minutes->setText(QLatin1String(c.text));
        QString shown, title;
        // Made fresh for each case, so ran() tells whether this case's validation showed a box.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            title = box->windowTitle();
            box->accept();
        });
        EXPECT_EQ(w.ValidateMinutes(), c.taken) << c.text;
        EXPECT_EQ(w.DurationSeconds(), c.seconds) << c.text;
        EXPECT_EQ(driver.ran(), !c.taken) << c.text;
        if (!c.taken) {
            EXPECT_EQ(shown,
                      QStringLiteral(
                          "You must specify a number between 1 and 60 for the exercise duration"));
            // The message box is captioned with the application title loaded in SetUp.
            EXPECT_EQ(title, QStringLiteral("aurilo"));
        }
    }
}

TEST_F(OptionsBase, LeavingTheMinutesBoxValidatesAndKeepsTheFocusOnRefusal)
{
    FakeOptions& w = open();
    // Shown and activated so that focus really moves between widgets.
    w.show();
    QApplication::setActiveWindow(&w);
    child<QCheckBox>(w, "chkTimed")->click();
    auto* minutes = child<QLineEdit>(w, "txtMinutes");
    minutes->setFocus();
    minutes->setText(QStringLiteral("abc"));
    bool refused = false;
    ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
        refused = box->text().startsWith(QStringLiteral("You must specify"));
        box->accept();
    });
    w.list->setFocus();
    EXPECT_FALSE(minutes->hasFocus());
    // The refusal is expected only after pending events are processed; it puts the focus back on
    // the minutes box, and the duration stays at 60 seconds.
    QCoreApplication::processEvents();
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(refused);
    EXPECT_EQ(w.focusWidget(), minutes);
    EXPECT_EQ(w.DurationSeconds(), 60);
}

TEST_F(OptionsBase, OKRefusesTooFewItemsWithTheFamilysMessage)
{
    FakeOptions& w = open();
    w.show();
    // Level 1 checks two items, so unchecking the second leaves one, below the minimum that the
    // message names.
    w.check(1, false);
    QString shown;
    ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
        shown = box->text();
        box->accept();
    });
    child<QPushButton>(w, "cmdOK")->click();
    EXPECT_EQ(shown, QStringLiteral("At least two intervals types must be selected."));
    EXPECT_FALSE(w.OK());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OptionsBase, F1AndHelpOpenTheHelp)
{
    FakeOptions& w = open();
    w.show();
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"F1 on the list", [&] { QTest::keyClick(w.list, Qt::Key_F1); }},
        {"F1 on the minutes",
         [&] { QTest::keyClick(child<QLineEdit>(w, "txtMinutes"), Qt::Key_F1); }},
        {"cmdHelp", [&] { child<QPushButton>(w, "cmdHelp")->click(); }},
    };
    for (const auto& c : cases) {
        // A fresh help watcher for each case, so shown() reflects only that case's action.
        TemporaryHelp help;
        c.act();
        EXPECT_TRUE(help.shown()) << c.what;
        EXPECT_TRUE(w.isVisible()) << c.what;
    }
}

TEST_F(OptionsBase, ConfirmedOptionsAreStoredOnUnloadAndReadBack)
{
    storeRecord({0b11, 0, 0, 60, -1, 1, 0, 1});
    FakeOptions& w = open();
    w.show();
    child<QSlider>(w, "sldLevel")->setValue(3);
    child<QCheckBox>(w, "chkTimed")->click();
    child<QSpinBox>(w, "udDuration")->setValue(150);
    w.setClave(4);
    w.check(3, false);
    w.setPlay(false);
    child<QPushButton>(w, "cmdOK")->click();
    EXPECT_TRUE(w.OK());
    EXPECT_FALSE(w.isVisible());
    // Nothing is stored before the window unloads.
    EXPECT_EQ(values(store.Item(QStringLiteral("2"))),
              (QList<qint32>{0b11, 0, 0, 60, -1, 1, 0, 1}));
    w.Unload();
    EXPECT_EQ(store.Count(), 1);
    // 0b0111 is a, b and c, because slider level 3 checked all four and d was then unchecked. The
    // trailing -1 and 3 mark the user-defined level 3, as in the stored-selection test, and 150
    // and 4 are the chosen seconds and clef.
    const QList<qint32> stored{0b0111, -1, 1, 150, 0, 4, -1, 3};
    EXPECT_EQ(values(store.Item(QStringLiteral("2"))), stored);

    // Reopening reads the stored record back, so the user's selection survives its slider
    // position.
    FakeOptions& again = open();
    EXPECT_EQ(again.checkedItems(), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(again.UserDefined());
    EXPECT_EQ(again.Level(), 3);
    EXPECT_EQ(again.Duration(), 150);
    EXPECT_EQ(again.Clave(), 4);
    EXPECT_FALSE(again.Play());
}

TEST_F(OptionsBase, CancelledOptionsLeaveTheRecordUntouched)
{
    const QList<qint32> record{0b11, 0, 0, 60, -1, 1, 0, 1};
    storeRecord(record);
    FakeOptions& w = open();
    w.show();
    child<QPushButton>(w, "cmdAll")->click();
    child<QPushButton>(w, "cmdCancel")->click();
    EXPECT_FALSE(w.OK());
    EXPECT_FALSE(w.isVisible());
    w.Unload();
    EXPECT_EQ(values(store.Item(QStringLiteral("2"))), record);

    // A window closed without OK writes nothing on Unload, even when it was never shown.
    FakeOptions& fresh = open();
    fresh.Unload();
    EXPECT_EQ(values(store.Item(QStringLiteral("2"))), record);
}

TEST_F(OptionsBase, WritingTestTypeSetsTheWindowUpForThatType)
{
    COptionsWriter writer(StoredOptions::Key(4));
    for (qint32 v : {0b0110, 0, 0, 60, -1, 2, -1, 1})
        writer.AddLong(v);
    StoredOptions::Replace(store, writer.Record());

    FakeOptions& w = open(-1);
    EXPECT_TRUE(w.checkedItems().isEmpty()); // nothing is loaded before the type is known
    // Setting the type re-captions the window and loads type 4's record: the mask 0b0110 checks b
    // and c, and clef 2 follows.
    w.setTestType(4);
    EXPECT_EQ(w.changedTo, 4);
    EXPECT_EQ(w.TestType(), 4);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Harmonic Intervals - Ear Training"));
    EXPECT_EQ(w.checkedItems(), (QStringList{"b", "c"}));
    EXPECT_EQ(w.Clave(), 2);
}

} // namespace
