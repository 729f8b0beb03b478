/*
 * Tests the two interval options windows, construction (type 1, frmICOptions) and identification
 * (type 2, frmIIOptions), and the routine that starts each exercise. The IntervalOptions fixture
 * opens windows over its own CAllExeOpts store and drives their controls by object name. It then
 * reads back checked list rows, labels and stored records. The language comes from a lambda over a
 * fixture field, so a test can switch it between windows. IntervalStart adds a manual clock, a
 * fixed random seed, a fake host and a fresh user profile, so DoTest runs with the real windows.
 */
#include "exercises/intervals/IntervalList.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/intervals/tests/IntervalFakes.h"
#include "exercises/protocol/ExerciseStarter.h"
#include "exercises/protocol/StoredOptions.h"
#include "score/CScore.h"
#include "store/CExeOpts.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <memory>

namespace {

// IDs of the majors, minors and perfects in list order, not numeric order (16 before 15, 19 before
// 18). Their mask is 0x1B25B in the core tests.
const QList<qint32> kPerfects = {2, 3, 5, 6, 9, 12, 16, 15, 19, 18};

// The options windows of both types, opened over a private store.
class IntervalOptions : public ::testing::Test {
protected:
    // The application and an English language source are set before any window opens, so captions
    // come out in English unless a test changes them.
    void SetUp() override
    {
        TestApplication();
        setLanguage(Lang::English);
        LoadAppTitle();
    }
    // Windows are held through QPointer, so one already deleted yields null and deleting null does
    // nothing. Posted deferred deletes are flushed before the language source is cleared.
    void TearDown() override
    {
        for (auto& w : windows)
            delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLangSource(nullptr);
    }
    // The lambda reads the language field on each call, so a later setLanguage changes what
    // windows already open see, for example on ChangeLang.
    void setLanguage(int lang)
    {
        language = lang;
        SetLangSource([this] { return language; });
    }
    // The store is set before Load so the window reads any saved options from this fixture's
    // store; the window is kept for TearDown.
    template <class T> T& open()
    {
        auto* w = new T;
        w->setOptionsStore(&store);
        w->Load();
        windows << w;
        return *w;
    }
    // Type 1 opens construction; any other value opens identification.
    frmIntervalOptionsBase& open(int type)
    {
        if (type == 1)
            return open<frmICOptions>();
        return open<frmIIOptions>();
    }
    // A missing child is reported as a test failure with its name, and null is returned.
    template <class T = QWidget> static T* child(QWidget& w, const QString& name)
    {
        auto* c = w.findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    static QListWidget* list(QWidget& w) { return child<QListWidget>(w, "lwIntervals"); }
    // Collects the ID under Qt::UserRole for each checked row in row order, so comparisons test
    // order as well as content.
    static QList<qint32> checkedIds(QWidget& w)
    {
        QList<qint32> ids;
        for (int row = 0; row < list(w)->count(); ++row)
            if (list(w)->item(row)->checkState() == Qt::Checked)
                ids << list(w)->item(row)->data(Qt::UserRole).toInt();
        return ids;
    }
    static QString levelLabel(QWidget& w) { return child<QLabel>(w, "lblLevelVal")->text(); }
    static void click(QWidget& w, const char* name)
    {
        child<QAbstractButton>(w, QLatin1String(name))->click();
    }
    // Builds a record keyed for the type and replaces any existing one, so a test can stage saved
    // options before it calls open.
    void storeRecord(int type, const QList<qint32>& items)
    {
        COptionsWriter writer(StoredOptions::Key(type));
        for (qint32 v : items)
            writer.AddLong(v);
        StoredOptions::Replace(store, writer.Record());
    }
    // Items are numbered from 1; with no record the loop never runs and the list comes back empty.
    QList<qint32> storedItems(int type) const
    {
        QList<qint32> items;
        const auto record = StoredOptions::Find(store, StoredOptions::Key(type));
        for (qint16 i = 1; record && i <= record->Count(); ++i)
            items << record->Item(i).lVal();
        return items;
    }

    int language = Lang::English;
    CAllExeOpts store;
    QList<QPointer<QWidget>> windows;
};

TEST_F(IntervalOptions, BothListsOfferTheIntervalsInOrderWithNamesAndTags)
{
    for (int type : {1, 2}) {
        QListWidget* lw = list(open(type));
        ASSERT_EQ(lw->count(), 18) << type;
        for (int row = 0; row < 18; ++row) {
            // IdAt counts positions from 1, hence row + 1.
            const int id = IntervalList::IdAt(row + 1);
            EXPECT_EQ(lw->item(row)->data(Qt::UserRole).toInt(), id) << type << " row " << row;
            EXPECT_EQ(lw->item(row)->text(), CInterval().Name(id));
            EXPECT_TRUE(lw->item(row)->flags() & Qt::ItemIsUserCheckable);
        }
        // Row 7 shows that diminished 4th (ID 11) precedes augmented 4th (ID 10) in the list.
        EXPECT_EQ(lw->item(7)->text(), QStringLiteral("diminished 4th."));
        EXPECT_EQ(lw->item(17)->text(), QStringLiteral("diminished 7th."));
    }
}

TEST_F(IntervalOptions, CaptionsInBothLanguages)
{
    // texts and got must be in the same order; the last entry is the second list row in the
    // window's language.
    const struct {
        int lang;
        QStringList texts; // frames, cmdPerfect, accidentals, directions, titles
    } cases[] = {
        {Lang::English,
         {"Intervals:", "Other Options:", "Accidentals:", "Direction:",
          "Majors, minors and perfects", "No accidentals", "Sharps and flats", "Any accidental",
          "Ascending", "Descending", "Both", "Intervals - Construction",
          "Intervals - Identification", "major 2nd."}},
        {Lang::Spanish,
         {"Intervalos:", "Otras opciones:", "Alteraciones:", "Dirección:",
          "Mayores, menores y justas", "Sin alteraciones", "Sostenidos y bemoles",
          "Cualquier alteración", "Ascendente", "Descendente", "Ambas", "Intervalos - Construcción",
          "Intervalos - Identificación", "2ª mayor."}},
    };
    for (const auto& c : cases) {
        setLanguage(c.lang);
        auto& ic = open<frmICOptions>();
        auto& ii = open<frmIIOptions>();
        const QStringList got = {
            child<QGroupBox>(ic, "frIntervals")->title(),
            child<QGroupBox>(ic, "frOther")->title(),
            child<QGroupBox>(ic, "frAccidentals")->title(),
            child<QGroupBox>(ic, "frDirection")->title(),
            child<QPushButton>(ii, "cmdPerfect")->text(),
            child<QRadioButton>(ii, "optAcc_0")->text(),
            child<QRadioButton>(ii, "optAcc_1")->text(),
            child<QRadioButton>(ii, "optAcc_2")->text(),
            child<QRadioButton>(ic, "optAsc")->text(),
            child<QRadioButton>(ic, "optDesc")->text(),
            child<QRadioButton>(ic, "optBoth")->text(),
            ic.windowTitle(),
            ii.windowTitle(),
            list(ii)->item(1)->text(),
        };
        for (int i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(got[i], c.texts[i]) << c.lang << " item " << i;
        // Only the construction window has a direction frame.
        EXPECT_EQ(ii.findChild<QGroupBox*>(QStringLiteral("frDirection")), nullptr);
    }
}

TEST_F(IntervalOptions, ANewUserGetsLevelOneAndTheCommonDefaults)
{
    for (int type : {1, 2}) {
        frmIntervalOptionsBase& w = open(type);
        EXPECT_EQ(w.Level(), 1);
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 1"));
        EXPECT_EQ(checkedIds(w), (QList<qint32>{2, 3, 5, 6}));
        // Intervals is read before cmdOK, so a window that is never confirmed still yields the
        // level 1 list.
        EXPECT_EQ(w.Intervals(), (QList<qint32>{2, 3, 5, 6})) << "usable without cmdOK";
        EXPECT_EQ(w.Accidentals(), 0);
        EXPECT_FALSE(w.Timed());
        EXPECT_EQ(w.Duration(), -1);
        EXPECT_EQ(w.DurationSeconds(), 60);
        EXPECT_TRUE(w.Play());
        EXPECT_EQ(w.Clave(), 1);
        // Construction has eight levels and identification seven, matching IntervalLevels.
        EXPECT_EQ(w.LevelCount(), type == 1 ? 8 : 7);
    }
    // Direction 1 is the optAsc choice, as the stored-direction test shows.
    EXPECT_EQ(static_cast<frmICOptions&>(open(1)).Direction(), 1);
}

TEST_F(IntervalOptions, LevelPresetsStartFromTheBaseState)
{
    const QList<qint32> all = IntervalList::AllIds();
    const struct {
        int type, level;
        QList<qint32> ids;
        qint32 accidentals, direction;
    } cases[] = {
        {1, 1, {2, 3, 5, 6}, 0, 1},
        {1, 2, {2, 3, 5, 6, 9, 12}, 0, 1},
        {1, 3, {2, 3, 5, 6, 9, 12, 16, 15}, 0, 1},
        {1, 4, kPerfects, 0, 1},
        {1, 5, kPerfects, 1, 1},
        {1, 6, kPerfects, 1, 0},
        {1, 7, all, 1, 0},
        {1, 8, all, 2, 0},
        {2, 1, {2, 3, 5, 6}, 0, 0},
        {2, 3, {2, 3, 5, 6, 9, 12, 16, 15}, 0, 0},
        {2, 5, kPerfects, 1, 0},
        {2, 6, all, 1, 0},
        {2, 7, all, 2, 0},
    };
    for (const auto& c : cases) {
        frmIntervalOptionsBase& w = open(c.type);
        // Leftovers a level must clear: every item, any accidental, both directions.
        click(w, "cmdAll");
        click(w, "optAcc_2");
        if (c.type == 1)
            click(w, "optBoth");
        // QSlider emits valueChanged only when its value changes, and a new window already sits at
        // level 1, so level 1 must be applied directly.
        child<QSlider>(w, "sldLevel")->setValue(c.level);
        if (c.level == 1)
            w.ApplyLevel(1);
        EXPECT_EQ(checkedIds(w), c.ids) << c.type << " level " << c.level;
        EXPECT_EQ(w.Intervals(), c.ids) << c.type << " level " << c.level;
        EXPECT_EQ(w.Accidentals(), c.accidentals) << c.type << " level " << c.level;
        if (c.type == 1) {
            EXPECT_EQ(static_cast<frmICOptions&>(w).Direction(), c.direction) << c.level;
        }
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: %1").arg(c.level));
        EXPECT_FALSE(w.UserDefined());
    }
}

TEST_F(IntervalOptions, UserChangesMakeTheLevelUserDefined)
{
    const struct {
        int type;
        std::function<void(QWidget&)> change;
        const char* what;
    } cases[] = {
        {1, [](QWidget& w) { click(w, "optDesc"); }, "direction"},
        {1, [](QWidget& w) { click(w, "optBoth"); }, "both"},
        {2, [](QWidget& w) { click(w, "optAcc_1"); }, "accidentals"},
        {2, [](QWidget& w) { list(w)->item(4)->setCheckState(Qt::Unchecked); }, "list check"},
        {1, [](QWidget& w) { click(w, "cmdAll"); }, "cmdAll"},
        {2, [](QWidget& w) { click(w, "cmdClear"); }, "cmdClear"},
        {1, [](QWidget& w) { click(w, "cmdPerfect"); }, "cmdPerfect"},
    };
    // Each case starts from a fresh window at level 1; after the change, moving the slider must
    // bring back a predefined label.
    for (const auto& c : cases) {
        frmIntervalOptionsBase& w = open(c.type);
        c.change(w);
        EXPECT_TRUE(w.UserDefined()) << c.what;
        EXPECT_EQ(levelLabel(w), QStringLiteral("User defined level")) << c.what;
        child<QSlider>(w, "sldLevel")->setValue(2);
        EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 2")) << c.what;
    }
}

TEST_F(IntervalOptions, ChangingTheLanguageRecaptionsTheListAndKeepsTheLevel)
{
    for (int type : {1, 2}) {
        setLanguage(Lang::English);
        frmIntervalOptionsBase& w = open(type);
        // Level 3 must survive ChangeLang as a predefined level while the list captions switch to
        // Spanish.
        child<QSlider>(w, "sldLevel")->setValue(3);
        setLanguage(Lang::Spanish);
        w.ChangeLang();
        EXPECT_EQ(list(w)->item(1)->text(), QStringLiteral("2ª mayor.")) << type;
        EXPECT_FALSE(w.UserDefined()) << type;
        EXPECT_EQ(levelLabel(w), QStringLiteral("Nivel predefinido: 3")) << type;
    }
}

TEST_F(IntervalOptions, PerfectButtonChecksExactlyMajorsMinorsAndPerfects)
{
    for (int type : {1, 2}) {
        frmIntervalOptionsBase& w = open(type);
        // Starting with every row checked shows that cmdPerfect unchecks the other rows, not only
        // adds its own.
        click(w, "cmdAll");
        click(w, "cmdPerfect");
        EXPECT_EQ(checkedIds(w), kPerfects) << type;
        click(w, "cmdClear");
        list(w)->item(2)->setCheckState(Qt::Checked); // augmented 2nd goes again
        click(w, "cmdPerfect");
        EXPECT_EQ(checkedIds(w), kPerfects) << type;
    }
}

// Rows from 5 upward are checked after cmdClear; construction accepts one interval, identification
// needs two.
TEST_F(IntervalOptions, TooFewIntervalsAreRefusedWithTheTypesMessage)
{
    const struct {
        int type;
        int checked;
        const char* message;
    } cases[] = {
        {1, 0, "At least one interval type must be selected."},
        {1, 1, nullptr},
        {2, 1, "At least two intervals types must be selected."},
        {2, 2, nullptr},
    };
    for (const auto& c : cases) {
        frmIntervalOptionsBase& w = open(c.type);
        // Shown so visibility and focus can be checked after a refusal.
        w.show();
        click(w, "cmdClear");
        for (int row = 0; row < c.checked; ++row)
            list(w)->item(row + 5)->setCheckState(Qt::Checked);
        QString shown;
        // ModalDriver answers the message box if one opens; shown stays empty when none does.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        click(w, "cmdOK");
        if (c.message) {
            EXPECT_EQ(shown, QLatin1String(c.message)) << c.type << " " << c.checked;
            EXPECT_FALSE(w.OK());
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(w.focusWidget(), list(w)) << c.type;
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
            EXPECT_TRUE(w.OK()) << c.type << " " << c.checked;
            EXPECT_EQ(w.Intervals().size(), c.checked);
        }
    }
}

TEST_F(IntervalOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    const struct {
        int type;
        QList<qint32> items;
    } cases[] = {
        // mask, direction, accidentals, timed, duration, Play, clef, user-defined, level
        {1, {0x30005, -1, 2, 1, 150, 0, 6, -1, 3}},
        // mask, accidentals, timed, duration, Play, clef, user-defined, level
        {2, {0x30005, 2, 1, 150, 0, 6, -1, 3}},
    };
    // In the expected items, timed true is stored as 1, user-defined true as -1 and Play false as
    // 0.
    for (const auto& c : cases) {
        frmIntervalOptionsBase& w = open(c.type);
        // The slider goes to 3 first, so the later edits leave level 3 stored beside the
        // user-defined flag.
        child<QSlider>(w, "sldLevel")->setValue(3);
        click(w, "cmdClear");
        // Rows 0, 2, 16 and 17 hold IDs 2, 4, 18 and 20, so the mask sets bits 0, 2, 16 and 17:
        // 0x1 + 0x4 + 0x10000 + 0x20000 = 0x30005.
        for (int row : {0, 2, 16, 17})
            list(w)->item(row)->setCheckState(Qt::Checked);
        click(w, "optAcc_2");
        if (c.type == 1)
            click(w, "optDesc");
        w.setTimed(true);
        w.setDurationSeconds(150);
        w.setPlay(false);
        w.setClave(6);
        click(w, "cmdOK");
        ASSERT_TRUE(w.OK());
        EXPECT_EQ(w.Intervals(), (QList<qint32>{2, 4, 18, 20}));
        w.Unload();
        EXPECT_EQ(storedItems(c.type), c.items) << c.type;

        // A second window over the same store must restore every setting, including the
        // user-defined label with level 3.
        frmIntervalOptionsBase& again = open(c.type);
        EXPECT_EQ(checkedIds(again), (QList<qint32>{2, 4, 18, 20})) << c.type;
        EXPECT_EQ(again.Intervals(), (QList<qint32>{2, 4, 18, 20})) << c.type;
        EXPECT_EQ(again.Accidentals(), 2);
        EXPECT_TRUE(again.Timed());
        EXPECT_EQ(again.Duration(), 150);
        EXPECT_FALSE(again.Play());
        EXPECT_EQ(again.Clave(), 6);
        EXPECT_TRUE(again.UserDefined());
        EXPECT_EQ(again.Level(), 3);
        EXPECT_EQ(levelLabel(again), QStringLiteral("User defined level"));
        if (c.type == 1) {
            EXPECT_EQ(static_cast<frmICOptions&>(again).Direction(), -1);
        }
    }
}

TEST_F(IntervalOptions, StoredDirectionOtherThanUpOrDownSelectsBoth)
{
    const struct {
        qint32 stored;
        const char* option;
    } cases[] = {{1, "optAsc"}, {-1, "optDesc"}, {0, "optBoth"}, {7, "optBoth"}};
    for (const auto& c : cases) {
        // Mask 0x3 checks the first two rows. Only the direction item varies, and 7, like 0,
        // selects optBoth.
        storeRecord(1, {0x3, c.stored, 0, 0, 60, -1, 1, -1, 1});
        auto& w = open<frmICOptions>();
        EXPECT_TRUE(child<QRadioButton>(w, QLatin1String(c.option))->isChecked()) << c.stored;
    }
}

TEST_F(IntervalOptions, StoredPredefinedLevelIsAppliedOverTheStoredList)
{
    // A type 2 record with user-defined 0 and level 6: the window replaces the stored mask 0x3
    // with level 6's full list and accidental 1.
    storeRecord(2, {0x3, 0, 0, 60, -1, 1, 0, 6});
    auto& w = open<frmIIOptions>();
    EXPECT_EQ(checkedIds(w), IntervalList::AllIds());
    EXPECT_EQ(w.Accidentals(), 1);
    EXPECT_EQ(levelLabel(w), QStringLiteral("Predefined level: 6"));
}

// The starting routine with the real windows, for a new user who skips the options.
class IntervalStart : public IntervalOptions {
protected:
    // The manual clock and seed 7 fix time and randomness; the profile is installed as the current
    // user so DoTest reads and stores options through it.
    void SetUp() override
    {
        IntervalOptions::SetUp();
        CTimeSource::install(&clock);
        CRandomSource::FixSeed(7);
        host.keyboard = &keyboard;
        profile = std::make_shared<CUserProf>();
        RunState().SetCurrentUserProf(profile);
    }
    // Undone in reverse order. The exercise is closed only if it is still alive (its QPointer
    // becomes null once deleted), and deferred deletes are flushed before the profile, seed and
    // clock are released.
    void TearDown() override
    {
        if (started)
            started->CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RunState().SetCurrentUserProf(nullptr);
        CRandomSource::ReleaseSeed();
        CTimeSource::install(nullptr);
        IntervalOptions::TearDown();
    }

    CManualTimeSource clock;
    FakeHost host;
    IntervalKeyboard keyboard;
    std::shared_ptr<CUserProf> profile;
    QPointer<frmExerciseBase> started;
};

TEST_F(IntervalStart, DoTestStartsEachTypeWithANewUsersDefaults)
{
    // With editing off the options window is not shown, so each exercise starts on a new user's
    // level 1 settings.
    profile->setEditOpts(false);
    const struct {
        int type;
        std::function<frmExerciseBase*()> doTest;
        const char* name;
    } cases[] = {
        {1, [this] { return DoTest<frmICOptions, frmICTest>(host, -1); }, "frmICTest"},
        {2, [this] { return DoTest<frmIIOptions, frmIITest>(host, -1); }, "frmIITest"},
    };
    for (const auto& c : cases) {
        started = c.doTest();
        ASSERT_NE(started, nullptr) << c.type;
        EXPECT_EQ(started->objectName(), QLatin1String(c.name));
        EXPECT_EQ(started->TestType(), c.type);
        EXPECT_TRUE(started->PlayChecked()) << "Play is on for a new user";
        // The first question's ID must be one of level 1's intervals.
        const int id = c.type == 1 ? static_cast<frmICTest*>(started.data())->Question().ID()
                                   : static_cast<frmIITest*>(started.data())->Question().ID();
        EXPECT_TRUE((QList<qint32>{2, 3, 5, 6}).contains(id)) << c.type << " id " << id;
        started->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        // The deferred deletion is finished before the profile is inspected.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(profile->AllExeOpts().Count(), 0) << "options not shown are not stored";
    }
    EXPECT_TRUE(host.scores.empty());
}

TEST_F(IntervalStart, ConfirmedOptionsReachTheProfileWhenTheExerciseCloses)
{
    profile->setEditOpts(true);
    // Handles the modal options window that DoTest shows when editing is on: level 4, then OK.
    ModalDriver<frmOptionsBase> driver([](frmOptionsBase* o) {
        o->findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(4);
        o->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    started = DoTest<frmIIOptions, frmIITest>(host, -1);
    ASSERT_TRUE(driver.ran());
    ASSERT_NE(started, nullptr);
    // Play is turned off in the exercise itself, and the stored record must carry that value.
    started->findChild<QCheckBox*>(QStringLiteral("chkPlay"))->setChecked(false);
    started->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // Cleared so TearDown does not close the exercise a second time.
    started = nullptr;
    const auto record = StoredOptions::Find(profile->AllExeOpts(), QStringLiteral("2"));
    ASSERT_NE(record, nullptr);
    QList<qint32> items;
    for (qint16 i = 1; i <= record->Count(); ++i)
        items << record->Item(i).lVal();
    // Type 2 layout: level 4's perfects mask, accidentals 0, untimed, 60 seconds, Play 0 from the
    // unchecked box, clef 1, predefined, level 4.
    EXPECT_EQ(items, (QList<qint32>{IntervalList::MaskFromIds(kPerfects), 0, 0, 60, 0, 1, 0, 4}));
}

} // namespace
