/*
 * End-to-end runs of the four interval exercises through the main window. They check score marks,
 * MIDI keyboard answers, timed runs, switching exercises, opening a tool while an exercise runs,
 * and options kept across a restart. The ExerciseEndToEnd fixture supplies start, play,
 * runToScoreRow and restartKeepsOptions, along with a fake clock and MIDI platform. Score rows are
 * read from the score window, and they are numbered from 1, so Entries() gives the newest. The
 * fixture's log must stay empty at the end of each test.
 */
#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/MainMenuTable.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/ExerciseEndToEnd.h"
#include "app/tests/IntervalExercises.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/intervals/IntervalList.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/frmIETest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "generate/CRandomSource.h"
#include "score/CScore.h"
#include "score/CScores.h"
#include "score/frmScore.h"
#include "text/frmMessBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace EndToEnd;
using namespace IntervalExercises;

using IntervalEndToEnd = ExerciseEndToEnd;

TEST_F(IntervalEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    // Hits% - errors% / 4 rounded half to even, minus 2 per missing exercise a minute.
    const ScoreRun cases[] = {
        // 4 in 25 s: 75 - 25/4 = 68.75 -> 69; 9.6 a minute rounds to the 10 wanted.
        {&kConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69, "Intervals - Construction",
         "Clef: Bass\r\n"
         "Intervals used: minor 2nd., major 2nd., minor 3rd.\r\n"
         "Accidentals: Any accidental\r\n"
         "Descending intervals\r\n"},
        // 4 in 30 s: 75 - 50/4 = 62.5 -> 62; 8 a minute of the 20 wanted costs 24.
        {&kIdentification, "WWRTRR", 4, 3, 2, -1, 30, "10:00 AM", "0.5", 38, "Intervals - Identification",
         "Clef: Alto\r\n"
         "Intervals used: minor 2nd., major 2nd., minor 3rd., major 3rd., perfect 4th., "
         "perfect 5th., minor 6th., major 6th., minor 7th., major 7th.\r\n"
         "Accidentals: Sharps and flats\r\n"},
        // The first question comes after a one-second pause. 4 in 51 s with 2 errors and 4
        // repeats: 75 - 50/4 - 100/8 = 50; 4.7 a minute rounds to 5 of the 15 wanted.
        {&kMelodic, "PRWPWRTPPR", 4, 3, 2, 4, 51, "10:00 AM", "0.9", 30,
         "Melodic Intervals - Ear Training",
         "Clef: Treble\r\n"
         "Intervals used: major 2nd., major 3rd., perfect 4th., perfect 5th., perfect 8ve.\r\n"
         "Descending intervals\r\n"
         "No reference note\r\n"
         "Tempo:  60\r\n"},
        // 4 in 31 s: 75 - 25/4 - 25/8 = 65.625 -> 66; 7.7 a minute rounds to 8 of 15: -14.
        {&kHarmonic, "RWRTPR", 4, 3, 1, 1, 31, "10:01 AM", "0.5", 52,
         "Harmonic Intervals - Ear Training",
         "Clef: Bass\r\n"
         "Intervals used: major 2nd., perfect 5th., perfect 8ve.\r\n"
         "Show first note\r\n"
         "Note duration: 2.0 second(s)\r\n"},
    };
    // Each case is played and scored in turn on the same running program.
    for (const ScoreRun& c : cases)
        runToScoreRow(c);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(IntervalEndToEnd, AMIDIKeyboardAnswersThroughTheKeyboardWindowsInput)
{
    // With MIDI answering on, answers come from keys played on the input device.
    RunState().CurrentUserProf()->setEditOpts(true);
    RunState().CurrentUserProf()->setMIDIAnswer(true);
    bool shown = false;
    frmExerciseBase* w = start(kHarmonic, shown);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(midi->inputStarted()) << "the keyboard window listens on Keys In";
    // The question's two notes are read again for each batch, because a right answer moves to a
    // new question.
    const auto keys = [&] {
        return std::pair{heard(*w).Note1()->MIDIVal(), heard(*w).Note2()->MIDIVal()};
    };
    // Right; then a batch of the first note and a stranger, wrong; then right.
    const QList<QList<int>> batches[] = {{{0, 1}}, {{0, 2}, {0, 1}}};
    for (const auto& question : batches)
        for (const QList<int>& batch : question) {
            const auto [low, high] = keys();
            // One semitone above the high note, so it matches neither note of the question.
            const int stranger = high + 1;
            for (int which : batch)
                midi->playNoteOn(which == 0 ? low : which == 1 ? high : stranger);
            // Each batch is given one step of the fake clock before the next one is played.
            clock.advance(kStepMs);
        }
    EXPECT_EQ(w->Counters().Questions(), 2);
    button(*w, "cmdClose")->click();
    // The window is destroyed before its score row is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::shared_ptr<CScore> sc = score().Scores()->Score(score().Entries());
    EXPECT_EQ(sc->TestType(), kHarmonic.type);
    EXPECT_EQ(sc->Notes(), 2);
    EXPECT_EQ(sc->Hits(), 2);
    EXPECT_EQ(sc->Errors(), 1);
    EXPECT_EQ(sc->Repeat(), 0);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(IntervalEndToEnd, ATimedRunCountsTheLateAnswerAndEndsBeforeTheNextQuestion)
{
    for (const Exercise* e : {&kConstruction, &kIdentification, &kMelodic, &kHarmonic}) {
        SCOPED_TRACE(e->menuEntry);
        RunState().CurrentUserProf()->setEditOpts(true);
        const int rowsBefore = score().Entries();
        bool shown = false;
        // A 60-second timed run, confirmed in the options window.
        QPointer<frmExerciseBase> w = start(*e, shown, [](frmOptionsBase& o) {
            o.setTimed(true);
            o.setDurationSeconds(60);
            checkOk(o);
        });
        ASSERT_NE(w, nullptr);
        // Well past the limit, the window stays open: the run only ends once the pending question
        // is answered.
        clock.advance(90000);
        ASSERT_FALSE(w.isNull());
        QStringList shownTexts;
        ModalDriver<QMessageBox> box([&](QMessageBox* b) {
            shownTexts << b->text();
            b->accept();
        });
        // The late answer still counts, and exactly one end message is shown before the window
        // closes.
        e->right(*w);
        clock.advance(kStepMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shownTexts, QStringList{QStringLiteral("End of timed exercise.")});
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(main().CurrentExercise(), nullptr);
        ASSERT_EQ(score().Entries(), rowsBefore + 1);
        const std::shared_ptr<CScore> sc = score().Scores()->Score(rowsBefore + 1);
        // Only the one answered question is scored: 1 note, 1 hit, 0 errors.
        EXPECT_EQ(sc->Notes(), 1);
        EXPECT_EQ(sc->Hits(), 1);
        EXPECT_EQ(sc->Errors(), 0);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(IntervalEndToEnd, StartingAnotherExerciseScoresTheRunningOneBeforeItsOptionsShow)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    bool shown = false;
    QPointer<frmExerciseBase> first = start(kHarmonic, shown);
    ASSERT_NE(first, nullptr);
    play(kHarmonic, *first, "RR");
    // Told just now: its Close button waits for the answer to sound, the switch does not.
    button(*first, "cmdTell")->click();
    ASSERT_FALSE(button(*first, "cmdClose")->isEnabled());
    const int rowsBefore = score().Entries();

    int rowsWhenOptionsShow = -1;
    frmExerciseBase* second = start(kIdentification, shown, [&](frmOptionsBase& o) {
        // Read while the new options window is showing, so the count proves the first run was
        // scored before it appeared.
        rowsWhenOptionsShow = score().Entries();
        checkOk(o);
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rowsWhenOptionsShow, rowsBefore + 1);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(main().CurrentExercise(), second);
    const std::shared_ptr<CScore> sc = score().Scores()->Score(rowsBefore + 1);
    EXPECT_EQ(sc->TestType(), kHarmonic.type);
    // Two right answers plus the told question make 3 notes with 2 hits.
    EXPECT_EQ(sc->Notes(), 3);
    EXPECT_EQ(sc->Hits(), 2);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
    // The second one is left running: the main window goes with it still open.
    QPointer<frmExerciseBase> running = second;
    // Tearing down startup destroys the exercise still open with the main window.
    startup.reset();
    EXPECT_TRUE(running.isNull());
}

// What an options window holds, in one comparable line.
QString describe(const frmOptionsBase& o)
{
    // The clef comes first, then the interval ids, then the fields of the options type the cast
    // matches; any other type contributes only its clef.
    QStringList fields{QString::number(o.Clave())};
    const auto join = [&](const QList<qint32>& ids) {
        for (qint32 id : ids)
            fields << QString::number(id);
    };
    // The interval options base is tried before the ear-training options type.
    if (const auto* i = qobject_cast<const frmIntervalOptionsBase*>(&o)) {
        join(i->Intervals());
        fields << QString::number(i->Accidentals());
    } else if (const auto* e = qobject_cast<const frmIEOptions*>(&o)) {
        join(e->Intervals());
        fields << QString::number(e->Direction()) << QString::number(e->Tempo())
               << QString::number(e->Reference()) << QString::number(e->Compound());
    }
    return fields.join(u' ');
}

TEST_F(IntervalEndToEnd, AfterARestartTheStoredOptionsShowOrStartTheExercise)
{
    for (const Exercise* e : {&kConstruction, &kIdentification, &kMelodic, &kHarmonic})
        restartKeepsOptions(*e, describe);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace

TEST_F(IntervalEndToEnd, OpeningAToolScoresTheRunningExerciseAndTheToolThenRuns)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    bool shown = false;
    QPointer<frmExerciseBase> exercise = start(kHarmonic, shown);
    ASSERT_NE(exercise, nullptr);
    play(kHarmonic, *exercise, "RW");
    const int rowsBefore = score().Entries();
    // Opening the chord tool scores the running exercise once and closes it.
    main().OpenTool(ToolKind::Chord);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(exercise.isNull());
    EXPECT_EQ(score().Entries(), rowsBefore + 1);
    QPointer<QWidget> tool = main().CurrentTool();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->objectName(), QStringLiteral("frmCCTool"));
    // TestRunning is true while the tool is open and false once it exits.
    EXPECT_TRUE(main().TestRunning());
    button(*tool, "cmdExit")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tool.isNull());
    EXPECT_FALSE(main().TestRunning());
    // Closing the tool adds no score row.
    EXPECT_EQ(score().Entries(), rowsBefore + 1);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}
