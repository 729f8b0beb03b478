/*
 * Drives the construction exercise (type 5) through the shared ExerciseWindowTest fixture.
 * Questions are answered by typing signs on the keyboard, by handing notes straight to the window,
 * or by Tell. The tests check the captions, which note-menu items are enabled, how the judge
 * weighs the order, count and kind of signs but not the octave, and the three-second display that
 * Tell gives. clock.advance moves the fixture's clock, so timed steps happen without waiting.
 */
#include "exercises/keysignatures/frmKSCTest.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// Letter n is typed as the digit n + 1; for example, letter 3 is typed as '4'.
constexpr char kLetterKeys[] = "1234567";

class KSCTest : public ExerciseWindowTest<frmKSOptions, frmKSCTest> {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // Set after the base SetUp, so start opens the construction exercise.
        testType = 5;
    }
    // A sign typed as a user would: the letter's digit, then s or f.
    void type(int letter, int kind)
    {
        QTest::keyClick(window, kLetterKeys[letter]);
        QTest::keyClick(window, kind == 1 ? 's' : 'f');
    }
    void typeSigns(const QList<int>& letters)
    {
        // Every sign takes the current key's kind, so only the letters can be wrong.
        for (int letter : letters)
            type(letter, window->Judge().Kind());
    }
    void done() { button("cmdDone")->click(); }
    void tell()
    {
        button("cmdTell")->click();
        // Tell keeps its answer on screen for 3000 ms, so this advance reaches the next question.
        clock.advance(3000);
    }
    QString label(const char* name) const
    {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    // Level 5 asks both major and minor keys on either side, limited to four accidentals.
    static void levelFive(frmKSOptions& o) { o.setLevel(5); }
};

TEST_F(KSCTest, LoadingNamesTheKeyAndOffersOnlySharpFlatAndDelete)
{
    frmKSCTest& w = start(levelFive);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Key Signatures - Construction"));
    EXPECT_EQ(label("Label1"), QStringLiteral("Construct the following key signature:"));
    EXPECT_EQ(w.PanelText(1),
              QStringLiteral("Use the mouse or keyboard to enter key signature. F1 help."));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("chkPlay"))->isVisibleTo(&w));
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
    EXPECT_TRUE(keyboard.hold);
    CNoteMenu* menu = w.Menu();
    ASSERT_NE(menu, nullptr);
    // Items 0, 3 and 4 are off while the exercise runs and come back on after CloseExercise, which
    // also removes the Delete item.
    for (int item : {0, 3, 4})
        EXPECT_FALSE(menu->Item(item)->isEnabled()) << item;
    EXPECT_TRUE(menu->Item(1)->isEnabled());
    ASSERT_NE(menu->Item(CNoteMenu::kDeleteItem), nullptr);
    EXPECT_FALSE(menu->Item(CNoteMenu::kDeleteItem)->isEnabled());
    EXPECT_EQ(menu->Item(CNoteMenu::kDeleteItem)->text(), QStringLiteral("Delete"));

    w.CloseExercise();
    for (int item : {0, 3, 4})
        EXPECT_TRUE(menu->Item(item)->isEnabled()) << item;
    EXPECT_EQ(menu->Item(CNoteMenu::kDeleteItem), nullptr);
}

TEST_F(KSCTest, NeverAsksCMajorOrAMinorAndLabelsTheKey)
{
    // Major keys on the sharp side, limited: C major is among what the generator draws.
    frmKSCTest& w = start();
    // Forty draws give each key of the level many chances to appear.
    for (int question = 0; question < 40; ++question) {
        EXPECT_NE(w.Question().KeySignature(), 0) << w.Question().LongName().toStdString();
        EXPECT_EQ(w.Question().ID(), 1);
        EXPECT_EQ(label("lblScale"), w.Question().LongName());
        tell();
    }
    w.CloseExercise();
    // Destroys the closed window before a second one is started.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmKSCTest& minor = start([](frmKSOptions& o) { o.setLevel(3); });
    for (int question = 0; question < 40; ++question) {
        EXPECT_NE(minor.Question().KeySignature(), 0);
        EXPECT_EQ(minor.Question().ID(), 2);
        EXPECT_FALSE(label("lblScale").contains(QLatin1String("Natural")));
        EXPECT_TRUE(label("lblScale").endsWith(QLatin1String(" Minor")));
        tell();
    }
}

