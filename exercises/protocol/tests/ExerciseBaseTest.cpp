/*
 * Tests of the exercise window base through FakeExercise and FakeOptions, on a manual clock and in
 * English. The fixture confirms options from a real options store, opens and loads the window, and
 * reads the outcome from the FakeHost's records, the keyboard fake's call log and the window's
 * counters and panel texts. Playbacks end only when a test calls keyboard.finish, and pauses only
 * when it advances the clock, so each step of the question cycle can be checked between them.
 * Tests that loop over cases call discard at the end of each case so that the next start builds
 * fresh windows.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "score/CScore.h"
#include "score/DayCount.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

class ExerciseBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The time source, language source and title are installed before any window is built,
        // since the windows read them from the start.
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([] { return Lang::English; });
        LoadAppTitle();
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        // Windows are deleted and deferred deletions flushed while the clock, a member destroyed
        // only after TearDown, is still installed.
        discard();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // Confirmed options (level 1), then the exercise window loaded and shown.
    FakeExercise& start(std::function<void(FakeOptions&)> setUp = nullptr)
    {
        options = new FakeOptions;
        options->setOptionsStore(&store);
        // Load reads the store, so options written by a window closed earlier in the same test are
        // read back here.
        options->Load();
        // The hook runs before OK is clicked, so its settings are confirmed with the rest.
        if (setUp)
            setUp(*options);
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        // withDone is read here, so a test must set it before calling start.
        window = new FakeExercise(host, &keyboard, options, withDone);
        window->show();
        window->Load();
        return *window;
    }
    void discard()
    {
        // Deleting a null pointer does nothing, so discard also works after a close has already
        // deleted the windows.
        delete window.data();
        delete options.data();
    }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const char* what) const
    {
        EXPECT_EQ(window->Counters().Questions(), questions) << what;
        EXPECT_EQ(window->Counters().Hits(), hits) << what;
        EXPECT_EQ(window->Counters().Errors(), errors) << what;
    }
    bool commandsEnabled() const
    {
        return button("cmdTell")->isEnabled() && button("cmdClose")->isEnabled() &&
               button("cmdDone")->isEnabled();
    }

    // The clock starts at ten o'clock, which a test reads back as a start time of 36000 seconds.
    CManualTimeSource clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
    bool withDone = true;
    FakeHost host;
    FakeKeyboard keyboard;
    CAllExeOpts store;
    QPointer<FakeOptions> options;
    QPointer<FakeExercise> window;
};

TEST_F(ExerciseBase, LoadingCaptionsRegistersAndAsksTheFirstQuestion)
{
    FakeExercise& w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Intervals - Identification"));
    const struct {
        const char* name;
        const char* text;
    } captions[] = {
        {"cmdTell", "&Tell me"}, {"cmdClose", "Close"}, {"cmdHelp", "Help"}, {"cmdDone", "Done"}};
    for (const auto& c : captions)
        EXPECT_EQ(button(c.name)->text(), QLatin1String(c.text)) << c.name;
    EXPECT_EQ(w.PlayBox()->text(), QStringLiteral("&Play interval"));
    EXPECT_TRUE(w.PlayChecked());
    EXPECT_EQ(host.placed, std::vector<QWidget*>{&w});
    // Placement and making room each happen once, on loading.
    EXPECT_EQ(host.roomMade, std::vector<QWidget*>{&w}) << "shown, its frame must be seen whole";
    EXPECT_EQ(host.started, std::vector<QWidget*>{&w});
    EXPECT_EQ(keyboard.endReceiver, &w);
    // While the exercise runs the keyboard is silent and held; closing gives it back.
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
    EXPECT_TRUE(keyboard.hold);
    EXPECT_EQ(w.asked, 1);
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("prompt"));
    // 36000 is ten hours in seconds, the clock's time of day; a duration of -1 marks an untimed
    // session.
    EXPECT_EQ(w.Session().StartTime(), 36000);
    EXPECT_EQ(w.Session().Duration(), -1);
}

TEST_F(ExerciseBase, WrongAnswerPlaysTheErrorSoundAndShowsTheSameQuestionAgain)
{
    FakeExercise& w = start();
    // With its sound, a wrong answer blocks the commands until the keyboard finishes the error
    // sound; then the same question is shown again, not a new one.
    w.AnswerWrong(true);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_TRUE(w.Session().ErrorSoundPlaying());
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    EXPECT_FALSE(commandsEnabled());
    keyboard.finish();
    EXPECT_EQ(w.shownAgain, 1);
    EXPECT_EQ(w.asked, 1);
    EXPECT_TRUE(commandsEnabled());
    // A wrong answer only adds to the errors in the question, not to the totals.
    expectCounters(0, 0, 0, "wrong");
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);

    // Without its sound there is nothing to wait for, so the commands stay enabled and no further
    // error sound is logged.
    w.AnswerWrong(false);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_TRUE(commandsEnabled());
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 2);
}

TEST_F(ExerciseBase, RightAndToldAnswersPlayThenAskTheNextQuestion)
{
    const struct {
        const char* what;
        std::function<void(FakeExercise&)> answer;
        qint32 questions, hits, told;
    } cases[] = {
        {"right", [](FakeExercise& w) { w.AnswerRight(); }, 1, 1, 0},
        {"told by cmdTell",
         [this](FakeExercise&) { QTest::mouseClick(button("cmdTell"), Qt::LeftButton); }, 1, 0, 1},
    };
    for (const auto& c : cases) {
        FakeExercise& w = start();
        // Both ways end the question, and the answer is played once; the next question waits for
        // the playback to finish.
        c.answer(w);
        expectCounters(c.questions, c.hits, 0, c.what);
        EXPECT_EQ(w.told, c.told) << c.what;
        EXPECT_EQ(keyboard.count(QStringLiteral("PlayInterval")), 1) << c.what;
        // A right answer is said first; the playing text follows when that moment is over.
        EXPECT_EQ(w.PanelText(1), c.hits ? QStringLiteral("Right!") : QStringLiteral("Playing interval..."))
            << c.what;
        clock.advance(CAnswerFeedback::kShownMs);
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing interval...")) << c.what;
        EXPECT_FALSE(commandsEnabled()) << c.what;
        EXPECT_EQ(w.asked, 1) << c.what;
        keyboard.finish();
        EXPECT_EQ(w.asked, 2) << c.what;
        EXPECT_TRUE(commandsEnabled()) << c.what;
        // Panel 2 shows the share of hits: one right answer out of one gives 100 %, a told answer
        // 0 %.
        EXPECT_EQ(w.PanelText(2), c.hits ? QStringLiteral("100 %") : QStringLiteral("0 %"));
        keyboard.log.clear();
        discard();
    }
}

TEST_F(ExerciseBase, CountersFollowTheAnswersOfSeveralQuestions)
{
    FakeExercise& w = start();
    // With Play off no answer is played, so each question follows the last at once.
    w.PlayBox()->setChecked(false);
    const struct {
        const char* what;
        std::function<void()> act;
        qint32 questions, hits, errors, asked;
    } steps[] = {
        {"three wrong",
         [&] {
             w.AnswerWrong(false);
             w.AnswerWrong(false);
             w.AnswerWrong(false);
         },
         0, 0, 0, 1},
        {"then right", [&] { w.AnswerRight(); }, 1, 1, 3, 2},
        {"two wrong and told",
         [&] {
             w.AnswerWrong(false);
             w.AnswerWrong(false);
             w.TellAnswer();
         },
         2, 1, 3, 3},
        {"right at once", [&] { w.AnswerRight(); }, 3, 2, 5, 4},
    };
    for (const auto& s : steps) {
        s.act();
        expectCounters(s.questions, s.hits, s.errors, s.what);
        EXPECT_EQ(w.asked, s.asked) << s.what;
    }
    // Play stays off throughout, so nothing was played.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayInterval")), 0);
}

TEST_F(ExerciseBase, APlaybackThatNeverStartsGoesOnAtOnce)
{
    // A refused keyboard never starts the error sound or the answer, so neither the shown-again
    // nor the next question waits for a finish.
    keyboard.refuse = true;
    FakeExercise& w = start();
    w.AnswerWrong(true);
    EXPECT_EQ(w.shownAgain, 1);
    EXPECT_TRUE(commandsEnabled());
    w.AnswerRight();
    EXPECT_EQ(w.asked, 2);
}

TEST_F(ExerciseBase, PausesRefuseInputAndResumeAfterExactlyTheirTime)
{
    const struct {
        const char* what;
        int ms;
        std::function<void(FakeExercise&)> act;
        std::function<int(FakeExercise&)> progress;
    } cases[] = {
        {"after a right answer", 1000, [](FakeExercise& w) { w.AnswerRight(); },
         [](FakeExercise& w) { return w.asked; }},
        {"after telling", 3000, [](FakeExercise& w) { w.TellAnswer(); },
         [](FakeExercise& w) { return w.asked; }},
        {"after the error sound (the wrong answer stays a second)", 1000,
         [this](FakeExercise& w) {
             w.AnswerWrong(true);
             keyboard.finish();
         },
         [](FakeExercise& w) { return w.shownAgain + 1; }},
    };
    for (const auto& c : cases) {
        FakeExercise& w = start();
        w.afterRight = 1000;
        w.afterTell = 3000;
        w.afterError = 500;
        w.PlayBox()->setChecked(false);
        c.act(w);
        // Progress is read just after the act, so a step taken when the pause ends shows as one
        // more.
        const int before = c.progress(w);
        const qint32 questions = w.Counters().Questions();
        EXPECT_TRUE(w.InputBlocked()) << c.what;

        // A click, a letter key and a space on cmdClose during the pause must all be refused: no
        // question counted, no key taken and no close.
        QTest::mouseClick(button("cmdTell"), Qt::LeftButton);
        QTest::keyClick(&w, Qt::Key_X);
        QTest::keyClick(button("cmdClose"), Qt::Key_Space);
        EXPECT_EQ(w.Counters().Questions(), questions) << c.what;
        EXPECT_TRUE(w.keys.isEmpty()) << c.what;
        EXPECT_FALSE(w.Closed()) << c.what;

        // One millisecond short of the pause nothing moves; the last millisecond releases the next
        // step and the input.
        clock.advance(c.ms - 1);
        EXPECT_EQ(c.progress(w), before) << c.what;
        EXPECT_TRUE(w.InputBlocked()) << c.what;
        clock.advance(1);
        EXPECT_EQ(c.progress(w), before + 1) << c.what;
        EXPECT_FALSE(w.InputBlocked()) << c.what;
        QTest::keyClick(&w, Qt::Key_X);
        EXPECT_EQ(w.keys, QStringList{QStringLiteral("x")}) << c.what;
        discard();
    }
}

TEST_F(ExerciseBase, ARightAnswerIsSaidAndItsButtonTintedForAMomentOnTheClock)
{
    // How the right answer is given, and the widget that should be tinted (none: an answer
    // from notes in a window without a staff that takes them).
    const struct {
        const char* what;
        std::function<void(FakeExercise&)> answer;
        const char* tinted;
    } cases[] = {
        {"cmdDone clicked",
         [this](FakeExercise&) { QTest::mouseClick(button("cmdDone"), Qt::LeftButton); },
         "cmdDone"},
        {"Enter", [](FakeExercise& w) { QTest::keyClick(&w, Qt::Key_Return); }, "cmdDone"},
        {"notes", [](FakeExercise& w) { w.AnswerRight(); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeExercise& w = start();
        w.PlayBox()->setChecked(false);
        // The Done click and Enter reach AnswerRight through onDone; the wrong answer first puts
        // the error message on the panel.
        w.onDone = [&w] { w.AnswerRight(); };
        w.AnswerWrong(true);
        keyboard.finish();
        ASSERT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
        c.answer(w);
        EXPECT_EQ(w.asked, 2) << "the next question comes at once";
        const auto tints = [&w] {
            return w.findChildren<QWidget*>(QLatin1String(CAnswerFeedback::kTintName));
        };
        // The clock advances by 0 and then by kShownMs - 1, so both checks fall inside the moment;
        // the next millisecond ends it.
        for (qint64 ms : {0, CAnswerFeedback::kShownMs - 1}) {
            clock.advance(ms);
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
            ASSERT_EQ(tints().size(), c.tinted ? 1 : 0);
            if (c.tinted) {
                EXPECT_EQ(tints()[0]->parentWidget(), button(c.tinted));
                EXPECT_TRUE(tints()[0]->isVisible());
            }
        }
        clock.advance(1);
        EXPECT_EQ(w.PanelText(1), QStringLiteral("prompt"));
        EXPECT_TRUE(tints().isEmpty());
        discard();
    }
}

TEST_F(ExerciseBase, AnyOtherStatusEndsTheAcknowledgementAndTheNextPromptStays)
{
    FakeExercise& w = start();
    w.PlayBox()->setChecked(false);
    w.onDone = [&w] { w.AnswerRight(); };
    QTest::mouseClick(button("cmdDone"), Qt::LeftButton);
    // A status shown during the acknowledgement replaces "Right!" and removes the tint at once.
    w.NotifyStatus(QStringLiteral("C#"));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("C#"));
    EXPECT_TRUE(w.findChildren<QWidget*>(QLatin1String(CAnswerFeedback::kTintName)).isEmpty());
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("C#")) << "nothing that waited comes back";
    // A button that gave a wrong answer is not tinted when the right one comes from notes.
    w.onDone = [&w] { w.AnswerWrong(false); };
    // The Done click gives a wrong answer without a sound, and the right answer that follows comes
    // from notes, so no button is tinted.
    QTest::mouseClick(button("cmdDone"), Qt::LeftButton);
    w.AnswerRight();
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    EXPECT_TRUE(w.findChildren<QWidget*>(QLatin1String(CAnswerFeedback::kTintName)).isEmpty());
}

TEST_F(ExerciseBase, KeysReachTheFamilyOnceWhereverTheFocusIs)
{
    FakeExercise& w = start();
    // A letter reaches the family once whichever child has the focus: a button, the window, the
    // play box or the staff.
    QTest::keyClick(button("cmdTell"), Qt::Key_A);
    QTest::keyClick(&w, Qt::Key_B);
    QTest::keyClick(w.PlayBox(), Qt::Key_C);
    QTest::keyClick(w.staff, Qt::Key_D);
    EXPECT_EQ(w.keys, (QStringList{"a", "b", "c", "d"}));
    // Keys the family leaves pass up through the window without being seen again.
    QTest::keyClick(w.staff, Qt::Key_1);
    QTest::keyClick(button("cmdTell"), Qt::Key_2);
    QTest::keyClick(w.staff, Qt::Key_3);
    EXPECT_EQ(w.seen, (QStringList{"a", "b", "c", "d", "1", "2", "3"}));
}

TEST_F(ExerciseBase, EnterPressesDoneOrTheFocusedCommandButton)
{
    FakeExercise& w = start();
    int done = 0;
    QObject::connect(button("cmdDone"), &QPushButton::clicked, [&] { ++done; });
    // Return and Enter on the window, the staff or the play box all click cmdDone, and none
    // reaches HandleKey as a letter.
    QTest::keyClick(&w, Qt::Key_Return);
    QTest::keyClick(w.staff, Qt::Key_Enter);
    QTest::keyClick(w.PlayBox(), Qt::Key_Return);
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(w.keys.isEmpty());

    button("cmdTell")->setFocus();
    // A focused command button takes Return itself instead of cmdDone.
    QTest::keyClick(button("cmdTell"), Qt::Key_Return);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(w.told, 1) << "the focused button takes Enter";
}

TEST_F(ExerciseBase, WithoutDoneEnterPressesOnlyTheFocusedCommandButton)
{
    withDone = false;
    FakeExercise& w = start();
    w.PlayBox()->setChecked(false);
    w.staff->setFocus();
    // With no cmdDone, Return on the staff goes to HandleKey as a carriage return and tells
    // nothing.
    QTest::keyClick(w.staff, Qt::Key_Return);
    EXPECT_EQ(w.told, 0);
    EXPECT_EQ(w.seen, QStringList{QStringLiteral("\r")}) << "left to the family and the staff";

    button("cmdTell")->setFocus();
    QTest::keyClick(button("cmdTell"), Qt::Key_Return);
    EXPECT_EQ(w.told, 1);
    // Play is off, so telling asks the next question at once.
    EXPECT_EQ(w.asked, 2);
}

TEST_F(ExerciseBase, F1OpensTheHelpWhereverTheFocusIsAndIsConsumed)
{
    FakeExercise& w = start();
    for (QWidget* target :
         {static_cast<QWidget*>(&w), w.staff, static_cast<QWidget*>(button("cmdTell"))}) {
        // A fresh help root for each target; its destructor deletes the help window, so each check
        // starts with none shown.
        TemporaryHelp help;
        QTest::keyClick(target, Qt::Key_F1);
        EXPECT_TRUE(help.shown()) << target->objectName().toStdString();
    }
    EXPECT_TRUE(w.seen.isEmpty()) << "the family never sees F1";
}

TEST_F(ExerciseBase, EmptyStatusRestoresThePrompt)
{
    FakeExercise& w = start();
    w.NotifyStatus(QStringLiteral("C"));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("C"));
    // An empty status brings back the standard prompt.
    w.NotifyStatus(QString());
    EXPECT_EQ(w.PanelText(1), QStringLiteral("prompt"));
}

TEST_F(ExerciseBase, TimedExerciseEndsWhenTheNextQuestionIsDue)
{
    // The next question is due at once, after a window's pause, or when the answer was played.
    const struct {
        const char* what;
        int pause;
        bool play;
        qint32 duration;
    } cases[] = {{"at once", 0, false, 90},
                 {"after a pause", 1000, false, 91},
                 {"after playing", 0, true, 92}};
    for (const auto& c : cases) {
        host.scores.clear();
        host.ended = 0;
        FakeExercise& w = start([](FakeOptions& o) {
            // A 60-second limit, passed by the 90 seconds the clock advances below.
            o.setTimed(true);
            o.setDurationSeconds(60);
        });
        w.afterRight = c.pause;
        w.PlayBox()->setChecked(c.play);
        clock.advance(90000);
        EXPECT_FALSE(w.Closed()) << c.what; // a question being answered is never cut off
        QString shown, title;
        // Catches the end-of-exercise box, notes its text and title and accepts it, so the test is
        // not blocked by it.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            title = box->windowTitle();
            box->accept();
        });
        w.AnswerRight();
        // The exercise ends when the next question is due: at the answer, after the pause, or when
        // the playback finishes, so the recorded durations are 90, 91 and 92 seconds.
        clock.advance(c.pause);
        if (c.play) {
            clock.advance(2000);
            keyboard.finish();
        }
        EXPECT_EQ(shown, QStringLiteral("End of timed exercise.")) << c.what;
        EXPECT_EQ(title, QStringLiteral("aurilo")) << c.what;
        // No second question is asked; the window closes instead.
        EXPECT_EQ(w.asked, 1) << c.what;
        EXPECT_TRUE(w.Closed()) << c.what;
        ASSERT_EQ(host.scores.size(), 1u) << c.what;
        EXPECT_EQ(host.scores[0]->Notes(), 1) << c.what;
        EXPECT_EQ(host.scores[0]->Hits(), 1) << c.what;
        EXPECT_EQ(host.scores[0]->TestDuration(), c.duration) << c.what;
        EXPECT_EQ(host.ended, 1) << c.what;
        discard();
    }
}

TEST_F(ExerciseBase, ClosingHandsTheScoreOverAndStoresTheOptions)
{
    FakeExercise& w = start();
    w.PlayBox()->setChecked(false);
    // Play off, so the told answer leaves a new question pending: 2 questions, 1 hit and 1 error.
    w.AnswerWrong(false);
    w.AnswerRight();
    w.TellAnswer();
    // 125000 ms on the clock give a test duration of 125 seconds.
    clock.advance(125000);
    QTest::mouseClick(button("cmdClose"), Qt::LeftButton);

    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores[0];
    EXPECT_EQ(score.TestType(), 2);
    EXPECT_EQ(score.Notes(), 2);
    EXPECT_EQ(score.Hits(), 1);
    EXPECT_EQ(score.Errors(), 1);
    EXPECT_EQ(score.Repeat(), -1);
    EXPECT_EQ(score.TestDuration(), 125);
    EXPECT_DOUBLE_EQ(score.DateTime(),
                     DayCountFromDateTime(QDateTime(QDate(2026, 1, 5), QTime(10, 0))));
    EXPECT_FALSE(score.Level().isEmpty());

    const auto record = store.Item(QStringLiteral("2"));
    // Field 5 of the record is Play, written by FakeOptions::WriteRecord; it was unchecked, so it
    // is stored as 0.
    EXPECT_EQ(record->Item(5).lVal(), 0); // chkPlay as it was left
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(keyboard.endReceiver, nullptr);
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModePlay);
    EXPECT_FALSE(keyboard.hold);
    EXPECT_EQ(keyboard.count(QStringLiteral("EndSequence")), 1);
    // The window and its options are deleted only when deferred deletions are processed, after
    // which both pointers are null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(options.isNull());
}

TEST_F(ExerciseBase, ClosingWithoutAFinishedQuestionLeavesNoScoreButStoresTheOptions)
{
    const struct {
        const char* what;
        std::function<void(FakeExercise&)> close;
    } cases[] = {
        {"cmdClose", [](FakeExercise& w) { w.CloseExercise(); }},
        {"close box", [](FakeExercise& w) { w.close(); }},
    };
    for (const auto& c : cases) {
        // Cleared so that each case shows its own close storing the record.
        store.Clear();
        host.ended = 0;
        FakeExercise& w = start();
        // The question was not finished, so neither way of closing hands over a score.
        w.AnswerWrong(false);
        c.close(w);
        EXPECT_TRUE(host.scores.empty()) << c.what;
        EXPECT_TRUE(store.Contains(QStringLiteral("2"))) << c.what;
        EXPECT_EQ(host.ended, 1) << c.what;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << c.what;
    }
}

TEST_F(ExerciseBase, CloseBoxRecordsTheScoreLikeCmdClose)
{
    FakeExercise& w = start();
    w.PlayBox()->setChecked(false);
    w.AnswerRight();
    // The window's close box ends it as cmdClose does: one score, with its one answered question,
    // and one end reported to the host.
    w.close();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0]->Notes(), 1);
    EXPECT_EQ(host.ended, 1);
}

} // namespace
