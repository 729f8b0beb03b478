/*
 * Runs the harmonic progression ear-training exercise end to end, starting from its menu entry.
 * The fixture writes two progression libraries into the program folder before each test.
 * runUntil() advances the fixture clock in 100 ms steps until the exercise window reaches a state.
 * answer() clicks a chord button and fills the analysis dialog that opens through a ModalDriver.
 * The first test plays two questions, one answered with a single mistake and one told, and checks
 * the single resulting score row. The second test checks that confirming the options with no
 * library checked is refused and starts nothing.
 */
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/progressions/frmAnalysis.h"
#include "exercises/progressions/frmHPEOptions.h"
#include "exercises/progressions/frmHPETest.h"
#include "exercises/progressions/tests/ProgressionFixtures.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <functional>

namespace {

using namespace ProgressionFixtures;

// Object name of the menu entry that starts this exercise.
constexpr const char* kMenuEntry = "mnuChordsItemSM4_6";
// V in first inversion is the third chord.
const Chords kFourChords{{1, 1}, {4, 1}, {5, 2}, {1, 1}};

using EndToEnd::button;

class ProgressionEndToEnd : public ExerciseEndToEnd {
protected:
    void SetUp() override
    {
        ExerciseEndToEnd::SetUp();
        // The options window lists the program folder's libraries when an exercise starts.
        const QDir dir(AppPaths::ProgramFolder());
        // Both libraries are built from kFourChords, so every question plays these four chords.
        Library(dir, QStringLiteral("Cadences"), 12, kFourChords);
        Library(dir, QStringLiteral("Inversions"), 8, kFourChords, true);
    }
    // Lets the clock run until the window is in state (at most a minute).
    void runUntil(frmHPETest& w, frmHPETest::State state)
    {
        // 600 steps of 100 ms give the minute; if the state is never reached, the ASSERT leaves
        // only runUntil(), and the test goes on from there.
        for (int i = 0; i < 600 && w.CurrentState() != state; ++i)
            clock.advance(100);
        ASSERT_EQ(w.CurrentState(), state);
    }
    void answer(frmHPETest& w, int chord, qint32 code, qint32 inversion)
    {
        // The driver clicks optChord_<code> and optInversion_<inversion>, then OK; answer(w, 3, 5,
        // 2) clicks optChord_5 and optInversion_2.
        ModalDriver<frmAnalysis> dialog([&](frmAnalysis* d) {
            d->findChild<QRadioButton*>(QStringLiteral("optChord_%1").arg(code))->click();
            d->findChild<QRadioButton*>(QStringLiteral("optInversion_%1").arg(inversion))->click();
            button(*d, "cmdOK")->click();
        });
        // The chord button opens the dialog modally; ran() is false when no dialog came up.
        w.ChordButton(chord)->click();
        EXPECT_TRUE(dialog.ran()) << chord;
    }
};

TEST_F(ProgressionEndToEnd, FromTheMenuThroughTwoLibrariesInDToOneScoreRow)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    ModalDriver<frmOptionsBase> options([](frmOptionsBase* o) {
        auto* hpe = static_cast<frmHPEOptions*>(o);
        // Checking row 2 as well puts both libraries in use, as the Level text at the end shows.
        hpe->setRowChecked(2, true);
        hpe->findChild<QComboBox*>(QStringLiteral("cboScales"))->setCurrentIndex(2);
        button(*o, "cmdOK")->click();
    });
    QAction* entry = main().Menus()->Entry(QLatin1String(kMenuEntry));
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    ASSERT_TRUE(options.ran());
    auto* w = qobject_cast<frmHPETest*>(main().CurrentExercise());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Harmonic Progressions - Ear Training"));

    // The reference chord, then the progression ten semitones below the stored C.
    runUntil(*w, frmHPETest::State::Reference);
    // 49 - 10 gives an expected MIDI value of 39 for the first event of the first step.
    EXPECT_EQ(w->Question().sequence->SeqStep(1).SeqEvent(1).Note().MIDIVal(), 49 - 10);
    runUntil(*w, frmHPETest::State::Waiting);
    answer(*w, 1, 1, 1);
    answer(*w, 2, 4, 1);
    // V in root position where it is in first inversion: wrong, then right.
    answer(*w, 3, 5, 1);
    // After the wrong answer the window must come back to Waiting before the chord can be answered
    // again.
    runUntil(*w, frmHPETest::State::Waiting);
    answer(*w, 3, 5, 2);
    answer(*w, 4, 1, 1);
    // The second question is told, then the user goes on.
    runUntil(*w, frmHPETest::State::Reference);
    runUntil(*w, frmHPETest::State::Waiting);
    button(*w, "cmdTell")->click();
    runUntil(*w, frmHPETest::State::Telling);
    // cmdContinue is waited for for up to 100 steps of 100 ms, since it appears only after the
    // answer has been told.
    for (int i = 0; i < 100 && !button(*w, "cmdContinue")->isVisible(); ++i)
        clock.advance(100);
    button(*w, "cmdContinue")->click();
    runUntil(*w, frmHPETest::State::Reference);

    // A guarded pointer shows whether closing really deletes the window once deferred deletions
    // are flushed.
    QPointer<frmHPETest> closing = w;
    button(*w, "cmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    // Both questions are counted: one hit, one error from the wrong inversion, and the told
    // question with no hit.
    ASSERT_EQ(score().Entries(), 1);
    const std::shared_ptr<CScore> sc = score().Scores()->Score(1);
    EXPECT_EQ(sc->TestType(), TestTypes::HarmonicProgressionEarTraining);
    EXPECT_EQ(sc->Notes(), 2);
    EXPECT_EQ(sc->Hits(), 1);
    EXPECT_EQ(sc->Errors(), 1);
    EXPECT_EQ(sc->Repeat(), 0);
    EXPECT_EQ(sc->Level(), QStringLiteral("Chords used: Triads,  Inversions\r\n"
                                          "Selected key\r\n"
                                          "Reference chord\r\n"
                                          "Tempo:  60\r\n"
                                          "Progression libraries used: Cadences, Inversions"));
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ProgressionEndToEnd, NoLibraryCheckedStartsNothing)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    // OK with no library is refused; the user then gives up.
    ModalDriver<frmOptionsBase> options([](frmOptionsBase* o) {
        // Unchecking row 1 leaves no library checked, so pressing OK brings up the refusal box.
        static_cast<frmHPEOptions*>(o)->setRowChecked(1, false);
        button(*o, "cmdOK")->click();
    });
    QString refused;
    ModalDriver<QMessageBox> refusal([&](QMessageBox* b) {
        refused = b->text();
        b->accept();
    });
    main().Menus()->Entry(QLatin1String(kMenuEntry))->trigger();
    EXPECT_EQ(refused, QStringLiteral("You must select at least one library"));
    // After the refusal, the options window is left open rather than confirmed.
    EXPECT_TRUE(options.leftOpen());
    EXPECT_EQ(main().CurrentExercise(), nullptr);
    EXPECT_EQ(score().Entries(), 0);
}

} // namespace