TEST_F(KSCTest, OrderCountAndKindAreJudgedButNotTheOctave)
{
    frmKSCTest& w = start(levelFive);
    // A key of two signs or more, so that the order can be wrong.
    while (w.Judge().Letters().size() < 2)
        tell();
    const QList<int> letters = w.Judge().Letters();
    // With two signs or more, the reversed list always differs from the right order.
    QList<int> reversed(letters.rbegin(), letters.rend());
    typeSigns(reversed);
    done();
    expectCounters(0, 0, 1, "reversed order");
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    keyboard.finish();
    EXPECT_EQ(w.Entered().size(), letters.size()) << "the entry stays for correction";

    // Every sign of the key, then more: wrong by count.
    for (int i = 0; i < letters.size(); ++i)
        QTest::keyClick(window, Qt::Key_Backspace);
    EXPECT_TRUE(w.Entered().isEmpty());
    // All seven letters in order of sharps or of flats. Level 5 limits keys to four accidentals,
    // so seven signs are always too many.
    const QList<int> order = w.Judge().Kind() == 1 ? QList<int>{3, 0, 4, 1, 5, 2, 6}
                                                   : QList<int>{6, 2, 5, 1, 4, 0, 3};
    typeSigns(order);
    done();
    expectCounters(0, 0, 2, "seven signs");
    keyboard.finish();

    // The right signs in other octaves, as the note menu gives them.
    for (int i = 0; i < 7; ++i)
        w.DeleteLast();
    for (int i = 0; i < letters.size(); ++i) {
        CNote note;
        // Octaves alternate 6, 3, 6, ..., none at the default 5, which shows the octave is not
        // judged.
        note.Value(letters[i], w.Judge().Kind(), i % 2 ? 3 : 6);
        w.notNotifyNote(note);
    }
    done();
    // The two earlier wrong answers stay counted alongside the right one.
    expectCounters(1, 1, 2, "right");
    EXPECT_TRUE(w.Entered().isEmpty()) << "the next question starts empty";
}

TEST_F(KSCTest, DeleteInTheMenuFollowsTheEntry)
{
    frmKSCTest& w = start(levelFive);
    // The action is held across the entry, so its enabled state must follow each added or removed
    // sign.
    QAction* remove = w.Menu()->Item(CNoteMenu::kDeleteItem);
    type(w.Judge().Letters().first(), w.Judge().Kind());
    EXPECT_EQ(w.Entered().size(), 1);
    EXPECT_TRUE(remove->isEnabled());
    remove->trigger();
    EXPECT_TRUE(w.Entered().isEmpty());
    EXPECT_FALSE(remove->isEnabled());
}

TEST_F(KSCTest, ErrorsCountWhenMadeAndTellWritesTheSignatureForThreeSeconds)
{
    frmKSCTest& w = start(levelFive);
    // Done with an empty entry already counts as an error.
    done();
    keyboard.finish();
    done();
    keyboard.finish();
    expectCounters(0, 0, 2, "two wrong");
    const CScale asked = w.Question();
    // Tell writes every sign into the entry and disables Done and Close until the three seconds
    // end.
    button("cmdTell")->click();
    expectCounters(1, 0, 2, "told");
    EXPECT_EQ(w.Entered().size(), w.Judge().Letters().size());
    for (const CNote& note : w.Entered())
        EXPECT_EQ(note.Accidental(), w.Judge().Kind());
    EXPECT_FALSE(button("cmdDone")->isEnabled());
    EXPECT_FALSE(button("cmdClose")->isEnabled());
    // A sign typed during the display is ignored.
    type(0, 1);
    EXPECT_EQ(w.Entered().size(), w.Judge().Letters().size()) << "nothing entered meanwhile";
    // At 2999 ms the question is still the same; the last millisecond moves to the next question
    // with an empty entry.
    clock.advance(2999);
    EXPECT_EQ(w.Question().LongName(), asked.LongName());
    clock.advance(1);
    EXPECT_TRUE(button("cmdDone")->isEnabled());
    EXPECT_TRUE(w.Entered().isEmpty());

    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    const auto& score = host.scores.front();
    EXPECT_EQ(score->Notes(), 1);
    EXPECT_EQ(score->Hits(), 0);
    EXPECT_EQ(score->Errors(), 2);
    // The score shows one question, no hits and both errors.
    EXPECT_EQ(score->Repeat(), -1);
}

} // namespace
