/*
 * Tests the harmonic-function identification window frmCFITest through ScriptedCFITest, which asks
 * queued questions before random ones so each test knows its key and function. start opens a type
 * 27 window at a level, then tests answer through the function tree, by a click or by SelectTag
 * and Done, and for triads and sevenths through the quality dialog. The fixture's seed, clock and
 * language handling match the construction tests. Counter checks add the errors of the open
 * question to the recorded errors, so an error shows before its question ends.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmQualityDialog.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "score/CScore.h"
#include "store/CAllExeOpts.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmMessBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <deque>
#include <functional>

namespace {

using namespace HarmonicFamilies;

// The keyboard window, also writing down the chords played in their key.
struct FunctionKeyboard : FakeKeyboard {
    void PlayChordInContext(int label, int scaleType, const CChord* chord) override
    {
        inContext.push_back({label, scaleType, chord ? chord->ID() : 0});
        FakeKeyboard::PlayChordInContext(label, scaleType, chord);
    }
    struct Played {
        int label, scaleType, chordId;
    };
    std::vector<Played> inContext;
};

// An identification window that asks the questions given to it first.
class ScriptedCFITest : public frmCFITest {
public:
    using frmCFITest::frmCFITest;
    std::deque<FunctionQuestion> script;

protected:
    // The queued questions are taken from the front, one per call; once the queue is empty, the
    // base class's own question follows.
    FunctionQuestion NextQuestion() override
    {
        if (script.empty())
            return frmCFITest::NextQuestion();
        const FunctionQuestion q = script.front();
        script.pop_front();
        return q;
    }
};

// The tonic is built in octave 5 from the letter and accidental, and the question comes from the
// scale type, family and degree.
FunctionQuestion inKey(int letter, int accidental, int scaleType, int family, int degree)
{
    CNote tonic;
    tonic.Value(letter, accidental, 5);
    return MakeFunctionQuestion(scaleType, tonic, family, degree, {true, true});
}

// Letter 0, natural, scale type 1: the tests read this key back as "C Major".
FunctionQuestion inCMajor(int family, int degree)
{
    return inKey(0, 0, 1, family, degree);
}

class CFITest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([this] { return language; });
        LoadAppTitle();
        CRandomSource::FixSeed(20261213);
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        delete window.data();
        delete options.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // Opens the window at a level, asking the scripted questions first.
    ScriptedCFITest& start(int level, bool play, std::deque<FunctionQuestion> script = {})
    {
        options = new frmCFOptions;
        options->setOptionsStore(&store);
        options->Load();
        options->setTestType(TestTypes::HarmonicFunctionIdentification);
        options->findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(level);
        options->setPlay(play);
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        window = new ScriptedCFITest(host, &keyboard, options);
        window->script = std::move(script);
        window->Load();
        window->show();
        return *window;
    }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    QTreeWidgetItem* node(int tag) const
    {
        // A missing tag fails the test, but null is still returned to the caller.
        QTreeWidgetItem* item = window->AnswerTree()->NodeWithTag(tag);
        EXPECT_NE(item, nullptr) << tag;
        return item;
    }
    // A click on the node as the user makes it.
    void clickNode(QTreeWidgetItem* item) const
    {
        CFunctionTree* tree = window->AnswerTree();
        // The item is scrolled into view first, so the click at its visual rect's centre lands on
        // it.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          tree->visualItemRect(item).center());
    }
    // Chooses the function in the tree and presses Done.
    void answerFunction(int tag) const
    {
        window->AnswerTree()->SelectTag(tag);
        button("cmdDone")->click();
    }
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const std::string& what) const
    {
        EXPECT_EQ(window->Counters().Questions(), questions) << what;
        EXPECT_EQ(window->Counters().Hits(), hits) << what;
        // Errors are summed with those of the open question, which are not yet moved into
        // Errors().
        EXPECT_EQ(window->Counters().Errors() + window->Counters().ErrorsInQuestion(), errors)
            << what;
    }

    int language = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FakeHost host;
    FunctionKeyboard keyboard;
    CAllExeOpts store;
    QPointer<frmCFOptions> options;
    QPointer<ScriptedCFITest> window;
};

TEST_F(CFITest, LoadingDrawsTheKeyAndChordAndOffersTheCheckedFamilies)
{
    // Level 18: every family in every scale type.
    frmCFITest& w = start(18, false, {inKey(1, 0, 1, Sevenths, 5)});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Harmonic Functions - Identification"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblScale_0"))->text(), QStringLiteral("Scale:"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblScale_1"))->text(),
              QStringLiteral("D Major"));
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("fraFunctions"))->title(),
              QStringLiteral("Functions:"));
    EXPECT_EQ(w.PanelText(1),
              QStringLiteral("Select the harmonic function and click Done.  F1 Help."));
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->text(),
              QStringLiteral("&Play chord"));
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
    // D major's two sharps come before the chord.
    EXPECT_GT(w.FirstNoteX(), frmCFITest::kKeySignatureX + frmCFITest::kChordGap);
    CFunctionTree* tree = w.AnswerTree();
    // Level 18 offers six families, whose names come from HarmonicFunctionName in order.
    ASSERT_EQ(tree->topLevelItemCount(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tree->topLevelItem(i)->text(0), HarmonicFunctionName(i));
        EXPECT_FALSE(tree->topLevelItem(i)->isExpanded()) << "several families start folded";
    }
    EXPECT_EQ(w.Question().labelId, TextId::SeventhVDegree);
}

TEST_F(CFITest, ExpandingSelectsAndFoldsTheOtherBranchesAndATaglessNodeIsNoAnswer)
{
    frmCFITest& w = start(18, false);
    CFunctionTree* tree = w.AnswerTree();
    QTreeWidgetItem* triads = tree->topLevelItem(0);
    QTreeWidgetItem* sevenths = tree->topLevelItem(1);
    triads->setExpanded(true);
    EXPECT_EQ(tree->currentItem(), triads);
    sevenths->setExpanded(true);
    EXPECT_EQ(tree->currentItem(), sevenths);
    // Expanding sevenths folds triads, so only one branch is open.
    EXPECT_FALSE(triads->isExpanded()) << "one branch open at a time";
    tree->setCurrentItem(triads);
    sevenths->setExpanded(false);
    EXPECT_EQ(tree->currentItem(), sevenths) << "collapsing selects";

    // A family node has no answer tag, so Done counts nothing and the question stays.
    clickNode(triads);
    button("cmdDone")->click();
    expectCounters(0, 0, 0, "a family is no answer");
    EXPECT_EQ(w.Counters().Pending(), 1);
}

TEST_F(CFITest, AWrongThenRightFunctionFromTheTreeCountsOneErrorAndPlaysInItsKey)
{
    // Level 7: secondary dominants in major keys; the lone family starts open.
    frmCFITest& w = start(7, true, {inCMajor(SecondaryDominants, 2)});
    ASSERT_TRUE(w.AnswerTree()->topLevelItem(0)->isExpanded());
    ASSERT_EQ(w.Question().labelId, TextId::SecondaryDominantOfTheVDegree);

    clickNode(node(TextId::SecondaryDominantOfTheIVDegree));
    expectCounters(0, 0, 1, "V / IV clicked");
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    // Done is disabled until the fake keyboard ends the error sound.
    EXPECT_FALSE(button("cmdDone")->isEnabled()) << "while the error sound plays";
    keyboard.finish();
    EXPECT_TRUE(button("cmdDone")->isEnabled());
    EXPECT_EQ(w.Question().labelId, TextId::SecondaryDominantOfTheVDegree) << "the question stays";

    clickNode(node(TextId::SecondaryDominantOfTheVDegree));
    expectCounters(1, 1, 1, "V / V clicked");
    ASSERT_EQ(keyboard.inContext.size(), 1u);
    EXPECT_EQ(keyboard.inContext[0].label, TextId::SecondaryDominantOfTheVDegree);
    EXPECT_EQ(keyboard.inContext[0].scaleType, 1);
    // In C major, V of V is played in key as chord ID 5, a dominant seventh.
    EXPECT_EQ(keyboard.inContext[0].chordId, 5);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
    EXPECT_EQ(w.Counters().Pending(), 0);
    keyboard.finish();
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question follows the playback";
}

TEST_F(CFITest, AWrongQualityCountsAnErrorAndTheDialogReturnsUntilTheRightOne)
{
    struct Case {
        int level, family, degree;
        const char* dialog;
        const char* title;
        const char* function;
        const char* wrong;
        const char* right;
    };
    // Each case gives the level, family and degree, the expected dialog name, title and function
    // text, and a wrong and a right button caption.
    const Case cases[] = {
        {1, Triads, 5, "frmTriad", "Triads", "V Degree", "Minor", "Major"},
        {4, Sevenths, 5, "frmSeventh", "Sevenths", "V Degree", "Major Seventh",
         "Dominant Seventh"},
        {4, Sevenths, 7, "frmSeventh", "Sevenths", "VII Degree", "Diminished Seventh",
         "Half Diminished Seventh"},
    };
    for (const Case& c : cases) {
        for (const bool play : {true, false}) {
            const std::string what = std::string(c.wrong) + (play ? " played" : " silent");
            keyboard.inContext.clear();
            // A fresh window per case and play mode; the previous one was closed and deleted at
            // the end of the last pass.
            frmCFITest& w = start(c.level, play, {inCMajor(c.family, c.degree)});
            answerFunction(w.Question().labelId);
            frmQualityDialog* dialog = w.QualityDialog();
            ASSERT_NE(dialog, nullptr) << what;
            EXPECT_EQ(dialog->objectName(), QLatin1String(c.dialog));
            EXPECT_EQ(dialog->windowTitle(), QLatin1String(c.title));
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblScale_1"))->text(),
                      QStringLiteral("C Major"));
            EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblFunction_1"))->text(),
                      QLatin1String(c.function));
            expectCounters(0, 0, 0, what + " asked");

            // Buttons are found by caption, as the user sees them, not by index.
            auto press = [&](const char* caption) {
                frmQualityDialog* d = w.QualityDialog();
                ASSERT_NE(d, nullptr) << what;
                for (int i = 0; i < d->Choices(); ++i)
                    if (d->ChoiceButton(i)->text() == QLatin1String(caption)) {
                        d->ChoiceButton(i)->click();
                        return;
                    }
                ADD_FAILURE() << "no button " << caption;
            };
            press(c.wrong);
            expectCounters(0, 0, 1, what);
            // With playback the dialog is hidden during the error sound and shown again
            // afterwards; silent, it returns at once.
            if (play) {
                EXPECT_EQ(w.QualityDialog(), nullptr) << "hidden while the error sound plays";
                keyboard.finish();
            }
            ASSERT_NE(w.QualityDialog(), nullptr) << what << ": the dialog returns";
            press(c.right);
            expectCounters(1, 1, 1, what + " then right");
            // Only in play mode is the right chord played in its key.
            EXPECT_EQ(keyboard.inContext.size(), play ? 1u : 0u) << what;
            if (play)
                keyboard.finish();
            EXPECT_EQ(w.Counters().Pending(), 1) << what;
            w.CloseExercise();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(CFITest, ClosingTheQualityDialogWithdrawsTheAnswerWithoutCounting)
{
    frmCFITest& w = start(1, false, {inCMajor(Triads, 5)});
    answerFunction(TextId::TriadVDegree);
    ASSERT_NE(w.QualityDialog(), nullptr);
    // Rejecting leaves the value at 0, which withdraws the answer without an error.
    w.QualityDialog()->reject();
    EXPECT_EQ(w.QualityDialog(), nullptr) << "closing is no wrong quality";
    expectCounters(0, 0, 0, "closed");
    answerFunction(TextId::TriadVDegree);
    ASSERT_NE(w.QualityDialog(), nullptr);
    // Button 0 is Major, chord ID 1, the right quality for V in C major.
    w.QualityDialog()->ChoiceButton(0)->click();
    expectCounters(1, 1, 0, "major");
}

TEST_F(CFITest, AnOpenQualityDialogFollowsTheLanguage)
{
    frmCFITest& w = start(1, false, {inCMajor(Triads, 5)});
    answerFunction(TextId::TriadVDegree);
    ASSERT_NE(w.QualityDialog(), nullptr);
    // The language changes while the dialog is still open.
    language = Lang::Spanish;
    w.ChangeLang();
    frmQualityDialog* dialog = w.QualityDialog();
    ASSERT_NE(dialog, nullptr) << "still asking";
    EXPECT_EQ(dialog->windowTitle(), LoadText(TextId::Triads));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("lblScale_1"))->text(),
              QStringLiteral("do mayor"));
    EXPECT_EQ(dialog->ChoiceButton(0)->text(), LoadText(TextId::Major));
    dialog->ChoiceButton(0)->click();
    expectCounters(1, 1, 0, "answered after the change");
}

TEST_F(CFITest, TellingShowsTheLabelThenPlaysTheChordOrGoesOnAtOnce)
{
    for (const bool play : {true, false}) {
        frmCFITest& w = start(1, play, {inCMajor(Triads, 5)});
        QString told, caption;
        // ModalDriver handles the message box when it shows: it reads its text and title, then
        // accepts it.
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            caption = b->windowTitle();
            b->accept();
        });
        button("cmdTell")->click();
        EXPECT_EQ(told, QStringLiteral("Triad, V degree"));
        EXPECT_EQ(caption, w.windowTitle());
        expectCounters(1, 0, 0, "told");
        // A told chord plays through PlayChord, not in its key.
        EXPECT_TRUE(keyboard.inContext.empty()) << "a told chord plays out of its key";
        if (play) {
            EXPECT_EQ(keyboard.count(QStringLiteral("PlayChord")), 1);
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
            EXPECT_FALSE(button("cmdDone")->isEnabled());
            EXPECT_EQ(w.Counters().Pending(), 0);
            keyboard.finish();
        }
        EXPECT_EQ(w.Counters().Pending(), 1) << "next question, play " << play;
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CFITest, ClosingHandsTheScoreOfTypeTwentySevenWithItsLevel)
{
    // Level 16 asks the Neapolitan sixth, whose tree node is itself the answer, with no quality
    // dialog.
    start(16, false, {inCMajor(NeapolitanSixth, 3)});
    clickNode(node(TextId::NeapolitanSixth1stInversion));
    expectCounters(1, 1, 0, "the Neapolitan node is itself the answer");
    button("cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores[0];
    EXPECT_EQ(score.TestType(), 27);
    // One question was asked, so the score holds one note.
    EXPECT_EQ(score.Notes(), 1);
    EXPECT_EQ(score.Hits(), 1);
    EXPECT_EQ(score.Level(), QStringLiteral("Clef: Treble\r\n"
                                            "Scales used: Major\r\n"
                                            "Limit key signature to four accidentals\r\n"
                                            "Harmonic Functions:Neapolitan Sixth"));
}

} // namespace
