/*
 * Tests the harmonic-function construction window frmCFCTest. Each test fills a frmCFOptions
 * dialog, presses its OK button and opens the window over a fake host and keyboard. It then enters
 * notes, clicks buttons and advances a manual clock, and checks the counters, panel texts, staff
 * drawing and chords played in their key. SetUp fixes the random seed and installs the clock and a
 * language source read through a lambda, and TearDown undoes both. Drawing is checked by scanning
 * the staff's rendered picture for dark pixels in a note's column band.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionRegister.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"
#include "store/CAllExeOpts.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <functional>

namespace {

// The keyboard window, also writing down the chords played in their key.
struct FunctionKeyboard : FakeKeyboard {
    // The register switches are logged like the fake's other calls, so tests can count them.
    void HiRegister() override { log << QStringLiteral("HiRegister"); }
    void LowRegister() override { log << QStringLiteral("LowRegister"); }
    // Each in-key chord is recorded as label, scale type and chord ID (0 for a null chord), and
    // then the base fake's usual handling still runs.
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

class CFCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        // The lambda reads the member on each call, so a test that changes language afterwards
        // changes the texts loaded from then on.
        SetLangSource([this] { return language; });
        LoadAppTitle();
        // A fixed seed makes the question sequence the same on every run; tellUntil and the level
        // checks rely on this.
        CRandomSource::FixSeed(20261213);
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        // data() is null once a test has already closed and deleted the window, and deleting null
        // does nothing.
        delete window.data();
        delete options.data();
        // Deferred deletions are flushed while the clock and language source are still installed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // Order matters: the store and Load come first, then the test type, then setUp's edits, then
    // play, and the OK click last collects the options that the window is built from.
    frmCFCTest& start(const std::function<void(frmCFOptions&)>& setUp = nullptr, bool play = false)
    {
        options = new frmCFOptions;
        options->setOptionsStore(&store);
        options->Load();
        // Writing the test type loads that type's stored options, so setting it after setUp would
        // replace setUp's edits.
        options->setTestType(TestTypes::HarmonicFunctionConstruction);
        if (setUp)
            setUp(*options);
        options->setPlay(play);
        // Pressing OK runs the options' collection step, which the window then reads.
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        window = new frmCFCTest(host, &keyboard, options);
        window->Load();
        window->show();
        return *window;
    }
    // Returns a setUp that moves the options' level slider, found by its object name, to the given
    // level.
    static std::function<void(frmCFOptions&)> level(int level)
    {
        return [level](frmCFOptions& o) {
            o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(level);
        };
    }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QLatin1String(name));
    }
    QString label(const char* name) const
    {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const char* what) const
    {
        EXPECT_EQ(window->Counters().Questions(), questions) << what;
        EXPECT_EQ(window->Counters().Hits(), hits) << what;
        EXPECT_EQ(window->Counters().Errors(), errors) << what;
    }
    // Tells questions until one with the label comes (without playing, three seconds each).
    void tellUntil(int labelId)
    {
        // At most 60 tells are made; each waits the 3000 ms that follow a told question when
        // nothing plays. If the label never comes, the assertion below fails.
        for (int i = 0; i < 60 && window->Question().labelId != labelId; ++i) {
            button("cmdTell")->click();
            clock.advance(3000);
        }
        ASSERT_EQ(window->Question().labelId, labelId);
    }
    // Feeds the note to the window as if the user had entered it.
    void enter(int letter, int accidental, int octave)
    {
        CNote note;
        note.Value(letter, accidental, octave);
        window->notNotifyNote(note);
    }
    // Whether anything darker than the background lies in the column band of a note.
    bool inkAt(int x) const
    {
        const QImage image = window->Staff()->Picture();
        const qreal ratio = image.devicePixelRatio();
        // The band runs from x+2 to x+11 in staff coordinates. It is mapped to widget coordinates
        // and then scaled by the device pixel ratio to image pixels.
        const int from = window->Staff()->FromStaff(QPointF(x + 2, 0)).x();
        const int to = window->Staff()->FromStaff(QPointF(x + 11, 0)).x();
        // A dark pixel counts as ink only where the same row is light near the right edge, so
        // staff lines running the full width are ignored.
        for (int px = int(from * ratio); px < int(to * ratio); ++px)
            for (int py = 0; py < image.height(); ++py)
                if (qGray(image.pixel(px, py)) < 128 &&
                    qGray(image.pixel(image.width() - 2, py)) >= 128)
                    return true;
        return false;
    }
    // Place 0 lies at kFirstNoteX and each later place kNoteSpacing further right; e.g. place 2 is
    // at kFirstNoteX + 2 * kNoteSpacing.
    static int noteX(int place) { return frmCFCTest::kFirstNoteX + frmCFCTest::kNoteSpacing * place; }

    int language = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FakeHost host;
    FunctionKeyboard keyboard;
    CAllExeOpts store;
    QPointer<frmCFOptions> options;
    QPointer<frmCFCTest> window;
};

TEST_F(CFCTest, LoadingNamesTheKeyAndFunctionAndFitsTheChordInTheClefsRegister)
{
    // Clefs 1, 2 and 4 each get a fresh window, because the chord's register depends on the clef.
    for (const int clef : {1, 2, 4}) {
        keyboard.log.clear();
        frmCFCTest& w = start([clef](frmCFOptions& o) { o.setClave(clef); });
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Harmonic Functions - Construction"));
        EXPECT_EQ(label("Label1"), QStringLiteral("Construct the following chord:"));
        EXPECT_EQ(label("Label2"), QStringLiteral("Scale:"));
        EXPECT_EQ(label("Label3"), QStringLiteral("Function:"));
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->text(),
                  QStringLiteral("&Play chord"));
        EXPECT_EQ(w.PanelText(1),
                  QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
        // Level 1: triads in major keys, named by the scale's long name.
        const FunctionQuestion& q = w.Question();
        EXPECT_EQ(q.scaleType, 1);
        EXPECT_EQ(q.family, 0);
        EXPECT_TRUE(label("lblScale").endsWith(QLatin1String(" Major"))) << label("lblScale").toStdString();
        EXPECT_EQ(label("lblFunction"), LoadText(q.labelId));
        EXPECT_TRUE(label("lblFunction").startsWith(QLatin1String("Triad, ")));
        const FunctionRegister reg = FunctionRegisterOf(clef);
        // Chord notes are numbered from 1 to Notes().
        for (int i = 1; i <= q.chord.Notes(); ++i) {
            EXPECT_GE(q.chord.Note(i)->MIDIVal(), reg.min) << clef;
            EXPECT_LE(q.chord.Note(i)->MIDIVal(), reg.max) << clef;
        }
        EXPECT_FALSE(inkAt(noteX(0))) << "no note is known yet";
        EXPECT_EQ(w.Staff()->Notation().Clef(), clef);
        // ClearKeys is counted once per load, since the log was cleared at the top of the loop.
        EXPECT_EQ(keyboard.count(QStringLiteral("ClearKeys")), 1);
        EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
        // The window is closed and its deferred deletion flushed before the next clef replaces the
        // window pointer.
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CFCTest, AGermanSixthWrittenInAnyOrderAndOctaveIsRightAndPlaysInItsKey)
{
    // Level 13: augmented sixths in major keys.
    frmCFCTest& w = start(level(13), true);
    keyboard.refuse = true; // nothing sounds while telling towards the German sixth
    w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->setChecked(false);
    tellUntil(TextId::GermanSixth1stInversion);
    w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->setChecked(true);
    keyboard.refuse = false;
    // The number of questions already told, so the answered one is expected as told + 1.
    const qint32 told = w.Counters().Questions();
    const FunctionQuestion q = w.Question();
    ASSERT_EQ(q.chord.ID(), 15);
    ASSERT_EQ(q.chord.Notes(), 4);

    // Highest note first, each in another octave.
    const int octaves[] = {2, 7, 4, 9};
    // Notes go in from 4 down to 1, each in octaves[i - 1]; e.g. note 4 goes in octave 9. Found
    // notes fill places in entry order, so note 4 is drawn at place 0 and note 1 at place 3.
    for (int i = 4; i >= 1; --i) {
        const CNote& n = *q.chord.Note(i);
        enter(n.Note(), n.Accidental(), octaves[i - 1]);
        EXPECT_EQ(w.Judge().Known(i), true) << i;
        EXPECT_TRUE(inkAt(noteX(4 - i))) << "found notes are drawn one after another";
        if (i > 1) {
            EXPECT_EQ(w.Counters().Hits(), 0);
            EXPECT_EQ(w.PanelText(1),
                      QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
        }
    }
    // The fourth correct note completes the chord, giving one hit and no error.
    expectCounters(told + 1, 1, 0, "German sixth");
    ASSERT_EQ(keyboard.inContext.size(), 1u);
    EXPECT_EQ(keyboard.inContext[0].label, TextId::GermanSixth1stInversion);
    EXPECT_EQ(keyboard.inContext[0].scaleType, q.scaleType);
    EXPECT_EQ(keyboard.inContext[0].chordId, 15);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    // Once the feedback time has passed, the panel switches from "Right!" to the playback message.
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
    keyboard.finish();
    // Ending the playback moves on to the next question, whose chord has no known notes yet.
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question follows the playback";
    EXPECT_FALSE(w.Judge().Known(1));
}

TEST_F(CFCTest, AWrongOrRepeatedNoteCountsAnErrorAndGoesAwayAfterTheErrorSound)
{
    frmCFCTest& w = start(); // chkPlay unchecked: the error sound plays all the same
    const FunctionQuestion q = w.Question();
    const CNote root = *q.chord.Note(1);
    // The root is accepted in any octave; octave 5 differs from the chord's own.
    enter(root.Note(), root.Accidental(), 5);
    EXPECT_TRUE(inkAt(noteX(0)));
    // The same note again is no new chord note.
    enter(root.Note(), root.Accidental(), root.Octave());
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    EXPECT_TRUE(inkAt(noteX(1))) << "the wrong note is shown after the found ones";

    // Nothing is taken while the error sound plays.
    const CNote third = *q.chord.Note(2);
    // A correct chord note entered while the error sound plays is ignored, not recorded.
    enter(third.Note(), third.Accidental(), 5);
    EXPECT_FALSE(w.Judge().Known(2));
    keyboard.finish();
    // The wrong note stays drawn for kWrongAnswerShownMs after the sound ends; the check falls 1
    // ms short of that.
    clock.advance(CQuestionCycle::kWrongAnswerShownMs - 1);
    EXPECT_TRUE(inkAt(noteX(1))) << "a wrong note stays a second";
    clock.advance(1);
    EXPECT_FALSE(inkAt(noteX(1)));
    EXPECT_TRUE(inkAt(noteX(0))) << "the found note stays";

    // The same key spelled on the next letter is wrong too.
    static constexpr int kOffsets[] = {0, 2, 4, 5, 7, 9, 11};
    const int letter = (third.Note() + 1) % 7;
    const int distance = (kOffsets[letter] - kOffsets[third.Note()] + 12) % 12;
    enter(letter, third.Accidental() - distance, 5);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 2);
    keyboard.finish();
    clock.advance(CQuestionCycle::kWrongAnswerShownMs);

    // Note 1 is already known, so only notes 2 onward are entered, here in octave 6.
    for (int i = 2; i <= q.chord.Notes(); ++i)
        enter(q.chord.Note(i)->Note(), q.chord.Note(i)->Accidental(), 6);
    expectCounters(1, 1, 2, "right after two wrong");
    // chkPlay is unchecked, so the right chord is not played in its key.
    EXPECT_TRUE(keyboard.inContext.empty());
    // Without playback the next question comes after a pause of exactly 1000 ms.
    clock.advance(999);
    EXPECT_EQ(w.Counters().Pending(), 0);
    clock.advance(1);
    EXPECT_EQ(w.Counters().Pending(), 1) << "a second's pause without playing";
}

TEST_F(CFCTest, NotesFromTheStaffAndTheNoteMenuAreJudgedAndAWrongOneIsDrawnWhereReleased)
{
    // Level 1: triads in major keys.
    frmCFCTest& w = start();
    CStaffView* staff = w.Staff();
    const CStaffGeometry& g = staff->Notation().Geometry();
    // A letter's height somewhere on the staff, whatever its octave.
    auto yOf = [&](int letter) {
        for (int octave = 0; octave <= 10; ++octave)
            if (const auto step = g.Step(letter, octave))
                return g.HeadCentreY(*step);
        return -1;
    };
    const CChord chord = w.Question().chord;
    // The note menu's items: 0 natural, 1 sharp, 2 flat, 3 double sharp, 4 double flat.
    const int menuItem[] = {4, 2, 0, 1, 3};
    auto enterOnStaff = [&](const CNote& note, int x) {
        const QPoint at = staff->FromStaff(QPointF(x, yOf(note.Note())));
        if (note.Accidental() == 0) {
            // A double click enters the natural note at the height of the release.
            QTest::mouseClick(staff, Qt::LeftButton, {}, at);
            QTest::mouseDClick(staff, Qt::LeftButton, {}, at);
            QTest::mouseRelease(staff, Qt::LeftButton, {}, at);
        } else {
            QTest::mouseClick(staff, Qt::RightButton, {}, at);
            auto* menu = staff->findChild<CNoteMenu*>();
            ASSERT_NE(menu, nullptr);
            menu->Item(menuItem[note.Accidental() + 2])->trigger();
            // The menu is hidden after triggering, so it is not left open for the next note.
            menu->Menu()->hide();
        }
    };

    // The letter after the fifth is in no triad; drawn where the mouse let go.
    CNote wrong = *chord.Note(3);
    wrong.setNote((wrong.Note() + 1) % 7);
    const int releasedAt = 200;
    enterOnStaff(wrong, releasedAt);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    // The wrong note is drawn at the release point, not at the first found-note place.
    EXPECT_TRUE(inkAt(releasedAt));
    EXPECT_FALSE(inkAt(noteX(0)));
    keyboard.finish();
    clock.advance(CQuestionCycle::kWrongAnswerShownMs);
    EXPECT_FALSE(inkAt(releasedAt));

    // Every note is released at x 120, yet found notes are drawn at their places; the one error
    // comes from the wrong note.
    for (int i = 1; i <= chord.Notes(); ++i)
        enterOnStaff(*chord.Note(i), 120);
    expectCounters(1, 1, 1, "entered on the staff");
}

TEST_F(CFCTest, TellingDrawsEveryNoteThenPlaysOrWaitsThreeSeconds)
{
    for (const bool play : {true, false}) {
        // Level 9 is opened once with playback and once without.
        frmCFCTest& w = start(level(9), play);
        const int notes = w.Question().chord.Notes();
        button("cmdTell")->click();
        expectCounters(1, 0, 0, "told");
        for (int place = 0; place < notes; ++place)
            EXPECT_TRUE(inkAt(noteX(place))) << place;
        // cmdTell stays disabled until the next question.
        EXPECT_FALSE(button("cmdTell")->isEnabled());
        if (play) {
            EXPECT_EQ(keyboard.inContext.size(), 1u);
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
            keyboard.finish();
        } else {
            EXPECT_TRUE(keyboard.inContext.empty());
            clock.advance(2999);
            EXPECT_EQ(w.Counters().Pending(), 0);
            clock.advance(1);
        }
        EXPECT_EQ(w.Counters().Pending(), 1) << "next question, play " << play;
        EXPECT_FALSE(inkAt(noteX(0)));
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // In-key records are cleared so the silent pass expects none.
        keyboard.inContext.clear();
    }
}

TEST_F(CFCTest, ClosingHandsTheScoreWithTheKeysFamiliesAndKeyLimit)
{
    // Level 6: triads and sevenths in major and minor keys, no key limit.
    frmCFCTest& w = start([](frmCFOptions& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(6);
        o.setClave(2);
    });
    // Twelve told questions plus one answered give the score's 13 notes.
    for (int question = 0; question < 12; ++question) {
        const FunctionQuestion& q = w.Question();
        EXPECT_TRUE(q.family == 0 || q.family == 1) << q.family;
        EXPECT_TRUE(q.scaleValid && q.chordValid);
        button("cmdTell")->click();
        clock.advance(3000);
    }
    const FunctionQuestion q = w.Question();
    for (int i = 1; i <= q.chord.Notes(); ++i)
        enter(q.chord.Note(i)->Note(), q.chord.Note(i)->Accidental(), 4);
    // The answered question's 1000 ms pause ends before closing.
    clock.advance(1000);
    button("cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores[0];
    // 26 is the construction test type, and the level text lists clef, scales, key limit and
    // families, joined by CRLF.
    EXPECT_EQ(score.TestType(), 26);
    EXPECT_EQ(score.Notes(), 13);
    EXPECT_EQ(score.Hits(), 1);
    EXPECT_EQ(score.Errors(), 0);
    EXPECT_EQ(score.Level(),
              QStringLiteral("Clef: Bass\r\n"
                             "Scales used: Major, Minor Natural, Minor Harmonic, Minor Melodic\r\n"
                             "Use any key signature\r\n"
                             "Harmonic Functions:Triads, Sevenths"));
}

TEST_F(CFCTest, SpanishLabelsFollowTheLanguage)
{
    language = Lang::Spanish;
    frmCFCTest& w = start(level(7));
    // The Spanish scale label is all lower case.
    EXPECT_EQ(label("lblScale"), label("lblScale").toLower());
    EXPECT_TRUE(label("lblScale").endsWith(QStringLiteral(" mayor")));
    EXPECT_EQ(label("lblFunction"), LoadText(w.Question().labelId));
    EXPECT_TRUE(label("lblFunction").startsWith(QStringLiteral("Dominante secundaria")));
    language = Lang::English;
    // ChangeLang recaptions the open window's labels in the language read at that moment.
    w.ChangeLang();
    EXPECT_TRUE(label("lblScale").endsWith(QStringLiteral(" Major")));
    EXPECT_TRUE(label("lblFunction").startsWith(QStringLiteral("Secondary Dominant")));
}

} // namespace
