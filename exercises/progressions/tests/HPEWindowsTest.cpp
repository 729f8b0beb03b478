/*
 * Drives the harmonic progression windows end to end. These are the options window, which picks
 * libraries, level, key, reference and speed; the exercise window, which plays a question and
 * takes answers; and the answer dialog. A fixture installs a manual clock, a fixed random seed, a
 * temporary program folder holding the library files, and a keyboard, player and link. Playback,
 * timers and questions are therefore repeatable and move only when a test advances the clock. The
 * usual order is openOptions, optional changes, start, then finishPlayback and answers, with modal
 * dialogs handled by drivers set up before the click that opens them; counters and the score
 * handed to the fake host record the outcome.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/progressions/frmAnalysis.h"
#include "exercises/progressions/frmHPEOptions.h"
#include "exercises/progressions/frmHPETest.h"
#include "exercises/progressions/tests/ProgressionFixtures.h"
#include "exercises/protocol/CKeyboardLink.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "generate/KeyTable.h"
#include "midi/keyboard/CSeqPlayer.h"
#include "midi/piano/CKeyboard.h"
#include "score/CScore.h"
#include "store/AppPaths.h"
#include "store/CAllExeOpts.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <future>

#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace ProgressionFixtures;

// V in first inversion is the third chord.
const Chords kFourChords{{1, 1}, {4, 1}, {5, 2}, {1, 1}};

class HPEWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // With the manual clock installed, timers and playback move only when clock.advance is
        // called, which is how every test steps through the states.
        CTimeSource::install(&clock);
        // The lambda reads the lang field on each call, so the language test can switch languages
        // between windows just by assigning to it.
        SetLangSource([this] { return lang; });
        LoadAppTitle();
        // A fixed seed makes the key and progression of each question repeatable.
        CRandomSource::FixSeed(5);
        ASSERT_TRUE(folder.isValid());
        // The options window reads its libraries from the program folder, which is the temporary
        // folder the tests write libraries into.
        AppPaths::setProgramFolder(folder.path());
        keyboard = std::make_unique<CKeyboard>();
        // The player is built on the keyboard and the link on both, so they are created in this
        // order and released in reverse in TearDown.
        player = std::make_unique<CSeqPlayer>(*keyboard);
        link = std::make_unique<CKeyboardLink>(*player, *keyboard, nullptr, [] { return 0; });
        host.keyboard = link.get();
    }
    void TearDown() override
    {
        // The windows go first because they hold the link. A QPointer reads null for a window
        // already deleted, and deleting null does nothing; running the deferred deletes afterwards
        // leaves no widget alive past the keyboard.
        delete window.data();
        delete options.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        link.reset();
        player.reset();
        keyboard.reset();
        // Global settings are put back so the next test starts without them.
        AppPaths::setProgramFolder(QString());
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }
    QDir dir() const { return QDir(folder.path()); }
    // Loaded with its libraries and its stored options, as the main window does it.
    frmHPEOptions& openOptions()
    {
        options = new frmHPEOptions;
        // The options go into the fixture's store, which lasts for the whole test, so a second
        // openOptions reads what the first one saved.
        options->setOptionsStore(&store);
        options->Load();
        options->setTestType(TestTypes::HarmonicProgressionEarTraining);
        return *options;
    }
    template <class T> T* child(QWidget* w, const char* name) const
    {
        // A missing widget is reported by name as a failure, but the test goes on.
        T* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void ok(QWidget* w) { child<QPushButton>(w, "cmdOK")->click(); }
    // The exercise over the options as they stand, its first question asked.
    frmHPETest& start()
    {
        ok(options);
        EXPECT_TRUE(options->OK());
        // The exercise window receives the options window itself and reads the settings and the
        // loaded library from it.
        window = new frmHPETest(host, link.get(), options);
        window->show();
        window->Load();
        // After this pause the first question is asked and its playback begins.
        clock.advance(CQuestionCycle::kEarTrainingPauseMs);
        return *window;
    }
    // Lets the playback in course run out, in small steps of the clock.
    void finishPlayback()
    {
        // At most 400 steps of 50 ms, 20 seconds of clock, are allowed before the check below
        // fails.
        for (int i = 0; i < 400 && player->Playing(); ++i)
            clock.advance(50);
        EXPECT_FALSE(player->Playing());
    }
    // Answers chord i through the answer dialog with code and inversion.
    void answer(int chord, qint32 code, qint32 inversion = 1)
    {
        // The driver runs the lambda when the answer dialog opens modally: it picks the chord,
        // then the inversion, then confirms.
        ModalDriver<frmAnalysis> dialog([&](frmAnalysis* d) {
            child<QRadioButton>(d, qPrintable(QStringLiteral("optChord_%1").arg(code)))->click();
            // Inversion buttons exist only when the loaded families include inversions, so their
            // absence is tolerated.
            if (auto* inv = d->findChild<QRadioButton*>(QStringLiteral("optInversion_%1").arg(inversion)))
                inv->click();
            ok(d);
        });
        window->ChordButton(chord)->click();
        // On failure this prints the state, the button's enabled flag and whether the cycle
        // accepts input, the conditions under which a click may open no dialog.
        EXPECT_TRUE(dialog.ran()) << "chord " << chord << " state " << int(window->CurrentState())
                                  << " enabled " << window->ChordButton(chord)->isEnabled()
                                  << " accepts " << window->Cycle().AcceptsInput();
    }
    // Every chord of the question answered right.
    void answerAll()
    {
        // The right answers come from the question's own analysis: each chord's code and
        // inversion.
        const auto& analysis = *window->Question().analysis;
        for (int c = 1; c <= analysis.Chords(); ++c)
            answer(c, analysis.StepAnalysis(c)->Analysis(), analysis.StepAnalysis(c)->Inversion());
    }
    const CExerciseCounters& counters() const { return window->Counters(); }

    // Changed by the language test and read through the language source set in SetUp.
    int lang = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
    QTemporaryDir folder;
    std::unique_ptr<CKeyboard> keyboard;
    std::unique_ptr<CSeqPlayer> player;
    std::unique_ptr<CKeyboardLink> link;
    FakeHost host;
    CAllExeOpts store;
    // Guarded pointers, since a window may be deleted on close before TearDown runs.
    QPointer<frmHPEOptions> options;
    QPointer<frmHPETest> window;
};

TEST_F(HPEWindows, LevelsCheckTheFirstRowThenTwoThenRowsThreeOnward)
{
    // Five libraries give five rows and five levels.
    for (const char* name : {"A", "B", "C", "D", "E"})
        Library(dir(), QLatin1String(name), 1, kFourChords);
    frmHPEOptions& o = openOptions();
    EXPECT_EQ(o.LevelCount(), 5);
    // A new user: level 1 as a predefined level.
    EXPECT_EQ(o.CheckedRows(), QList<int>{1});
    EXPECT_FALSE(o.UserDefined());
    struct Case {
        int level;
        QList<int> rows;
    };
    // Level 1 checks row 1 and level 2 rows 1 and 2. Each level from 3 on checks rows 3 up to its
    // own number, so level 5 checks rows 3, 4 and 5, and going back to 1 clears the others.
    // Choosing a level never makes the selection user-defined.
    for (const Case& c : {Case{2, {1, 2}}, Case{3, {3}}, Case{5, {3, 4, 5}}, Case{1, {1}}}) {
        o.setLevel(c.level);
        EXPECT_EQ(o.CheckedRows(), c.rows) << c.level;
        EXPECT_FALSE(o.UserDefined());
    }
}

TEST_F(HPEWindows, NoLibraryCheckedRefusesWithItsMessageAndDoesNotStart)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords);
    frmHPEOptions& o = openOptions();
    // With one library present and nothing stored, the options window can start without being
    // shown.
    EXPECT_TRUE(o.StartsWithoutShowing());
    child<QPushButton>(&o, "cmdClear")->click();
    QString message;
    // The driver answers the message box that OK opens and keeps its text.
    ModalDriver<QMessageBox> box([&](QMessageBox* b) {
        message = b->text();
        b->accept();
    });
    ok(&o);
    EXPECT_EQ(message, QStringLiteral("You must select at least one library"));
    EXPECT_FALSE(o.OK());
    // Clearing the rows by hand made the selection user-defined, even though the start was
    // refused.
    EXPECT_TRUE(o.UserDefined());
}

TEST_F(HPEWindows, TwoLibrariesLoadTogetherWithTheirNamesAndFamilies)
{
    Library(dir(), QStringLiteral("Cadences"), 12, kFourChords);
    Library(dir(), QStringLiteral("Inversions"), 8, kFourChords, true);
    frmHPEOptions& o = openOptions();
    // Cadences sorts first and is already checked by level 1, so checking row 2 adds Inversions.
    o.setRowChecked(2, true);
    ok(&o);
    ASSERT_TRUE(o.OK());
    EXPECT_EQ(o.SeqLib().SeqPacks().size(), 20u);
    // The bar counts packs, 12 plus 8, and ends full.
    EXPECT_EQ(o.ProgressBar()->maximum(), 20);
    EXPECT_EQ(o.ProgressBar()->value(), 20);
    EXPECT_EQ(o.Libs(), QStringList({QStringLiteral("Cadences"), QStringLiteral("Inversions")}));
    EXPECT_TRUE(o.Record().lib->UseInversions());
    EXPECT_TRUE(o.UserDefined());
}

// While a long read goes on, the window thread keeps turning its loop (timers, painting) and
// the libraries still come in whole, the bar at its end.
TEST_F(HPEWindows, ALongReadLeavesTheWindowThreadTurning)
{
    Library(dir(), QStringLiteral("Cadences"), 12, kFourChords);
    Library(dir(), QStringLiteral("Inversions"), 8, kFourChords, true);
    frmHPEOptions& o = openOptions();
    o.setRowChecked(2, true);
    // The reads wait on this gate, and only the single-shot timer opens it. The timer can fire
    // only if the window thread keeps running its event loop during the load, so a blocked thread
    // would leave the reads waiting for ever.
    std::promise<void> gate;
    o.holdReadsUntil(gate.get_future().share());
    bool turned = false;
    QTimer::singleShot(0, &o, [&] {
        turned = true;
        gate.set_value();
    });
    ok(&o);
    EXPECT_TRUE(turned);
    ASSERT_TRUE(o.OK());
    EXPECT_EQ(o.SeqLib().SeqPacks().size(), 20u);
    EXPECT_EQ(o.ProgressBar()->value(), 20);
}

TEST_F(HPEWindows, AskingTheKeyNeedsAnyKeyAndNoReferenceChord)
{
    Library(dir(), QStringLiteral("A"), 1, kFourChords);
    frmHPEOptions& o = openOptions();
    auto* askKey = child<QCheckBox>(&o, "chkAskKey");
    auto* reference = child<QCheckBox>(&o, "chkRef");
    // Ask key starts disabled, because the key is a selected one and the reference chord is on.
    EXPECT_FALSE(askKey->isEnabled());
    child<QRadioButton>(&o, "optScale_1")->click();
    EXPECT_FALSE(askKey->isEnabled());
    // This click turns the reference chord off; with any key chosen, ask key becomes available.
    reference->click();
    ASSERT_TRUE(askKey->isEnabled());
    askKey->click();
    EXPECT_TRUE(o.AskKey());
    // Turning the reference back on unchecks ask key, so the option reads false.
    reference->click();
    EXPECT_FALSE(askKey->isChecked());
    EXPECT_FALSE(o.AskKey());
    reference->click();
    askKey->click();
    // Going back to a selected key clears ask key as well.
    child<QRadioButton>(&o, "optScale_0")->click();
    EXPECT_FALSE(askKey->isChecked());
    EXPECT_FALSE(child<QComboBox>(&o, "cboScales")->isEnabled() == false);
    // Item 0 is C, so item 1 is the next semitone, with both its spellings.
    EXPECT_EQ(child<QComboBox>(&o, "cboScales")->itemText(1), QStringLiteral("C # / D b"));
}

TEST_F(HPEWindows, AUserDefinedSelectionSurvivesARestoreAndAThirtySecondRowIsForgotten)
{
    // The zero-padded names sort in number order, so row n is library n.
    for (int i = 1; i <= 32; ++i)
        Library(dir(), QStringLiteral("Lib %1").arg(i, 2, 10, QLatin1Char('0')), 1, kFourChords);
    {
        frmHPEOptions& o = openOptions();
        o.setRowChecked(1, false);
        o.setRowChecked(2, true);
        o.setRowChecked(4, true);
        // Row 32 is checked but has no place in the 31-row mask.
        o.setRowChecked(32, true);
        // Speed 90 is stored and comes back as a tempo of 667 ms.
        child<QSlider>(&o, "sldSpeed")->setValue(90);
        ok(&o);
        ASSERT_TRUE(o.OK());
        // Unload and the deferred delete close the first window, so the second one opens fresh
        // from the store.
        o.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmHPEOptions& again = openOptions();
    EXPECT_TRUE(again.UserDefined());
    // Row 1, unchecked by hand, stays unchecked, and row 32 is forgotten.
    EXPECT_EQ(again.CheckedRows(), QList<int>({2, 4}));
    EXPECT_EQ(again.Tempo(), 667);
}

TEST_F(HPEWindows, TheAnswerDialogShowsTheRowsOfTheLoadedFamiliesAndConfirmsOnDoubleClick)
{
    // With no families, the row labels up to lbl03 exist, while lbl04 and the inversion frame are
    // not built.
    frmAnalysis plain({});
    EXPECT_NE(plain.findChild<QLabel*>(QStringLiteral("lbl03")), nullptr);
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("lbl04")), nullptr);
    EXPECT_EQ(plain.findChild<QGroupBox*>(QStringLiteral("fraInversion")), nullptr);
    frmAnalysis::Families all{true, true, true, true, true};
    frmAnalysis full(all);
    // With all five families, every row label is built.
    for (const char* row : {"lbl01", "lbl02", "lbl03", "lbl04", "lbl08", "lbl06", "lbl07", "lbl05"})
        EXPECT_NE(full.findChild<QLabel*>(QLatin1String(row)), nullptr) << row;
    EXPECT_EQ(full.findChild<QRadioButton*>(QStringLiteral("optChord_42"))->text(),
              QStringLiteral("V Dom 7"));
    EXPECT_EQ(full.findChild<QRadioButton*>(QStringLiteral("optChord_41"))->text(),
              QStringLiteral("German Augmented Sixth"));
    // A fresh dialog answers code 1, with inversion 1, until something is chosen.
    EXPECT_EQ(full.Analysis(), 1);
    full.show();
    auto* v7 = full.findChild<QRadioButton*>(QStringLiteral("optChord_12"));
    full.findChild<QRadioButton*>(QStringLiteral("optInversion_2"))->click();
    // The double-click both picks the chord and confirms, hiding the dialog without cancelling;
    // the inversion chosen before it is kept.
    QTest::mouseDClick(v7, Qt::LeftButton);
    EXPECT_FALSE(full.isVisible());
    EXPECT_FALSE(full.Cancel());
    EXPECT_EQ(full.Analysis(), 12);
    EXPECT_EQ(full.Inversion(), 2);
    EXPECT_EQ(full.AnalysisText(), QStringLiteral("V 7"));
    // Reset returns the dialog to code 1 and inversion 1, ready for the next chord.
    full.Reset();
    EXPECT_EQ(full.Analysis(), 1);
    EXPECT_EQ(full.Inversion(), 1);
}

TEST_F(HPEWindows, ASelectedKeyOfDPlaysTheProgressionTenSemitonesDownOnFourButtons)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords, true);
    openOptions();
    // Index 2 follows C and C#/Db, so it is D, whose shift is -10 as the core tests show.
    child<QComboBox>(options, "cboScales")->setCurrentIndex(2);
    // This click turns the reference chord off, so playback starts straight at the progression.
    child<QCheckBox>(options, "chkRef")->click();
    frmHPETest& w = start();
    EXPECT_EQ(w.Question().sequence->SeqStep(1).SeqEvent(1).Note().MIDIVal(), 49 - 10);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Progression);
    // Only as many chord and play-from buttons are visible as the question has chords, four here.
    for (int i = 1; i <= frmHPETest::kMaxChords; ++i) {
        EXPECT_EQ(w.ChordButton(i)->isVisibleTo(&w), i <= 4) << i;
        EXPECT_EQ(w.PlayFromButton(i)->isVisibleTo(&w), i <= 4) << i;
    }
    EXPECT_EQ(child<QLabel>(&w, "lblKey2")->text(), QStringLiteral("D Major"));
    // The chord being played is bold.
    EXPECT_TRUE(w.ChordButton(1)->font().bold());
    // One second of clock moves playback from the first chord to the second, and the bold type
    // follows it.
    clock.advance(1000);
    EXPECT_FALSE(w.ChordButton(1)->font().bold());
    EXPECT_TRUE(w.ChordButton(2)->font().bold());
    finishPlayback();
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Waiting);
}

TEST_F(HPEWindows, RightAndWrongChordsCountAndAFirstInversionIsNotRootPosition)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords, true);
    openOptions();
    frmHPETest& w = start();
    // With the reference on, the first playback is the reference chord; after the wait, the
    // progression plays and runs out.
    finishPlayback();
    clock.advance(frmHPETest::kWaitMs);
    finishPlayback();
    answer(1, 1);
    EXPECT_EQ(w.ChordButton(1)->text(), QStringLiteral("I"));
    // V answered in root position, where it is in first inversion.
    answer(3, 5, 1);
    // A wrong answer plays the error sound before input resumes.
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::ErrorSound);
    finishPlayback();
    clock.advance(frmHPETest::kWaitMs);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Waiting);
    answer(3, 5, 2);
    // Inversion 2 is shown as (1), one less than the stored number.
    EXPECT_EQ(w.ChordButton(3)->text(), QStringLiteral("V (1)"));
    answer(2, 4);
    answer(4, 1);
    // Complete: the next question comes after the pause and counts this one.
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    // The buttons return to plain numbers for the new question. The finished question counts one
    // hit, and the earlier wrong chord one error.
    EXPECT_EQ(w.ChordButton(1)->text(), QStringLiteral("1"));
    EXPECT_EQ(counters().Questions(), 1);
    EXPECT_EQ(counters().Hits(), 1);
    EXPECT_EQ(counters().Errors(), 1);
}

TEST_F(HPEWindows, WithAskKeyTheQuestionStaysOpenUntilAKeyIsChosen)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords, true);
    openOptions();
    // Ask key needs any key and no reference chord, hence the three clicks in this order.
    child<QRadioButton>(options, "optScale_1")->click();
    child<QCheckBox>(options, "chkRef")->click();
    child<QCheckBox>(options, "chkAskKey")->click();
    frmHPETest& w = start();
    finishPlayback();
    answerAll();
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Waiting);
    // Five seconds pass with no hit: right chords alone do not finish the question.
    clock.advance(5000);
    EXPECT_EQ(counters().Hits(), 0);
    auto* keys = child<QComboBox>(&w, "cboKey");
    ASSERT_EQ(keys->count(), KeyTable::kKeys);
    const int key = w.Question().keyIndex;
    keys->setCurrentIndex(key);
    // The activated signal is emitted by hand, because setting the index from code does not emit
    // it.
    emit keys->activated(key);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::NewQuestion);
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    EXPECT_EQ(counters().Hits(), 1);
    EXPECT_EQ(counters().Errors(), 0);
}

TEST_F(HPEWindows, PlayingFromTheFirstChordRepeatsTheReferenceAndFromTheThirdDoesNot)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords);
    openOptions();
    frmHPETest& w = start();
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Reference);
    finishPlayback();
    clock.advance(frmHPETest::kWaitMs);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Progression);
    finishPlayback();
    // Playing from chord 1 replays the reference first, and the chord buttons are disabled while
    // it plays.
    w.PlayFromButton(1)->click();
    EXPECT_FALSE(w.ChordButton(1)->isEnabled());
    clock.advance(frmHPETest::kWaitMs);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Reference);
    finishPlayback();
    clock.advance(frmHPETest::kWaitMs);
    finishPlayback();
    // Playing from chord 3 skips the reference and starts at that chord.
    w.PlayFromButton(3)->click();
    clock.advance(frmHPETest::kWaitMs);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Progression);
    EXPECT_TRUE(w.ChordButton(3)->font().bold());
    EXPECT_FALSE(w.ChordButton(1)->font().bold());
    finishPlayback();
    // Neither play-from click counts as a repeat.
    EXPECT_EQ(counters().Repeats(), 0);
}

TEST_F(HPEWindows, TellNamesEveryChordAndContinueGoesOnWithoutAHit)
{
    Library(dir(), QStringLiteral("A"), 3, kFourChords, true);
    openOptions();
    child<QCheckBox>(options, "chkRef")->click();
    frmHPETest& w = start();
    finishPlayback();
    // Tell shows every chord's answer while it plays; the third button reads V (1).
    child<QPushButton>(&w, "cmdTell")->click();
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Telling);
    EXPECT_EQ(w.ChordButton(3)->text(), QStringLiteral("V (1)"));
    // Clicks on the chords are ignored while the answer plays.
    ModalDriver<frmAnalysis> none([](frmAnalysis*) {});
    // The empty driver set up above records whether any answer dialog opens.
    w.ChordButton(1)->click();
    EXPECT_FALSE(none.ran());
    finishPlayback();
    auto* next = child<QPushButton>(&w, "cmdContinue");
    EXPECT_TRUE(next->isVisibleTo(&w));
    // Telling waits for Continue; the clock alone moves nothing.
    clock.advance(5000);
    EXPECT_EQ(w.CurrentState(), frmHPETest::State::Telling);
    next->click();
    clock.advance(CQuestionCycle::kEarTrainingPauseMs);
    EXPECT_FALSE(next->isVisibleTo(&w));
    // After Continue and the pause, the new question shows plain numbers, and the told question
    // counts with no hit.
    EXPECT_EQ(w.ChordButton(3)->text(), QStringLiteral("3"));
    EXPECT_EQ(counters().Questions(), 1);
    EXPECT_EQ(counters().Hits(), 0);

    // Closing hands one score to the host, carrying the exercise type and the library name in its
    // level.
    child<QPushButton>(&w, "cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores.front();
    EXPECT_EQ(score.TestType(), TestTypes::HarmonicProgressionEarTraining);
    EXPECT_EQ(score.Notes(), 1);
    EXPECT_EQ(score.Repeat(), 0);
    EXPECT_TRUE(score.Level().contains(QStringLiteral("A"))) << score.Level().toStdString();
}

} // namespace

namespace {

TEST_F(HPEWindows, TheThreeWindowsAreTidyInBothLanguages)
{
    Library(dir(), QStringLiteral("Cadences"), 2, kFourChords, true, true);
    // Each language opens all three windows afresh, with the lang field set before they are built.
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        const QString suffix = language == Lang::English ? QStringLiteral("en") : QStringLiteral("es");
        const auto look = [&](QWidget& w, const QString& name) {
            // The window is sized and events are processed first, so the layout check sees its
            // final geometry.
            w.adjustSize();
            QCoreApplication::processEvents();
            // Untidy lists any layout problems and is expected to return none; the window name and
            // language are printed on failure.
            EXPECT_EQ(Untidy(&w), QStringList()) << name.toStdString() << " " << language;
            w.grab().save(QStringLiteral("/tmp/hpe-%1-%2.png").arg(name, suffix));
        };
        openOptions();
        options->show();
        look(*options, QStringLiteral("options"));
        frmHPETest& w = start();
        look(w, QStringLiteral("test"));
        frmAnalysis::Families all{true, true, true, true, true};
        frmAnalysis dialog(all);
        dialog.show();
        look(dialog, QStringLiteral("analysis"));
        // Closing the exercise window and running the deferred deletes clears the way for the next
        // language.
        child<QPushButton>(&w, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
