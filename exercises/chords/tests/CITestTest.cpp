/*
 * Drives the chord identification window through the ChordWindowTest fixture. Each test opens
 * frmCITest with options set by a lambda, answers by selecting a chord and an inversion and
 * clicking Done, and then checks captions, enabled options, the status panel and the counters.
 * Inversions are numbered from 1 for root position, while the radio buttons optInv_0 to optInv_4
 * are indexed from 0, so inversion n is option n - 1. Tests that loop close the window and flush
 * deferred deletes before the next round, so every round starts from a fresh window.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/ChordAnswer.h"
#include "exercises/chords/ChordRegister.h"
#include "exercises/chords/frmCITest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "notation/CStaffView.h"
#include "text/frmMessBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// Adds answering helpers to the fixture. They all act on the window held in exercise, so they can
// be used only after open.
class CITest : public ChordWindowTest<frmCITest> {
protected:
    // Finds the radio button by its object name. Index 0 is root position, so inversion n is at
    // index n - 1.
    QRadioButton* inversionOption(int index) const
    {
        return exercise->findChild<QRadioButton*>(QStringLiteral("optInv_%1").arg(index));
    }
    // Answers as the user does: the chord is selected before the inversion, and Done is clicked
    // last so the check sees both choices.
    void answer(int id, int inversion)
    {
        exercise->SelectAnswer(id);
        exercise->ChooseInversion(inversion);
        button("cmdDone")->click();
    }
    // Gives the question's own ID and inversion, so the answer is always right.
    void answerRight() { answer(exercise->Question().ID(), exercise->Question().Inversion()); }
    // Reads the answer list from top to bottom, giving the captions in the order the window offers
    // them.
    QStringList answerCaptions() const
    {
        QStringList captions;
        for (int row = 0; row < exercise->AnswerList()->count(); ++row)
            captions << exercise->AnswerList()->item(row)->text();
        return captions;
    }
};

TEST_F(CITest, TheWholeChordIsWrittenAndOnlyTheCheckedChordsAndInversionsAreOffered)
{
    frmCITest& w = open(TestTypes::SeventhIdentification, [](frmCCOptions& o) {
        // Bits 1, 3 and 4 are set, so list items 2, 4 and 5 are checked; the expected captions are
        // those three in list order.
        o.ChordList()->setMask(0b0011010);
        // Inversions 1 and 3 map to options 0 and 2, which are the only enabled entries in the
        // table below.
        onlyInversions(o, {1, 3});
        o.setClave(2);
    });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sevenths - Identification"));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select the chord type and click Done. F1 Help."));
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("fraChords"))->title(),
              QStringLiteral("Chords"));
    EXPECT_EQ(answerCaptions(),
              (QStringList{"Major Seventh", "Diminished Seventh", "Half Diminished Seventh"}));
    // Sevenths are answered from the flat list, so the answer tree stays hidden.
    EXPECT_FALSE(w.AnswerTree()->isVisibleTo(&w));
    const QStringList captions{"&Root position", "&1st. inversion", "&2nd. inversion",
                               "&3rd. inversion", "&4th. inversion"};
    const QList<bool> enabled{true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(inversionOption(i)->text(), captions[i]);
        EXPECT_EQ(inversionOption(i)->isEnabled(), enabled[i]) << i;
    }
    EXPECT_TRUE(inversionOption(0)->isChecked());
    // Six rounds of right answers. Each round checks the new question against the checked chord
    // IDs and the allowed inversions, and checks that note 1 is not below the clef 2 register and
    // note 4 is not above it.
    for (int question = 0; question < 6; ++question) {
        EXPECT_TRUE((QList<int>{6, 8, 9}).contains(w.Question().ID()));
        EXPECT_TRUE((QList<int>{1, 3}).contains(w.Question().Inversion()));
        const ChordRange range = *ChordRegister::ForClef(2, false);
        EXPECT_GE(w.Question().Note(1)->MIDIVal(), range.min);
        EXPECT_LE(w.Question().Note(4)->MIDIVal(), range.max);
        answerRight();
    }
    expectCounters(6, 6, 0, "six right");
}

TEST_F(CITest, OnlyTheFirstInversionAllowedIsSelectedAndAnsweredRightAtOnce)
{
    frmCITest& w = open(TestTypes::TriadIdentification, [](frmCCOptions& o) {
        o.ChordList()->setMask(0b11);
        onlyInversions(o, {2});
    });
    // With only inversion 2 allowed, the window starts on option 1 instead of root position, so
    // selecting the chord alone gives a right answer.
    EXPECT_TRUE(inversionOption(1)->isChecked());
    EXPECT_FALSE(inversionOption(0)->isEnabled());
    EXPECT_EQ(w.ChosenInversion(), 2);
    w.SelectAnswer(w.Question().ID());
    button("cmdDone")->click();
    expectCounters(1, 1, 0, "right at once");
}

TEST_F(CITest, WrongAnswersSoundOnlyWithPlayAndTheSameQuestionStays)
{
    // Runs once silent and once with play; play decides whether the feedback sounds are logged.
    for (const bool play : {false, true}) {
        frmCITest& w = open(TestTypes::TriadIdentification,
                            [](frmCCOptions& o) { onlyInversions(o, {1, 2}); }, play);
        const CChord question = w.Question();
        // Picks whichever of the two allowed inversions the question does not have, so the answer
        // is wrong only in its inversion.
        const int otherInversion = question.Inversion() == 1 ? 2 : 1;
        answer(question.ID(), otherInversion);
        EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), play ? 1 : 0);
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
        // The error sound is finished before the next click, so the next step starts with the
        // keyboard idle.
        if (play)
            keyboard.finish();
        w.AnswerList()->clearSelection(); // nothing selected
        button("cmdDone")->click();
        if (play)
            keyboard.finish();
        // The question stays the same, since its lowest note is unchanged. Both the wrong
        // inversion and the empty Done count as errors in it, giving 2.
        EXPECT_EQ(w.Question().Note(1)->MIDIVal(), question.Note(1)->MIDIVal());
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), 2);
        answerRight();
        expectCounters(1, 1, 2, play ? "with play" : "silent");
        EXPECT_EQ(keyboard.count(QStringLiteral("PlayChord")), play ? 1 : 0);
        if (play) {
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
            // Right! is shown for kShownMs. Once the clock passes that time the chord plays, and
            // Done stays disabled until the keyboard finishes.
            clock.advance(CAnswerFeedback::kShownMs);
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
            EXPECT_FALSE(button("cmdDone")->isEnabled());
            keyboard.finish();
        }
        EXPECT_EQ(w.Counters().Pending(), 1);
        // The window is closed, its deferred deletion is flushed and the log is cleared, so the
        // second round counts sounds from zero.
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keyboard.log.clear();
    }
}

TEST_F(CITest, InversionKeysChooseOnlyOfferedInversions)
{
    frmCITest& w = open(TestTypes::NinthIdentification,
                        [](frmCCOptions& o) { onlyInversions(o, {1, 2, 3, 5}); });
    // Keys are pressed in order while inversions 1, 2, 3 and 5 are offered. chosen is the 1-based
    // inversion expected after each key, so its option is at index chosen - 1.
    const struct {
        char key;
        int chosen;
    } cases[] = {{'1', 2}, {'@', 3}, {'#', 3}, {'$', 5}, {'r', 1}, {'!', 2}, {'F', 1}, {'4', 5}};
    for (const auto& c : cases) {
        QTest::keyClick(&w, c.key);
        EXPECT_EQ(w.ChosenInversion(), c.chosen) << c.key;
        EXPECT_TRUE(inversionOption(c.chosen - 1)->isChecked()) << c.key;
    }
}

TEST_F(CITest, TreeAnswersHoldTheCheckedGroupsAndOnlyChordNodesAnswerOnADoubleClick)
{
    frmCITest& w = open(TestTypes::EleventhThirteenthIdentification, [](frmCCOptions& o) {
        // Holds one character per tree node in node order, with '1' for checked; the answer tree
        // below holds only what this string checks.
        o.ChordTree()->setNodeText(QStringLiteral("00000111100000000000111"));
    });
    ASSERT_TRUE(w.AnswerTree()->isVisibleTo(&w));
    QStringList shape;
    // Collects the Qt::UserRole tag of every node, groups and chords alike, in node order.
    for (QTreeWidgetItem* node : w.AnswerTree()->Nodes())
        shape << QString::number(node->data(0, Qt::UserRole).toInt());
    EXPECT_EQ(shape, (QStringList{"1496", "23", "24", "32", "1516", "29", "38"}));
    EXPECT_EQ(w.AnswerTree()->Nodes()[0]->text(0), QStringLiteral("Dominanth Minor 9th."));
    EXPECT_EQ(w.AnswerTree()->Nodes()[2]->text(0), QStringLiteral("#11"));
    QTreeWidgetItem* group = w.AnswerTree()->Nodes()[0];
    w.AnswerTree()->setCurrentItem(group);
    // A double click on a group must leave the error count at zero, because a group is not a
    // chord.
    emit w.AnswerTree()->itemDoubleClicked(group, 0);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0) << "a group is no answer";
    w.SelectAnswer(w.Question().ID());
    // After SelectAnswer the current item is the question's chord node, and a double click on it
    // answers just as Done does.
    emit w.AnswerTree()->itemDoubleClicked(w.AnswerTree()->currentItem(), 0);
    expectCounters(1, 1, 0, "double click on the chord");
}

TEST_F(CITest, TellingShowsTheLongNameAndInversionCapitalisedInEnglishLowerInSpanish)
{
    for (const int lang : {Lang::English, Lang::Spanish}) {
        // The language is set before open, so both the window and the told name use it.
        language = lang;
        frmCITest& w = open(TestTypes::TriadIdentification,
                            [](frmCCOptions& o) { onlyInversions(o, {1, 2, 3}); });
        // The expected text comes from ChordAnswer::ToldName with the Spanish flag, so the test
        // checks what the window shows against that call.
        const QString expected = ChordAnswer::ToldName(w.Question(), lang == Lang::Spanish);
        QString told, caption;
        // The driver is set up before the click because Tell opens the box modally. The driver
        // reads the label and the title, then accepts the box.
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            caption = b->windowTitle();
            b->accept();
        });
        button("cmdTell")->click();
        EXPECT_EQ(told, expected);
        EXPECT_EQ(caption, w.windowTitle());
        if (lang == Lang::English)
            EXPECT_TRUE(told.at(0).isUpper());
        else
            EXPECT_EQ(told, told.toLower());
        expectCounters(1, 0, 0, "told");
        EXPECT_EQ(w.Counters().Pending(), 1) << "the next question follows at once";
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

namespace {

TEST_F(CITest, AChordThatCannotTakeTheAllowedInversionIsAnsweredInRootPosition)
{
    // Mixed chords with only the 11ths and 13ths and only the first inversion: such chords are
    // never inverted, so root position must be the answer offered.
    frmCITest& w = open(TestTypes::MixedChordIdentification, [](frmCCOptions& o) {
        o.ChordTree()->setNodeText(QString(19, QLatin1Char('0')) + QString(24, QLatin1Char('1')));
        onlyInversions(o, {2});
    });
    // Inversion 1 is root position; the question keeps it even though only inversion 2 is checked,
    // and option 0 stays enabled for it.
    EXPECT_EQ(w.Question().Inversion(), 1);
    EXPECT_TRUE(inversionOption(0)->isEnabled());
    EXPECT_FALSE(inversionOption(1)->isEnabled());
    EXPECT_EQ(w.ChosenInversion(), 1);
    w.SelectAnswer(w.Question().ID());
    button("cmdDone")->click();
    expectCounters(1, 1, 0, "answerable");
}

} // namespace
