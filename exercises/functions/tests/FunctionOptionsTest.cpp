/*
 * Widget tests for frmCFOptions, the options window of exercise types 26 and 27, built on
 * OptionsWindowTest's helpers for opening, clicking, finding children, the language and the stored
 * records. The first fixture checks the family list and captions in both languages, the defaults,
 * how a level slider preset overwrites the user's choices, which controls make the level
 * user-defined, the OK check and the stored item layout. FunctionStart adds a manual clock, a fake
 * host and keyboard, an MDI area and a user profile so DoTest's start routine runs with the real
 * options window and a FakeExercise, and checks what lands in the profile.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/protocol/ExerciseStarter.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/OptionsWindowTest.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>
#include <memory>

namespace {

class FunctionOptions : public OptionsWindowTest<frmCFOptions> {
protected:
    // Finds the family list by its object name, lwFunctions.
    static QListWidget* list(QWidget& w) { return child<QListWidget>(w, "lwFunctions"); }
};

TEST_F(FunctionOptions, ListHoldsTheSixFamiliesTaggedInFamilyOrder)
{
    const char* const english[] = {"Triads",           "Sevenths",         "Secondary Dominants",
                                   "Secondary Dim. 7ths.", "Augmented Sixths", "Neapolitan Sixth"};
    const char* const spanish[] = {"Tríadas",           "Séptimas",
                                   "Dominantes secundarias", "Séptimas dism. secundarias.",
                                   "Sextas aumentadas", "Sexta napolitana"};
    frmCFOptions& w = open(26);
    QListWidget* lw = list(w);
    ASSERT_EQ(lw->count(), 6);
    for (int row = 0; row < lw->count(); ++row) {
        EXPECT_EQ(lw->item(row)->text(), QLatin1String(english[row])) << row;
        // Each row's Qt::UserRole data equals its row, which is the family number CFunctions
        // reports.
        EXPECT_EQ(lw->item(row)->data(Qt::UserRole).toInt(), row);
        EXPECT_TRUE(lw->item(row)->flags() & Qt::ItemIsUserCheckable);
    }
    language = Lang::Spanish;
    // ChangeLang retranslates the existing rows in place, so the same six items are read again.
    w.ChangeLang();
    for (int row = 0; row < lw->count(); ++row)
        EXPECT_EQ(lw->item(row)->text(), QString::fromUtf8(spanish[row])) << row;
    // Retranslating must not turn the level into a user-defined one, so the label still names
    // preset 1.
    EXPECT_EQ(levelLabel(w), QStringLiteral("Nivel predefinido: 1")) << "a caption is not a change";
}

TEST_F(FunctionOptions, CaptionsFollowTheTypeAndTheLanguage)
{
    const struct {
        int type;
        const char* title;
    } types[] = {{26, "Harmonic Functions - Construction"},
                 {27, "Harmonic Functions - Identification"}};
    for (const auto& t : types)
        EXPECT_EQ(open(t.type).windowTitle(), QLatin1String(t.title));
    frmCFOptions& w = open(26);
    const struct {
        const char* name;
        const char* text;
    } frames[] = {{"Frame2", "Chords:"}, {"Frame4", "Other Options:"}, {"Frame1", "Scales:"}};
    for (const auto& f : frames)
        EXPECT_EQ(child<QGroupBox>(w, f.name)->title(), QLatin1String(f.text));
    EXPECT_EQ(child<QRadioButton>(w, "optScale_0")->text(), QStringLiteral("Majors"));
    EXPECT_EQ(child<QRadioButton>(w, "optScale_1")->text(), QStringLiteral("Minors"));
    EXPECT_EQ(child<QRadioButton>(w, "optScale_2")->text(), QStringLiteral("Both"));
    EXPECT_EQ(child<QCheckBox>(w, "chkKey")->text(),
              QStringLiteral("Limit key signatures to 4 accidentals"));
    language = Lang::Spanish;
    w.ChangeLang();
    // The Spanish captions are compared with RawText entries rather than literals.
    EXPECT_EQ(w.windowTitle(), RawText(2025) + QStringLiteral(" - ") + RawText(2040));
    EXPECT_EQ(child<QGroupBox>(w, "Frame1")->title(), RawText(2119) + u':');
    EXPECT_EQ(child<QCheckBox>(w, "chkKey")->text(), RawText(2086));
}

TEST_F(FunctionOptions, ANewUserHasTriadsInMajorKeysWithTheKeyLimit)
{
    for (int type : {26, 27}) {
        frmCFOptions& w = open(type);
        EXPECT_EQ(w.CFunctions(), QList<qint32>{0}) << type;
        EXPECT_EQ(w.MScales(), QList<qint32>{1});
        EXPECT_TRUE(w.LimitKey());
        EXPECT_FALSE(w.Timed());
        // Untimed, Duration reports -1 while DurationSeconds still holds the record's default 60.
        EXPECT_EQ(w.Duration(), -1);
        EXPECT_EQ(w.DurationSeconds(), 60);
        EXPECT_TRUE(w.Play());
        EXPECT_EQ(w.Clave(), 1);
        EXPECT_EQ(w.Level(), 1);
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 1"));
    }
}

TEST_F(FunctionOptions, EachLevelReplacesWhatTheUserChose)
{
    // Three levels a family: alone in majors, alone in minors, with the ones before in both
    // without the key limit.
    const struct {
        int level;
        QList<qint32> families;
        QList<qint32> scales;
        bool limitKey;
    } levels[] = {
        {1, {0}, {1}, true},          {2, {0}, {2, 3, 4}, true},    {3, {0}, {1, 2, 3, 4}, false},
        {4, {1}, {1}, true},          {6, {0, 1}, {1, 2, 3, 4}, false},
        {8, {2}, {2, 3, 4}, true},    {9, {0, 1, 2}, {1, 2, 3, 4}, false},
        {10, {3}, {1}, true},         {13, {4}, {1}, true},         {14, {4}, {2, 3, 4}, true},
        {16, {5}, {1}, true},         {18, {0, 1, 2, 3, 4, 5}, {1, 2, 3, 4}, false},
    };
    frmCFOptions& w = open(27);
    auto* slider = child<QSlider>(w, "sldLevel");
    EXPECT_EQ(slider->maximum(), 18);
    for (const auto& l : levels) {
        // The slider starts at another level, since setting a QSlider to its current value emits
        // no change and the preset would not be applied; level 18 starts from 1.
        slider->setValue(l.level == 18 ? 1 : 18);
        // The user's own state must not survive a preset.
        click(w, "cmdAll");
        click(w, "optScale_1");
        // The key box is set to the opposite of what the preset must give, so the check shows the
        // preset overwrote it.
        child<QCheckBox>(w, "chkKey")->setChecked(!l.limitKey);
        slider->setValue(l.level);
        EXPECT_EQ(w.CFunctions(), l.families) << l.level;
        EXPECT_EQ(w.MScales(), l.scales) << l.level;
        EXPECT_EQ(w.LimitKey(), l.limitKey) << l.level;
        EXPECT_FALSE(w.UserDefined()) << l.level;
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(l.level));
    }
}

TEST_F(FunctionOptions, EveryFamilyControlMakesTheLevelUserDefined)
{
    // Checking a list item, cmdAll, cmdClear, the key box and a scale button; each is tried on a
    // freshly opened window.
    const std::function<void(frmCFOptions&)> changes[] = {
        [](frmCFOptions& w) { list(w)->item(3)->setCheckState(Qt::Checked); },
        [](frmCFOptions& w) { click(w, "cmdAll"); },
        [](frmCFOptions& w) { click(w, "cmdClear"); },
        [](frmCFOptions& w) { click(w, "chkKey"); },
        [](frmCFOptions& w) { click(w, "optScale_2"); },
    };
    for (const auto& change : changes) {
        frmCFOptions& w = open(26);
        w.show();
        ASSERT_FALSE(w.UserDefined());
        change(w);
        EXPECT_TRUE(w.UserDefined());
        EXPECT_EQ(levelLabel(w), QStringLiteral("User defined level"));
    }
}

TEST_F(FunctionOptions, OKNeedsAtLeastOneFamily)
{
    frmCFOptions& w = open(26);
    w.show();
    click(w, "cmdClear");
    click(w, "optScale_1");
    QString shown;
    {
        // The driver lives only for the cmdOK click, answering the message box and keeping its
        // text.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        click(w, "cmdOK");
    }
    EXPECT_EQ(shown, QStringLiteral("You must select at least one chord type and inversion."));
    EXPECT_FALSE(w.OK());
    // After the refusal, OK stays false and focus goes to the family list.
    EXPECT_EQ(w.focusWidget(), list(w));
    list(w)->item(5)->setCheckState(Qt::Checked);
    list(w)->item(1)->setCheckState(Qt::Checked);
    click(w, "cmdOK");
    EXPECT_TRUE(w.OK());
    // Families come back in ascending order, not in the order they were checked; optScale_1 gives
    // scale values 2 to 4.
    EXPECT_EQ(w.CFunctions(), (QList<qint32>{1, 5}));
    EXPECT_EQ(w.MScales(), (QList<qint32>{2, 3, 4}));
}

TEST_F(FunctionOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    // timed, key limit, duration, scale choice, mask, Play, user-defined, level, clef
    const QList<qint32> items{1, 0, 150, 2, 0x2A, 0, -1, 7, 6};
    // Mask 0x2A gives families 1, 3 and 5, and the -1 user-defined item keeps them instead of
    // applying level 7's preset.
    storeRecord(27, items);
    frmCFOptions& w = open(27);
    EXPECT_TRUE(w.Timed());
    EXPECT_EQ(w.Duration(), 150);
    EXPECT_FALSE(w.LimitKey());
    EXPECT_EQ(w.MScales(), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_EQ(w.CFunctions(), (QList<qint32>{1, 3, 5}));
    EXPECT_FALSE(w.Play());
    EXPECT_TRUE(w.UserDefined()) << "a stored selection of the user's is not replaced by level 7";
    EXPECT_EQ(w.Level(), 7);
    EXPECT_EQ(w.Clave(), 6);
    click(w, "cmdOK");
    ASSERT_TRUE(w.OK());
    // The store is emptied before Unload, so storedItems afterwards shows only what this window
    // wrote, and type 26 stays empty.
    store.Clear();
    w.Unload();
    EXPECT_EQ(storedItems(27), items);
    EXPECT_TRUE(storedItems(26).isEmpty());
}

// The starting routine with the options window, over a stand-in exercise.
class FunctionStart : public FunctionOptions {
protected:
    void SetUp() override
    {
        // The base setup runs first, then the clock, keyboard, MDI area and profile are installed
        // for DoTest to use.
        FunctionOptions::SetUp();
        CTimeSource::install(&clock);
        host.keyboard = &keyboard;
        mdi = std::make_unique<QMdiArea>();
        host.mdi = mdi.get();
        profile = std::make_shared<CUserProf>();
        RunState().SetCurrentUserProf(profile);
    }
    void TearDown() override
    {
        if (started)
            started->CloseExercise();
        // Posted deferred deletes are run before the MDI area and profile go, so closed exercise
        // windows are gone first; teardown then undoes setup in reverse.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi.reset();
        RunState().SetCurrentUserProf(nullptr);
        CTimeSource::install(nullptr);
        FunctionOptions::TearDown();
    }
    frmExerciseBase* start(int type)
    {
        // The options factory makes a real frmCFOptions, and the exercise factory keeps the
        // options pointer and makes a FakeExercise; start returns the started exercise or null.
        started = DoTest(
            host, [](QWidget* owner) { return new frmCFOptions(owner); },
            [this](IExerciseHost& h, IExerciseKeyboard* k, frmOptionsBase* o) {
                options = static_cast<frmCFOptions*>(o);
                return new FakeExercise(h, k, o);
            },
            type);
        return started;
    }
    QList<qint32> profileItems(int type) const
    {
        QList<qint32> list;
        // Finds the type's record in the profile; with none, the list stays empty.
        const auto record = StoredOptions::Find(profile->AllExeOpts(), StoredOptions::Key(type));
        for (qint16 i = 1; record && i <= record->Count(); ++i)
            list << record->Item(i).lVal();
        return list;
    }

    CManualTimeSource clock;
    FakeHost host;
    FakeKeyboard keyboard;
    // Made once the application exists.
    std::unique_ptr<QMdiArea> mdi;
    std::shared_ptr<CUserProf> profile;
    // QPointer becomes null once the window is deleted.
    QPointer<frmCFOptions> options;
    QPointer<frmExerciseBase> started;
};

TEST_F(FunctionStart, ConfirmedOptionsComeBackWhenTheOptionsAreShownAgain)
{
    profile->setEditOpts(true);
    {
        // With editing on, the options window is shown modally; the driver picks level 11 and
        // confirms.
        ModalDriver<frmOptionsBase> driver([](frmOptionsBase* o) {
            o->findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(11);
            o->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        ASSERT_NE(start(26), nullptr);
        ASSERT_TRUE(driver.ran());
    }
    EXPECT_EQ(options->CFunctions(), QList<qint32>{3});
    EXPECT_EQ(options->MScales(), (QList<qint32>{2, 3, 4}));
    started->CloseExercise();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Level 11 is family 3 alone under scale choice 1, stored as mask 0x08, choice 1, user-defined
    // 0 and level 11; type 27 gets nothing.
    EXPECT_EQ(profileItems(26), (QList<qint32>{0, 1, 60, 1, 0x08, -1, 0, 11, 1}));
    EXPECT_TRUE(profileItems(27).isEmpty());

    QList<qint32> shownFunctions;
    {
        ModalDriver<frmOptionsBase> driver([&](frmOptionsBase* o) {
            // On the second start, the window reads back family 3 from the profile before
            // confirming.
            shownFunctions = static_cast<frmCFOptions*>(o)->Record().Families();
            o->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        ASSERT_NE(start(26), nullptr);
        ASSERT_TRUE(driver.ran());
    }
    EXPECT_EQ(shownFunctions, QList<qint32>{3});
}

TEST_F(FunctionStart, WithoutEditOptsTheStoredOptionsStartAndAreNotStoredAgain)
{
    // With editing off, the stored record starts unshown: mask 0x30 gives families 4 and 5, choice
    // 2 all scales, clef 2.
    profile->setEditOpts(false);
    // timed, key limit, duration, scale choice, mask, Play, user-defined, level, clef
    const QList<qint32> items{0, 0, 90, 2, 0x30, -1, -1, 15, 2};
    COptionsWriter writer(StoredOptions::Key(27));
    for (const qint32 v : items)
        writer.AddLong(v);
    StoredOptions::Replace(profile->AllExeOpts(), writer.Record());

    ASSERT_NE(start(27), nullptr);
    EXPECT_EQ(started->TestType(), 27);
    EXPECT_EQ(options->CFunctions(), (QList<qint32>{4, 5}));
    EXPECT_EQ(options->MScales(), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_FALSE(options->LimitKey());
    EXPECT_EQ(options->Clave(), 2);
    started->CloseExercise();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing leaves the type 27 record exactly as stored.
    EXPECT_EQ(profileItems(27), items);

    ASSERT_NE(start(26), nullptr);
    // Type 26 has no stored record, so it starts from the defaults and stores nothing.
    EXPECT_EQ(options->CFunctions(), QList<qint32>{0}) << "type 26 has its own record";
    started->CloseExercise();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(profileItems(26).isEmpty()) << "options not shown are not stored";
}

} // namespace
