/*
 * Tests the interval exercise window frmIETest through IEFixture, which supplies a fake clock,
 * player, keyboard, MIDI platform and host. start(type, edit, ...) lets a test change the options
 * before the window opens; the exercise then waits kPauseMs before each question and plays it.
 * Playback steps set AnswerState, which decides whether answer buttons, staff notes or keys are
 * taken. An answer starts a pause, the counters count the question only when the next one starts,
 * and closing hands a score to host.scores if any question was finished.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/tests/IEFixture.h"
#include "exercises/protocol/ExerciseStarter.h"
#include "score/CLevelBuilder.h"
#include "score/CScore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>

namespace {

// The button that names an interval of semitones, compound ones by their simple form.
const char* buttonFor(int semitones)
{
    // kButtons is indexed from 0 for one semitone, so 1 semitone maps to index 0 and 12 to index
    // 11.
    return IEAnswerButtons::kButtons[CIEJudge::ButtonSemitones(semitones) - 1].name;
}

const char* wrongButtonFor(int semitones)
{
    // Takes the button after the right one, wrapping around. The octave's right index is 11 and
    // its wrong one is 0, so the two never coincide.
    return IEAnswerButtons::kButtons[CIEJudge::ButtonSemitones(semitones) % 12].name;
}

// Builds a note as if entered on the staff.
CNote noteOf(int midiVal)
{
    CNote note;
    note.setMIDIVal(midiVal);
    return note;
}

void checkOnly(frmIEOptions& o, const QList<int>& rows)
{
    // Leaves exactly the given rows checked, so the generator has only those intervals to choose
    // from.
    auto* list = o.findChild<QListWidget*>(QStringLiteral("lwIntervals"));
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(rows.contains(i) ? Qt::Checked : Qt::Unchecked);
}

class IETest : public IEFixture {
protected:
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const char* what) const
    {
        EXPECT_EQ(window->Counters().Questions(), questions) << what;
        EXPECT_EQ(window->Counters().Hits(), hits) << what;
        EXPECT_EQ(window->Counters().Errors(), errors) << what;
    }
    bool pauseButtonsEnabled() const
    {
        // True only when all three buttons are enabled, as they are while a question is being
        // asked and not during a pause.
        return button("cmdRepeat")->isEnabled() && button("cmdTell")->isEnabled() &&
               button("cmdClose")->isEnabled();
    }
    bool keyDown(int midiVal) const
    {
        // A MIDI value outside the keyboard's range has no key, and counts as neither down nor
        // held.
        const int index = keyboard->Keys().IndexOf(midiVal);
        return index >= 0 && keyboard->Keys().Key(index).down;
    }
    bool keyHeld(int midiVal) const
    {
        const int index = keyboard->Keys().IndexOf(midiVal);
        return index >= 0 && keyboard->Keys().Key(index).held;
    }
    // The state of a wrong answer: error sound playing, the window waiting for its end.
    void expectWrongAnswer(const char* what, int errorsInQuestion = 1) const
    {
        EXPECT_EQ(window->Counters().ErrorsInQuestion(), errorsInQuestion) << what;
        EXPECT_TRUE(window->ErrorFlag()) << what;
        EXPECT_EQ(window->AnswerState(), CIEJudge::kAcceptNothing) << what;
        EXPECT_EQ(window->PanelText(1),
                  QStringLiteral("Your answer is not correct, please try again"))
            << what;
        EXPECT_TRUE(player->Playing()) << what;
        EXPECT_EQ(player->NotifySeqEnd(), window.data()) << what;
        EXPECT_EQ(keyboard->NotifyNote(), nullptr) << what;
    }
    // Close as the user can: once the pause after an answer is over.
    void closeWindow()
    {
        // Waits at most ten pauses for cmdClose to be enabled, so a stuck state fails the test
        // instead of looping forever.
        for (int i = 0; i < 10 && !button("cmdClose")->isEnabled(); ++i)
            clock.advance(frmIETest::kPauseMs);
        button("cmdClose")->click();
        // Closing may delete the window, which nulls the QPointer.
        EXPECT_TRUE(window.isNull() || window->Closed());
    }
};

TEST_F(IETest, LoadingCaptionsRegistersAndAsksTheFirstQuestionAfterAPause)
{
    const struct {
        int lang;
        int type;
        const char* title;
        const char* frame;
        const char* tell;
        const char* repeat;
        const char* tritone;
    } cases[] = {
        {Lang::English, 3, "Melodic Intervals - Ear Training", "Interval", "&Tell me", "&Repeat",
         "augmented 4th./diminished 5th."},
        {Lang::Spanish, 4, "Intervalos armónicos - Entrenamiento auditivo", "Intervalo",
         "R&espuesta", "&Repetir", "4ª aumentada./5ª disminuida."},
    };
    for (const auto& c : cases) {
        lang = c.lang;
        // With false as the third argument the window is left in its first pause, as Pending()
        // still reads 0 below.
        frmIETest& w = start(c.type, nullptr, false);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(),
                  QString::fromUtf8(c.frame));
        EXPECT_EQ(button("cmdTell")->text(), QString::fromUtf8(c.tell));
        EXPECT_EQ(button("cmdRepeat")->text(), QString::fromUtf8(c.repeat));
        EXPECT_EQ(button("cmdTritone")->text(), QString::fromUtf8(c.tritone));
        EXPECT_EQ(button("cmd8")->text(), QStringLiteral("8"));
        EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->isVisible());

        // On load the window registers itself with the keyboard for entered notes and with the
        // player for each playback step. It is not yet waiting for the end of a sequence.
        EXPECT_EQ(keyboard->KBMode(), CKeyboard::kShow);
        EXPECT_TRUE(keyboard->HoldNotes());
        EXPECT_EQ(keyboard->NotifyNote(), &w);
        EXPECT_EQ(player->NotifySeqStep(), &w);
        EXPECT_EQ(player->NotifySeqEnd(), nullptr);
        EXPECT_EQ(host.started.back(), &w);

        // The first question waits one second with Repeat, Tell and Close disabled.
        EXPECT_EQ(w.Counters().Pending(), 0);
        EXPECT_FALSE(pauseButtonsEnabled());
        EXPECT_FALSE(player->Playing());
        clock.advance(frmIETest::kPauseMs);
        EXPECT_EQ(w.Counters().Pending(), 1);
        EXPECT_TRUE(pauseButtonsEnabled());
        EXPECT_TRUE(player->Playing());
        EXPECT_EQ(w.PanelText(1), LoadText(1076));
        closeWindow();
        // Closing with no finished question hands no score to the host.
        EXPECT_TRUE(host.scores.empty());
    }
}

TEST_F(IETest, AnswerStateFollowsThePlaybackStepsAndStaysAfterIt)
{
    const struct {
        int type;
        bool reference;
        // Melodic with the first note shown takes nothing during the first note (0), then moves on
        // to 2. Without it, the window takes the first note (1) and then 3. Harmonic is 3
        // throughout. The state is kept once playback ends.
        int atStep1, atStep2, after;
    } cases[] = {
        {3, true, 0, 2, 2},
        {3, false, 1, 3, 3},
        {4, true, 3, 3, 3},
        {4, false, 3, 3, 3},
    };
    for (const auto& c : cases) {
        frmIETest& w = start(c.type, [&](frmIEOptions& o) {
            o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(c.reference);
        });
        EXPECT_EQ(w.AnswerState(), c.atStep1) << c.type << c.reference;
        EXPECT_EQ(w.FirstKnown(), c.reference);
        EXPECT_EQ(keyDown(first()), c.reference) << "the first key is marked with the reference";
        // One Tempo of the clock moves playback on to the second note.
        clock.advance(options->Tempo());
        EXPECT_EQ(w.AnswerState(), c.atStep2) << c.type << c.reference;
        EXPECT_FALSE(keyDown(second())) << "the second key is never marked";
        finishPlayback();
        EXPECT_EQ(w.AnswerState(), c.after) << c.type << c.reference;
        closeWindow();
    }
}

TEST_F(IETest, WithTheFirstNoteShownNothingIsTakenUntilTheSecondNoteSounds)
{
    frmIETest& w = start(3);
    // Both this right button and the staff note below come during the first note, so neither
    // counts and neither makes an error.
    w.findChild<QPushButton*>(QLatin1String(buttonFor(w.Question().Semitones())))->click();
    CNote entered = noteOf(second());
    w.notNotifyNote(entered);
    expectCounters(0, 0, 0, "during the first note");
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0);
    EXPECT_FALSE(w.SecondKnown());

    clock.advance(options->Tempo());
    button(buttonFor(w.Question().Semitones()))->click();
    EXPECT_EQ(w.Counters().Hits(), 1);
    EXPECT_FALSE(keyHeld(first()) || keyHeld(second())) << "a named interval holds no key";
    EXPECT_EQ(w.AnswerState(), CIEJudge::kAcceptNothing);
    EXPECT_FALSE(player->Playing()) << "a right answer stops the playback";
    // The question is counted when the next one starts; Close waits for it.
    EXPECT_EQ(w.Counters().Questions(), 0);
    EXPECT_FALSE(pauseButtonsEnabled());
    // Close is ignored while the pause after an answer runs.
    button("cmdClose")->click();
    EXPECT_FALSE(w.Closed());
    clock.advance(frmIETest::kPauseMs);
    expectCounters(1, 1, 0, "next question");
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_TRUE(player->Playing());
}

TEST_F(IETest, WithoutTheFirstNoteAStaffEntryOfTheSecondIsIgnoredWhileTheFirstSounds)
{
    frmIETest& w = start(3, [](frmIEOptions& o) {
        o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(false);
    });
    ASSERT_EQ(w.AnswerState(), CIEJudge::kAcceptFirst);
    // Entered an octave lower on the staff, yet the key of first() itself is held, so the staff
    // compares pitch without the octave.
    CNote firstNote = noteOf(first() - 12);
    w.notNotifyNote(firstNote);
    EXPECT_TRUE(w.FirstKnown());
    EXPECT_TRUE(keyHeld(first()));
    CNote secondNote = noteOf(second());
    w.notNotifyNote(secondNote);
    EXPECT_FALSE(w.SecondKnown());
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0);

    clock.advance(options->Tempo());
    // The same staff note is taken once the second note sounds.
    w.notNotifyNote(secondNote);
    EXPECT_TRUE(w.SecondKnown());
    EXPECT_EQ(w.Counters().Hits(), 1);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0);
}

TEST_F(IETest, AnOctaveOffIsRightOnTheStaffAndWrongOnTheKeyboards)
{
    const struct {
        const char* where;
        std::function<void(int)> enter;
        bool right;
    } cases[] = {
        {"staff",
         [this](int midiVal) {
             CNote note = noteOf(midiVal);
             window->notNotifyNote(note);
         },
         true},
        {"on-screen keyboard", [this](int midiVal) { keyboard->PressKey(midiVal); }, false},
        {"MIDI keyboard",
         [this](int midiVal) {
             midiKeys.platform->playNoteOn(midiVal);
             // One poll interval lets the window read the key from the MIDI platform.
             clock.advance(frmIETest::kMIDIPollMs);
         },
         false},
    };
    // Enabled before the loop, so every window started below polls MIDI.
    useMIDIKeyboard();
    for (const auto& c : cases) {
        frmIETest& w = start(4, [](frmIEOptions& o) {
            checkOnly(o, {3, 6}); // major 3rd and perfect 5th: no key is the other's octave
            o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(false);
        });
        // Moves up an octave below MIDI 72 and down one from 72 upwards, to keep the entry on the
        // keyboard.
        const int offset = first() < 72 ? 12 : -12;
        c.enter(first() + offset);
        if (c.right) {
            EXPECT_TRUE(w.FirstKnown()) << c.where;
            c.enter(second() + offset);
            EXPECT_EQ(w.Counters().Hits(), 1) << c.where;
            EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0) << c.where;
        } else {
            EXPECT_EQ(w.Counters().Hits(), 0) << c.where;
            expectWrongAnswer(c.where);
        }
        closeWindow();
    }
}

TEST_F(IETest, EveryThirdQuestionIsCompoundAndButtonsNameItsSimpleForm)
{
    // A run whose widened questions all fit the treble register (a pair that does not fit is
    // brought back within an octave).
    CRandomSource::FixSeed(16);
    frmIETest& w = start(4, [](frmIEOptions& o) {
        checkOnly(o, {0, 1}); // minor and major 2nd
        o.findChild<QCheckBox*>(QStringLiteral("chkCompound"))->setChecked(true);
    });
    QList<int> seen;
    for (int question = 1; question <= 9; ++question) {
        const int semitones = w.Question().Semitones();
        seen << semitones;
        // Questions 3, 6 and 9 are widened beyond an octave; the others stay within twelve
        // semitones.
        EXPECT_EQ(semitones > 12, question % 3 == 0) << "question " << question;
        button(buttonFor(semitones))->click();
        EXPECT_EQ(w.Counters().Hits(), question) << semitones;
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0) << semitones;
        clock.advance(frmIETest::kPauseMs);
    }
    // A compound minor 9th came up and the minor 2nd button took it.
    EXPECT_TRUE(seen.contains(13)) << seen.size();
    expectCounters(9, 9, 0, "nine right answers");
}

TEST_F(IETest, TheOctaveTakesCmd8AndTheTritoneItsButton)
{
    // Rows 5 and 11 are the augmented 4th (6 semitones) and the octave (12).
    frmIETest& w = start(4, [](frmIEOptions& o) { checkOnly(o, {5, 11}); });
    QList<int> seen;
    // With two intervals allowed the generator gives each once before repeating one.
    for (int question = 1; question <= 2; ++question) {
        seen << w.Question().Semitones();
        button(seen.back() == 12 ? "cmd8" : "cmdTritone")->click();
        clock.advance(frmIETest::kPauseMs);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (QList<int>{6, 12}));
    expectCounters(2, 2, 0, "octave and tritone");
}

TEST_F(IETest, AWrongAnswerPlaysTheErrorSoundThenReplaysTheSameQuestionAfterThePause)
{
    frmIETest& w = start(4);
    const int wrongs = 3;
    const int firstNote = first(), secondNote = second();
    for (int i = 0; i < wrongs; ++i) {
        button(wrongButtonFor(w.Question().Semitones()))->click();
        expectWrongAnswer("wrong button", i + 1);
        // The on-screen keyboard is not heard while the error sound plays.
        keyboard->PressKey(secondNote);
        EXPECT_FALSE(w.SecondKnown());
        // Once the error sound ends, the window stops waiting for its end and takes notes from the
        // keyboard again.
        finishPlayback();
        EXPECT_EQ(player->NotifySeqEnd(), nullptr);
        EXPECT_EQ(keyboard->NotifyNote(), &w);
        EXPECT_FALSE(pauseButtonsEnabled());
        // After the pause the same two notes are played again and any answer is taken.
        clock.advance(frmIETest::kPauseMs);
        EXPECT_FALSE(w.ErrorFlag());
        EXPECT_TRUE(player->Playing()) << "the question is played again";
        EXPECT_EQ(first(), firstNote);
        EXPECT_EQ(second(), secondNote);
        EXPECT_EQ(w.Counters().Pending(), 1);
        EXPECT_EQ(w.AnswerState(), CIEJudge::kAcceptAny);
    }
    expectCounters(0, 0, 0, "errors wait for the next question");
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), wrongs);
    QPushButton* right = button(buttonFor(w.Question().Semitones()));
    right->click();
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!")) << "the wrong-answer text goes at once";
    // The right answer tints its button with a child widget, which is removed when the next
    // question starts.
    const auto* tint = right->findChild<QWidget*>(QLatin1String(CAnswerFeedback::kTintName));
    ASSERT_NE(tint, nullptr) << "the button that gave the right answer is tinted";
    EXPECT_TRUE(tint->isVisible());
    clock.advance(frmIETest::kPauseMs);
    expectCounters(1, 1, wrongs, "right after three wrong answers");
    EXPECT_EQ(w.PanelText(1), LoadText(1076));
    EXPECT_EQ(right->findChild<QWidget*>(QLatin1String(CAnswerFeedback::kTintName)), nullptr);
}

TEST_F(IETest, RepeatsAndToldAnswersAreCountedIntoTheScore)
{
    frmIETest& w = start(4);
    button("cmdRepeat")->click();
    // The second Repeat 500 ms later is counted too, and playback starts again.
    clock.advance(500);
    button("cmdRepeat")->click();
    EXPECT_TRUE(player->Playing());
    EXPECT_EQ(w.Counters().RepeatsInQuestion(), 2);
    EXPECT_EQ(w.PanelText(1), LoadText(1076));
    button(buttonFor(w.Question().Semitones()))->click();
    clock.advance(frmIETest::kPauseMs);

    // Telling: both notes shown and marked, the name in lblAnswer, no answer taken meanwhile.
    const QString name = w.Question().Name();
    button("cmdTell")->click();
    EXPECT_EQ(w.Counters().Questions(), 1) << "a told question counts when the next one starts";
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_EQ(w.AnswerText(), name);
    EXPECT_FALSE(pauseButtonsEnabled());
    EXPECT_TRUE(keyDown(first()));
    EXPECT_TRUE(keyDown(second()));
    EXPECT_EQ(player->NotifySeqEnd(), &w);
    button(buttonFor(w.Question().Semitones()))->click();
    EXPECT_EQ(w.Counters().Hits(), 1);
    finishPlayback();
    // At the end of the told playback the name is cleared and the marked keys are released.
    EXPECT_TRUE(w.AnswerText().isEmpty());
    EXPECT_FALSE(keyDown(first()));
    clock.advance(frmIETest::kPauseMs);
    // Two questions, of which only the first answered one is a hit; the told one adds a question
    // but no hit.
    expectCounters(2, 1, 0, "told");
    EXPECT_EQ(w.Counters().Repeats(), 2);

    closeWindow();
    ASSERT_EQ(host.scores.size(), 1u);
    const auto& score = host.scores[0];
    EXPECT_EQ(score->TestType(), 4);
    EXPECT_EQ(score->Notes(), 2);
    EXPECT_EQ(score->Hits(), 1);
    EXPECT_EQ(score->Errors(), 0);
    EXPECT_EQ(score->Repeat(), 2);
    // The score's level must match the one built from the default harmonic options: level 1, ids
    // 12 and 22, and tempo 6000.
    const QString level = CLevelBuilder::Build(
        {4, QVariant::fromValue(qint16(1)), QVariantList{12, 22}, 0, 1, 6000, true, false});
    EXPECT_FALSE(level.isEmpty());
    EXPECT_EQ(score->Level(), level);
}

TEST_F(IETest, ClosingBeforeTheNextQuestionCountsOnlyAFinishedQuestion)
{
    const struct {
        const char* what;
        std::function<void()> answer;
        qint32 questions, hits;
    } cases[] = {
        {"right, in the pause",
         [this] { button(buttonFor(window->Question().Semitones()))->click(); }, 1, 1},
        {"told, while it plays", [this] { button("cmdTell")->click(); }, 1, 0},
        {"wrong, while the error sound plays",
         [this] { button(wrongButtonFor(window->Question().Semitones()))->click(); }, 0, 0},
    };
    for (const auto& c : cases) {
        // Scores are cleared for each case, because each case closes its own window.
        host.scores.clear();
        start(4);
        c.answer();
        EXPECT_FALSE(button("cmdClose")->isEnabled() && c.questions > 0) << c.what;
        // The frame's close box, which cmdClose being disabled does not hold back.
        window->close();
        ASSERT_EQ(host.scores.size(), c.questions > 0 ? 1u : 0u) << c.what;
        if (c.questions > 0) {
            EXPECT_EQ(host.scores[0]->Notes(), c.questions) << c.what;
            EXPECT_EQ(host.scores[0]->Hits(), c.hits) << c.what;
        }
        // Destroys the closed window and ends any sound still playing, so the next case starts
        // fresh.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        finishPlayback();
    }
}

TEST_F(IETest, ScoreDescribesTheMelodicOptions)
{
    frmIETest& w = start(3, [](frmIEOptions& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(12);
        o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(120);
        o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(false);
        o.setClave(2);
    });
    // With the first note hidden, the clock is moved on to the second note before the answer
    // button is clicked.
    clock.advance(options->Tempo());
    button(buttonFor(w.Question().Semitones()))->click();
    clock.advance(frmIETest::kPauseMs);
    closeWindow();
    ASSERT_EQ(host.scores.size(), 1u);
    const QString level = CLevelBuilder::Build({3, QVariant::fromValue(qint16(2)),
                                                QVariantList{2, 3, 5, 6, 9, 10, 12, 16, 15, 19, 18},
                                                0, 0, 500, false, false});
    EXPECT_EQ(host.scores[0]->Level(), level);
    EXPECT_EQ(host.scores[0]->Repeat(), 0);
}

TEST_F(IETest, ATimedExerciseCountsTheLateAnswerAndEndsBeforeTheNextQuestion)
{
    frmIETest& w = start(4, [](frmIEOptions& o) {
        o.setTimed(true);
        o.setDurationSeconds(60);
    });
    // Past the 60 s limit the window still stays open; the end only comes after the current
    // question is answered.
    clock.advance(89000);
    EXPECT_FALSE(w.Closed());
    QString shown, title;
    ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
        shown = box->text();
        title = box->windowTitle();
        box->accept();
    });
    button(buttonFor(w.Question().Semitones()))->click();
    EXPECT_TRUE(shown.isEmpty()) << "the pause comes first";
    clock.advance(frmIETest::kPauseMs);
    EXPECT_EQ(shown, QStringLiteral("End of timed exercise."));
    EXPECT_EQ(title, AppTitle());
    EXPECT_TRUE(w.TimeUpFlag());
    EXPECT_TRUE(w.Closed());
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0]->Notes(), 1);
    EXPECT_EQ(host.scores[0]->Hits(), 1);
    // The one-second first pause, the 89 s advanced here and the one-second pause after the answer
    // add up to 91 s.
    EXPECT_EQ(host.scores[0]->TestDuration(), 91);
    EXPECT_EQ(host.ended, 1);
}

TEST_F(IETest, MIDIKeysPlayedWhileTheTimedEndIsAnnouncedAreNotTaken)
{
    useMIDIKeyboard();
    frmIETest& w = start(4, [](frmIEOptions& o) {
        o.setTimed(true);
        o.setDurationSeconds(60);
    });
    clock.advance(60000);
    button(buttonFor(w.Question().Semitones()))->click();
    int boxes = 0;
    ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
        ++boxes;
        // A second box would open inside this one: it needs a driver of its own.
        ModalDriver<QMessageBox> inner([&](QMessageBox* again) {
            ++boxes;
            again->accept();
        });
        // The user plays the answered question's notes while reading the message.
        midiKeys.platform->playNoteOn(first());
        midiKeys.platform->playNoteOn(second());
        // Covers both a MIDI poll and a pause while the box is open, so either one could react to
        // the keys.
        clock.advance(frmIETest::kMIDIPollMs + frmIETest::kPauseMs);
        box->accept();
    });
    clock.advance(frmIETest::kPauseMs);
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(boxes, 1);
    ASSERT_EQ(host.scores.size(), 1u);
    // The keys played during the box are not taken, so the score still holds only the answered
    // question.
    EXPECT_EQ(host.scores[0]->Notes(), 1);
    EXPECT_EQ(host.scores[0]->Hits(), 1);
}

TEST_F(IETest, MIDIKeysArePolledTwoAtATimeAndOneWrongKeyMakesTheAnswerWrong)
{
    enum Key { First, Second, Stranger };
    const struct {
        const char* what;
        QList<QList<Key>> polls;
        bool right, wrong;
    } cases[] = {
        {"right then wrong", {{First, Stranger}}, false, true},
        {"both", {{Second, First}}, true, false},
        {"one per poll", {{First}, {Second}}, true, false},
        {"a third key waits", {{First, Second, Stranger}}, true, false},
        {"wrong alone", {{Stranger}}, false, true},
    };
    useMIDIKeyboard();
    for (const auto& c : cases) {
        frmIETest& w = start(3);
        EXPECT_TRUE(w.PollingMIDI());
        // The stranger is one semitone above the first note unless that is the second note; with
        // 60 and 61 it becomes 62.
        const int keys[] = {first(), second(), first() + 1 == second() ? first() + 2 : first() + 1};
        for (const auto& poll : c.polls) {
            for (Key k : poll)
                midiKeys.platform->playNoteOn(keys[k]);
            // Each advance is one poll, which reads at most two keys. In the case with three keys
            // the stranger is left waiting, so the answer is still right.
            clock.advance(frmIETest::kMIDIPollMs);
        }
        EXPECT_EQ(w.Counters().Hits(), c.right ? 1 : 0) << c.what;
        if (c.wrong) {
            expectWrongAnswer(c.what);
        }
        if (c.right) {
            EXPECT_TRUE(keyHeld(first()) && keyHeld(second())) << c.what;
        }
        closeWindow();
        // Ends the error sound of the wrong cases so it does not run into the next window.
        finishPlayback();
    }
}

TEST_F(IETest, MIDIKeysPlayedInThePauseOrWithoutMIDIAnswersAreDropped)
{
    for (bool midiAnswer : {true, false}) {
        useMIDIKeyboard(midiAnswer);
        frmIETest& w = start(4, nullptr, false);
        EXPECT_EQ(w.PollingMIDI(), midiAnswer);
        // A key played during the first pause is dropped rather than read by the first poll.
        midiKeys.platform->playNoteOn(60);
        clock.advance(frmIETest::kPauseMs);
        midiKeys.platform->playNoteOn(first());
        midiKeys.platform->playNoteOn(second());
        if (midiAnswer)
            clock.advance(frmIETest::kMIDIPollMs);
        else
            clock.advance(5 * frmIETest::kMIDIPollMs);
        EXPECT_EQ(w.Counters().Hits(), midiAnswer ? 1 : 0) << midiAnswer;
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), 0) << "the key of the pause is gone";
        closeWindow();
        // Unplugged so the next iteration's useMIDIKeyboard starts from a fresh device.
        midiKeys.Unplug();
    }
}

TEST_F(IETest, DirectionBothAlternatesAndTheGeneratorKeepsTheClefsRegister)
{
    frmIETest& w = start(3, [](frmIEOptions& o) {
        o.findChild<QRadioButton*>(QStringLiteral("optBoth"))->click();
        o.setClave(2); // bass: 36..62, low keyboard
    });
    EXPECT_EQ(keyboard->MinMIDIVal(), 36);
    for (int question = 1; question <= 4; ++question) {
        // Both starts with an ascending question (1) and then alternates with descending ones
        // (-1).
        EXPECT_EQ(w.Question().Direction(), question % 2 == 1 ? 1 : -1) << question;
        const int low = std::min(first(), second()), high = std::max(first(), second());
        EXPECT_GE(low, 36) << question;
        EXPECT_LE(high, 62) << question;
        // Telling each question moves the exercise on with no answer given, which gives four
        // questions and no hits.
        button("cmdTell")->click();
        finishPlayback();
        clock.advance(frmIETest::kPauseMs);
    }
    expectCounters(4, 0, 0, "told four");
}

TEST_F(IETest, DoTestStartsEitherTypeWithTheStoredOptionsWhenEditOptsIsOff)
{
    auto profile = std::make_shared<CUserProf>();
    // With option editing off, DoTest starts the exercise without first confirming the options.
    profile->setEditOpts(false);
    RunState().SetCurrentUserProf(profile);
    for (int type : {3, 4}) {
        QPointer<frmExerciseBase> started = DoTest<frmIEOptions, frmIETest>(host, type);
        ASSERT_NE(started, nullptr);
        auto* w = qobject_cast<frmIETest*>(started.data());
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TestType(), type);
        EXPECT_EQ(w->windowTitle(), TestTypeName(type));
        clock.advance(frmIETest::kPauseMs);
        EXPECT_EQ(w->Counters().Pending(), 1);
        const int semitones = w->Question().Semitones();
        // Ids 12 and 22 of level 1 are 7 and 12 semitones, so the list ids are not semitone
        // counts.
        EXPECT_TRUE(semitones == 7 || semitones == 12) << "level 1: perfect 5th and octave";
        w->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(profile->AllExeOpts().Count() == 0) << "unconfirmed options are not stored";
        delete started.data();
    }
}

} // namespace
