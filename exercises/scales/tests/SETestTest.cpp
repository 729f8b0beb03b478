/*
 * Tests the ear-training window, answering either by id through Answer or by clicking in the
 * CScaleAnswerTree. The question scale is played only after kPauseMs. Each helper ends by
 * advancing the clock by that pause, so the next playback has already happened when it returns.
 * The tests cover the tree's groups, replay after an error, errors that count only when the next
 * question starts, repeats that count with their question, and the score at closing.
 */
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/scales/CScaleAnswerTree.h"
#include "exercises/scales/ScaleFamilies.h"
#include "exercises/scales/frmSEOptions.h"
#include "exercises/scales/frmSETest.h"
#include "score/CScore.h"
#include "text/frmMessBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QTest>

namespace {

class SETest : public ExerciseWindowTest<frmSEOptions, frmSETest> {
protected:
    frmSETest& begin(const std::function<void(frmSEOptions&)>& setUp = nullptr)
    {
        frmSETest& w = start(setUp);
        // Skips the opening pause so the first playback has already happened.
        clock.advance(frmSETest::kPauseMs);
        return w;
    }
    // A wrong answer and its error sound; the scale is played again after the pause.
    void wrong()
    {
        const qint32 id = window->Question().ID();
        // Answers with an id other than the asked one: 2 when 1 is asked, otherwise 1.
        window->Answer(id == 1 ? 2 : 1);
        keyboard.finish();
        clock.advance(frmSETest::kPauseMs);
    }
    void right()
    {
        window->Answer(window->Question().ID());
        clock.advance(frmSETest::kPauseMs);
    }
    QString tell()
    {
        QString told;
        // Tell opens a message box; the driver reads its text and accepts it.
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            b->accept();
        });
        button("cmdTell")->click();
        keyboard.finish();
        clock.advance(frmSETest::kPauseMs);
        return told;
    }
};

TEST_F(SETest, LoadingBuildsTheTreeOfTheGroupsAndPlaysAfterThePause)
{
    // At level 4 the tree holds four top-level groups.
    frmSETest& w = start([](frmSEOptions& o) { o.setLevel(4); });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Scales - Ear Training"));
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("Scales"));
    CScaleAnswerTree* tree = w.Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Majors and Minors"));
    EXPECT_EQ(tree->topLevelItem(3)->text(0), QStringLiteral("Other scales"));
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    tree->topLevelItem(2)->setExpanded(true);
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded()) << "one group open at a time";
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeShow);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 0);
    clock.advance(frmSETest::kPauseMs);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select the scale type and click Done. F1 Help."));
}

TEST_F(SETest, AClickOnAScaleAnswersAndIonianIsMajor)
{
    frmSETest& w = begin([](frmSEOptions& o) { o.setLevel(3); });
    // Each Tell moves to a new question; this repeats until a major scale (id 1) is asked, at most
    // 100 times.
    for (int told = 0; told < 100 && w.Question().ID() != 1; ++told)
        tell();
    ASSERT_EQ(w.Question().ID(), 1);
    const qint32 hits = w.Counters().Hits();
    // The leaf with id 6 (Ionian) is answered here for a major question and counts as a hit.
    QTreeWidgetItem* ionian = w.Tree()->LeafOf(6);
    ASSERT_NE(ionian, nullptr);
    ionian->parent()->setExpanded(true);
    // The group is expanded and the item scrolled into view so that its rectangle lies in the
    // viewport for the click.
    w.Tree()->scrollToItem(ionian);
    QTest::mouseClick(w.Tree()->viewport(), Qt::LeftButton, {},
                      w.Tree()->visualItemRect(ionian).center());
    EXPECT_EQ(w.Counters().Hits(), hits + 1);
}

TEST_F(SETest, ErrorsOfATellCountWhenTheNextQuestionStartsButNotAtClosing)
{
    frmSETest& w = begin();
    for (int i = 0; i < 3; ++i)
        wrong();
    // One first playback plus one replay after each of the three errors.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 4) << "played again after each error";
    expectCounters(0, 0, 0, "nothing counted yet");
    const QString name = w.Question().LongName();
    EXPECT_EQ(tell(), name);
    // The three errors and the told question are counted only once the next question starts.
    expectCounters(1, 0, 3, "counted when the next question starts");

    right();
    button("cmdRepeat")->click();
    wrong();
    wrong();
    // The second question's two errors are not counted yet.
    expectCounters(2, 1, 3, "the open question waits");
    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    const auto& score = host.scores.front();
    // At closing the open question's errors are dropped, so the score keeps only the 3 counted
    // errors.
    EXPECT_EQ(score->Notes(), 2);
    EXPECT_EQ(score->Hits(), 1);
    EXPECT_EQ(score->Errors(), 3);
    EXPECT_EQ(score->Repeat(), 0);
    EXPECT_EQ(score->Level(), QStringLiteral("Scales used: Major, Minor Natural, Minor Harmonic, "
                                             "Minor Melodic\r\nTempo:  60\r\nShow first note\r\n"));
}

TEST_F(SETest, RepeatsCountWithTheirQuestion)
{
    frmSETest& w = begin();
    button("cmdRepeat")->click();
    button("cmdRepeat")->click();
    // One first playback plus two repeats.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 3);
    right();
    EXPECT_EQ(w.Counters().Repeats(), 2);
    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores.front()->Repeat(), 2);
}

} // namespace
