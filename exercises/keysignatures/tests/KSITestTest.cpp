/*
 * Drives the identification exercise (type 6) through ExerciseWindowTest. Answers are given by
 * selecting codes in the two lists through SelectKey and pressing Done, and Tell's message box is
 * read through a ModalDriver. The tests check the contents and order of the lists, which lists
 * each level enables, that only enabled lists are judged, C major's expected pair, and the score
 * record written on close.
 */
#include "exercises/keysignatures/KSKeyCodes.h"
#include "exercises/keysignatures/frmKSITest.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "score/CScore.h"
#include "text/frmMessBox.h"

#include <QComboBox>
#include <QLabel>

namespace {

class KSITest : public ExerciseWindowTest<frmKSOptions, frmKSITest> {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        testType = 6;
    }
    QComboBox* list(const char* name) const { return window->findChild<QComboBox*>(QLatin1String(name)); }
    void answer(bool majorRight, bool minorRight)
    {
        const KSKeyCodes::Expected e = window->Expected();
        // (code + 1) % 7 never equals the code, and it lies in 0..6, which both lists hold, so the
        // wrong choice is always selectable.
        window->SelectKey(false, majorRight ? e.major : (e.major + 1) % 7);
        window->SelectKey(true, minorRight ? e.minor : (e.minor + 1) % 7);
        button("cmdDone")->click();
    }
    // The text of the message box Tell shows.
    QString tell()
    {
        QString told;
        // The driver is set up before the click so it can answer the modal box: it reads lblMess
        // and then accepts.
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            b->accept();
        });
        button("cmdTell")->click();
        return told;
    }
};

TEST_F(KSITest, ListsHoldTheFifteenKeysEachSortedByName)
{
    frmKSITest& w = start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Key Signatures - Identification"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Major Key:"));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Minor Key:"));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select major and minor keys and click Done. F1 Help."));
    for (const char* name : {"cboMajor", "cboMinor"}) {
        QComboBox* box = list(name);
        ASSERT_EQ(box->count(), 15) << name;
        EXPECT_EQ(box->currentIndex(), 0);
        // Strictly ascending text, so each list is sorted and holds no duplicate names.
        for (int i = 1; i < box->count(); ++i)
            EXPECT_LT(box->itemText(i - 1), box->itemText(i)) << name;
    }
    EXPECT_EQ(list("cboMajor")->itemText(0), QStringLiteral("A Flat Major"));
    EXPECT_EQ(list("cboMajor")->itemData(0).toInt(), 19);
    // Code 8 is D sharp minor in the minor list.
    EXPECT_EQ(list("cboMinor")->findText(QStringLiteral("D Sharp Minor")),
              list("cboMinor")->findData(8));
    // Major keys only (level 1): the minor list is off.
    EXPECT_TRUE(list("cboMajor")->isEnabled());
    EXPECT_FALSE(list("cboMinor")->isEnabled());

    setLanguage(Lang::Spanish);
    w.ChangeLang();
    // Spanish key names come out in lower case.
    EXPECT_EQ(list("cboMajor")->itemText(0), list("cboMajor")->itemText(0).toLower());
}

TEST_F(KSITest, MinorOnlyJudgesOnlyTheMinorList)
{
    frmKSITest& w = start([](frmKSOptions& o) { o.setLevel(3); });
    EXPECT_FALSE(list("cboMajor")->isEnabled());
    EXPECT_FALSE(window->findChild<QLabel*>(QStringLiteral("Label1"))->isEnabled());
    EXPECT_TRUE(list("cboMinor")->isEnabled());
    EXPECT_EQ(w.Question().ID(), 1) << "a major scale's signature is drawn";
    // At level 3 only the minor list is judged, so a wrong major choice does not matter.
    answer(false, true);
    expectCounters(1, 1, 0, "minor right, major ignored");
    answer(true, false);
    // A wrong answer leaves the counters as they were but records one error in the question and
    // plays one error sound.
    expectCounters(1, 1, 0, "wrong waits");
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    keyboard.finish();
    answer(true, true);
    expectCounters(2, 2, 1, "the wrong answer counts with the right one");
}

TEST_F(KSITest, BothListsMustBeRight)
{
    start([](frmKSOptions& o) { o.setLevel(5); });
    answer(true, false);
    keyboard.finish();
    answer(false, true);
    keyboard.finish();
    expectCounters(0, 0, 0, "two wrong, pending");
    answer(true, true);
    expectCounters(1, 1, 2, "right");
}

TEST_F(KSITest, CMajorExpectsCAndA)
{
    frmKSITest& w = start([](frmKSOptions& o) { o.setLevel(5); });
    int guard = 0;
    // Gives up to 200 right answers until the tonic is C natural, letter 0 with accidental 0.
    while (!(w.Question().Note(1)->Note() == 0 && w.Question().Note(1)->Accidental() == 0) &&
           guard++ < 200)
        answer(true, true);
    ASSERT_LT(guard, 200) << "C major was drawn";
    EXPECT_EQ(w.Question().KeySignature(), 0);
    EXPECT_EQ(w.Expected().major, 0);
    EXPECT_EQ(w.Expected().minor, 5);
    const qint32 hits = w.Counters().Hits();
    // C major expects code 0 in the major list and code 5 in the minor list.
    w.SelectKey(false, 0);
    w.SelectKey(true, 5);
    button("cmdDone")->click();
    EXPECT_EQ(w.Counters().Hits(), hits + 1);
}

TEST_F(KSITest, TellShowsBothKeysEvenWithOneListAndKeepsWrongAnswersPending)
{
    frmKSITest& w = start();
    answer(false, true);
    keyboard.finish();
    const KSKeyCodes::Expected e = w.Expected();
    // Tell names both keys, major first, even when only the major list is enabled.
    const QString expected = KSKeyCodes::KeyText(KSKeyCodes::TonicOf(e.major), false, false) +
                             QStringLiteral(", ") +
                             KSKeyCodes::KeyText(KSKeyCodes::TonicOf(e.minor), true, false);
    EXPECT_EQ(tell(), expected);
    EXPECT_TRUE(expected.contains(QLatin1String(" Major, ")));
    EXPECT_TRUE(expected.endsWith(QLatin1String(" Minor")));
    // The told question counts at once, but its error waits until the next answer.
    expectCounters(1, 0, 0, "told; its error waits");
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question follows at once";
    answer(true, true);
    expectCounters(2, 1, 1, "right");

    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores.front()->Notes(), 2);
    EXPECT_EQ(host.scores.front()->Errors(), 1);
    // The level text lines are separated by CRLF.
    EXPECT_EQ(host.scores.front()->Level(),
              QStringLiteral("Clef: Treble\r\nScales used: Major\r\nAccidentals: sharp\r\n"
                             "Limit key signature to four accidentals\r\n"));
}

} // namespace
