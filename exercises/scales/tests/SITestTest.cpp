/*
 * Tests the identification window (type 8), with scale families given as letters. An answer
 * selects an id in cboScale and presses Done. tellUntil presses Tell, accepting its message box
 * each time, to skip ahead to a question of a chosen id. The tests cover the list's content and
 * order, the equivalences of the modes, wrong answers held until the next right one, the error
 * sound only with play, and a timed exercise ending only once a question is answered.
 */
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/scales/frmSITest.h"
#include "exercises/scales/frmSOptions.h"
#include "exercises/scales/tests/FamilyLetters.h"
#include "score/CScore.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace {

class SITest : public ExerciseWindowTest<frmSOptions, frmSITest> {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // Set after the base SetUp, so start opens a type 8 exercise.
        testType = 8;
    }
    frmSITest& startWith(const char* letters, bool play = false)
    {
        return start([letters](frmSOptions& o) { o.setFamilies(FamilyLetters(letters)); }, play);
    }
    void answer(qint32 id)
    {
        // An id missing from the list selects nothing, so Done then answers with the item already
        // selected.
        window->SelectScale(id);
        button("cmdDone")->click();
    }
    // Tells until the question is of type id, at most a hundred times.
    bool tellUntil(qint32 id)
    {
        for (int told = 0; told < 100 && window->Question().ID() != id; ++told) {
            // Each Tell shows a message box, which the driver accepts.
            ModalDriver<frmMessBox> box([](frmMessBox* b) { b->accept(); });
            button("cmdTell")->click();
        }
        // False when 100 Tells did not reach the id; callers assert on this.
        return window->Question().ID() == id;
    }
    QComboBox* list() const { return window->findChild<QComboBox*>(QStringLiteral("cboScale")); }
};

TEST_F(SITest, TheListHoldsTheChosenScalesSortedWithTheirIds)
{
    frmSITest& w = startWith("mp");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Scales - Identification"));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select the scale type and click Done. F1 Help."));
    // Items are sorted by name, not by id, giving ids 3, 4, 2, 21, 22.
    const QStringList names{"Minor Harmonic", "Minor Melodic", "Minor Natural", "Pentatonic Major",
                            "Pentatonic Minor"};
    const QList<int> ids{3, 4, 2, 21, 22};
    ASSERT_EQ(list()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list()->itemText(i), names[i]);
        EXPECT_EQ(list()->itemData(i).toInt(), ids[i]);
    }
    EXPECT_EQ(list()->currentIndex(), 0);
}

TEST_F(SITest, IonianAndAeolianAnswerMajorAndMinorButOtherModesOnlyThemselves)
{
    const struct {
        const char* families;
        qint32 asked, answered;
        bool right;
    } cases[] = {
        {"Mj", 1, 6, true},   // Ionian for a major scale
        {"Mj", 6, 1, true},
        {"mj", 2, 11, true},  // Aeolian for a natural minor
        {"gj", 13, 7, true},  // Dorian for Gregorian Mode I
        {"gj", 14, 7, false}, // Gregorian Mode II only by its own id
        {"gj", 14, 14, true},
        {"mj", 3, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        frmSITest& w = startWith(c.families);
        // Each case opens a fresh window and skips to the wanted question before answering.
        ASSERT_TRUE(tellUntil(c.asked));
        const qint32 hits = w.Counters().Hits();
        answer(c.answered);
        EXPECT_EQ(w.Counters().Hits(), hits + (c.right ? 1 : 0));
        // A wrong answer adds one error to the current question rather than to the counted totals.
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), c.right ? 0 : 1);
        w.CloseExercise();
        // Runs pending deferred deletes, so the closed window is destroyed before the next case
        // starts another one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SITest, WrongAnswersWaitForTheNextRightOneAndSoundOnlyWithPlay)
{
    frmSITest& w = startWith("Mm");
    const qint32 asked = w.Question().ID();
    const qint32 other = asked == 1 ? 2 : 1;
    answer(other);
    answer(other);
    // Two wrong answers count nothing yet, and with play off there is no error sound.
    expectCounters(0, 0, 0, "silent and pending");
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 0);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    QString told;
    {
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            b->accept();
        });
        const QString name = w.Question().LongName();
        button("cmdTell")->click();
        EXPECT_EQ(told, name);
    }
    expectCounters(1, 0, 0, "told; the errors still wait");
    // Unlike construction, identification starts the next question as soon as Tell is done.
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question at once";
    answer(w.Question().ID());
    // The right answer brings in the earlier question's two errors: 2 questions, 1 hit, 2 errors.
    expectCounters(2, 1, 2, "right");

    w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->setChecked(true);
    answer(w.Question().ID() == 1 ? 2 : 1);
    // With play on, a wrong answer sounds the error.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    keyboard.finish();
    answer(w.Question().ID());
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing scale..."));
    EXPECT_FALSE(button("cmdDone")->isEnabled());
    keyboard.finish();
    // One more error after the earlier two gives 3 errors over 3 questions.
    expectCounters(3, 2, 3, "right after one more error");
}

TEST_F(SITest, ATimedExerciseLetsTheLastQuestionRunPastItsEnd)
{
    frmSITest& w = start([](frmSOptions& o) {
        o.setTimed(true);
        o.setDurationSeconds(60);
    });
    // 90 s is past the 60 s duration, yet the window stays open.
    clock.advance(90000);
    EXPECT_FALSE(w.Closed()) << "time is checked only when a question starts";
    QStringList shown;
    ModalDriver<QMessageBox> box([&](QMessageBox* b) {
        shown << b->text();
        b->accept();
    });
    answer(w.Question().ID());
    EXPECT_EQ(shown, QStringList{QStringLiteral("End of timed exercise.")});
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores.front()->Notes(), 1);
    EXPECT_EQ(host.scores.front()->Hits(), 1);
    // The score records the 90 s actually run, not the 60 s set.
    EXPECT_EQ(host.scores.front()->TestDuration(), 90);
}

} // namespace
