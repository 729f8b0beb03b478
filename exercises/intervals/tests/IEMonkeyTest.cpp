/*
 * Drives the ear-training window with a seeded random run of user actions: button clicks, typed
 * characters, staff notes, on-screen and MIDI keys, clock jumps and language switches. After each
 * action it checks that the question and hit counters, the answer state and the saved score stay
 * consistent. IEMonkey is both the fixture that owns the player, keyboard and clock and the
 * subject whose hooks MonkeyRun calls. Open starts a window with drawn options, Actions lists
 * weighted actions, Faults and observe follow each question, Wait and ReadyFaults check the idle
 * state, and the close hooks check the final count and the window's release. run is set only
 * inside drive, so callbacks reached outside it must check for null.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/tests/IEFixture.h"
#include "exercises/protocol/testing/MonkeyRun.h"
#include "score/CScore.h"
#include "store/CUserProf.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <optional>
#include <tuple>

namespace {

// Typed characters: note letters and accidentals for the staff, and others.
constexpr char kTyped[] = "1234567FfnsSxjJyYpP0 ";

// The ear-training windows under a run, over the real player and on-screen keyboard, with the
// MIDI input of the test double when the row asks for it. Options are drawn for each window.
class IEMonkey : public IEFixture, public MonkeySubject {
protected:
    // One run: the exercise type, the MonkeyRun seed and whether the profile takes MIDI answers.
    struct Row {
        int type;
        quint32 seed;
        bool midiAnswer;
    };

    void SetUp() override
    {
        IEFixture::SetUp();
        // The callback given to the modal acceptor does nothing outside a run or without a window.
        // Otherwise it plays one of the question's notes on MIDI half of the time, then lets up to
        // 3 s pass.
        modals = std::make_unique<ModalAcceptor>([this] {
            if (!run || !window)
                return;
            if (midiAnswer && run->Chance(50))
                midiKey(questionNote());
            clock.advance(run->Between(0, 3000));
        });
    }
    void TearDown() override
    {
        IEFixture::TearDown();
        // The acceptor is dropped only after the base TearDown has deleted the windows.
        modals.reset();
    }

    void drive(const Row& row, int count)
    {
        type = row.type;
        midiAnswer = row.midiAnswer;
        useMIDIKeyboard(row.midiAnswer);
        MonkeyRun monkey(row.seed);
        // run points at a stack object, so it is cleared before drive returns. The assertion names
        // the type and seed so a failing run can be repeated.
        run = &monkey;
        monkey.Drive(*this, count);
        run = nullptr;
        ASSERT_FALSE(HasFailure()) << "type " << row.type << " seed " << row.seed;
    }
    void Open() override
    {
        // Spanish is drawn 30% of the time. The window's text must work in either language.
        lang = run->Chance(30) ? Lang::Spanish : Lang::English;
        const auto choose = [this](frmIEOptions& o) { chooseOptions(o); };
        // firstQuestion is false, so the one-second pause before the first question is left for
        // the run's own actions and clock steps.
        start(type, choose, false);
        // The window's two interface addresses are kept so GoneFaults can check, after the window
        // is deleted, that the keyboard and player no longer point at it.
        noteReceiver = static_cast<IKbdNoteReceiver*>(window.data());
        seqReceiver = static_cast<ISeqReceiver*>(window.data());
        ++opened;
        // The per-window observation state starts fresh, since counters and questions belong to
        // this window only.
        scoresBefore = host.scores.size();
        finished = false;
        observed = {};
        lastQuestion.reset();
        questionsAtChange = 0;
        run->Note(QStringLiteral("lang %1 clef %2 timed %3 reference %4 compound %5 direction %6 "
                                 "tempo %7")
                      .arg(lang)
                      .arg(options->Clave())
                      .arg(options->Timed())
                      .arg(options->Reference())
                      .arg(options->Compound())
                      .arg(options->Direction())
                      .arg(options->Tempo()));
    }
    void chooseOptions(frmIEOptions& o)
    {
        for (const char* name : {"sldLevel", "sldSpeed"}) {
            auto* slider = o.findChild<QSlider*>(QLatin1String(name));
            // Each slider gets a value within its own minimum and maximum.
            slider->setValue(run->Between(slider->minimum(), slider->maximum()));
        }
        o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(run->Chance(50));
        o.findChild<QCheckBox*>(QStringLiteral("chkCompound"))->setChecked(run->Chance(30));
        const char* directions[] = {"optAsc", "optDesc", "optBoth"};
        o.findChild<QRadioButton*>(QLatin1String(directions[run->Between(0, 2)]))->click();
        o.setClave(run->Between(1, Clefs::Count));
        // The options store keeps the last window's choice: it is drawn anew.
        o.setTimed(run->Chance(10));
        // A timed run lasts 60 s, so a one-minute clock jump in advance can end it.
        o.setDurationSeconds(60);
    }

    bool Closing() const override { return window.isNull() || window->Closed(); }
    const CExerciseCounters* Counters() const override
    {
        return window ? &window->Counters() : nullptr;
    }

    // The weights set how often each action is drawn. MIDI key actions appear only when the row
    // allows MIDI answers, and the close button only near the end of the run.
    std::vector<Action> Actions(bool nearEnd) override
    {
        std::vector<Action> actions{
            {"cmdTell", 5, [this] { click("cmdTell"); }},
            {"cmdRepeat", 5, [this] { click("cmdRepeat"); }},
            {"answer button", 12,
             [this] { click(IEAnswerButtons::kButtons[size_t(run->Between(0, 11))].name); }},
            {"right button", 7, [this] { clickRightButton(); }},
            {"type", 14, [this] { typeRandom(); }},
            {"alt key", 2,
             [this] {
                 const Qt::Key keys[] = {Qt::Key_T, Qt::Key_R, Qt::Key_E, Qt::Key_C};
                 QTest::keyClick(window, keys[run->Between(0, 3)], Qt::AltModifier);
             }},
            {"staff note", 5, [this] { staffNote(run->Between(40, 90)); }},
            {"staff right note", 5,
             [this] { staffNote(questionNote() + 12 * run->Between(-1, 1)); }},
            {"keyboard key", 5,
             [this] {
                 keyboard->PressKey(run->Between(keyboard->MinMIDIVal(), keyboard->MaxMIDIVal()));
             }},
            {"keyboard right key", 5, [this] { keyboard->PressKey(questionNote()); }},
            {"keyboard typed", 2,
             [this] {
                 // The keyboard window's own note entry: a letter key, then maybe its sign.
                 keyboard->TypeKey(QString(QLatin1Char(kTyped[run->Between(0, 11)])));
             }},
            {"clock", 20, [this] { advance(); }},
            {"language", 1,
             [this] {
                 lang = lang == Lang::English ? Lang::Spanish : Lang::English;
                 window->ChangeLang();
             }},
        };
        if (midiAnswer) {
            actions.push_back({"MIDI key", 3, [this] { midiKey(run->Between(36, 96)); }});
            actions.push_back({"MIDI right keys", 4, [this] {
                                   for (int i = run->Between(1, 2); i > 0; --i)
                                       midiKey(questionNote());
                               }});
        }
        if (nearEnd)
            actions.push_back({"cmdClose", 10, [this] { click("cmdClose"); }});
        return actions;
    }

    QStringList Faults(const CounterSnapshot&, const CounterSnapshot& now) override
    {
        // Faults collected inside the action come first, then a nested message box, then the
        // question tracking. An answer state outside the judge's range is a fault in any state of
        // the window.
        QStringList faults = std::exchange(seenFaults, {}) + nestedFaults();
        faults << observe(now);
        if (window->AnswerState() < CIEJudge::kAcceptNothing ||
            window->AnswerState() > CIEJudge::kAcceptAny)
            faults << QStringLiteral("answer state %1").arg(window->AnswerState());
        return faults;
    }
    // Follows each question from its start to its count. Within one action a hit may come
    // before the count (keys polled while the clock runs), never after it.
    QStringList observe(const CounterSnapshot& now)
    {
        QStringList faults;
        const bool counted = now.questions > observed.questions;
        const bool hit = now.hits > observed.hits;
        if (counted && !finished && !hit)
            faults << QStringLiteral("a question counted that was neither answered nor told");
        if (hit && finished && !counted)
            faults << QStringLiteral("a question answered right twice");
        const auto question = std::make_tuple(first(), second(), window->Question().ID());
        if (now.pending == 1 && lastQuestion != question) {
            if (lastQuestion && now.questions <= questionsAtChange)
                faults << QStringLiteral("a new question while the last one was not counted");
            lastQuestion = question;
            questionsAtChange = now.questions;
        }
        // For example, Tell shows the answer text, so finished turns true. The next count of
        // questions then turns it false again.
        finished = !counted && (finished || hit || !window->AnswerText().isEmpty());
        observed = now;
        return faults;
    }

    void Close() override
    {
        // Closes as a user would, with the fixture's clock and click. Faults met on the way land
        // in seenFaults for CloseFaults to report.
        CloseAsAUser(
            *run, window, [this](int ms) { clock.advance(ms); },
            [this](const char* name) { click(name); }, [this] { return Closing(); }, seenFaults);
    }

    QStringList CloseFaults(const CounterSnapshot&, const CounterSnapshot* atClose) override
    {
        QStringList faults =
            std::exchange(seenFaults, {}) + nestedFaults() + ScoreFaults(host.scores, scoresBefore);
        const size_t added = host.scores.size() - scoresBefore;
        // Without counters at the close, only the collected and score faults can be checked.
        if (!atClose)
            return faults;
        // The closing action may itself have answered (keys polled while the clock ran).
        const bool counts = finished || atClose->hits > observed.hits;
        // For example, with 4 questions observed and the last one finished, 5 are expected. In
        // that case exactly one score must be saved, and its notes and hits must equal the
        // counters.
        const qint32 expected = observed.questions + (counts ? 1 : 0);
        if (atClose->questions != expected)
            faults << QStringLiteral("%1 questions at the close, %2 expected")
                          .arg(atClose->questions)
                          .arg(expected);
        if (added != (atClose->questions > 0 ? 1u : 0u))
            faults
                << QStringLiteral("%1 scores for %2 questions").arg(added).arg(atClose->questions);
        if (added == 1 && (host.scores.back()->Notes() != atClose->questions ||
                           host.scores.back()->Hits() != atClose->hits))
            faults << QStringLiteral("score %1/%2 against counters %3/%4")
                          .arg(host.scores.back()->Hits())
                          .arg(host.scores.back()->Notes())
                          .arg(atClose->hits)
                          .arg(atClose->questions);
        return faults;
    }

    QStringList GoneFaults() override
    {
        // The receivers are compared by address only. The keyboard must be back in play mode with
        // no held notes and the player stopped. Jumping 10 s ahead then shows whether any timer
        // outlived the window.
        QStringList faults = GoneWindowFaults(window, host, opened);
        if (keyboard->NotifyNote() == noteReceiver || player->NotifySeqStep() == seqReceiver ||
            player->NotifySeqEnd() == seqReceiver)
            faults << QStringLiteral("the keyboard still points at the closed window");
        if (keyboard->KBMode() != CKeyboard::kPlay || keyboard->HoldNotes() || player->Playing())
            faults << QStringLiteral("the keyboard was not given back");
        clock.advance(10000);
        if (clock.activeTimers() != 0)
            faults << QStringLiteral("%1 timers still run").arg(clock.activeTimers());
        return faults;
    }

    QStringList nestedFaults() const
    {
        // The acceptor's nested count is nonzero when a message box opened over another.
        if (modals->nested == 0)
            return {};
        return {QStringLiteral("a message box opened over another")};
    }
    // A click as the user makes it: refused by a disabled button and during a pause.
    void click(const char* name)
    {
        if (QPushButton* b = window->findChild<QPushButton*>(QLatin1String(name)))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    void clickRightButton()
    {
        // ButtonSemitones reduces the question to 1–12: 13 becomes 1 and 24 becomes 12. The button
        // index is that value minus one, because the buttons are ordered by semitones.
        const int semitones = CIEJudge::ButtonSemitones(window->Question().Semitones());
        click(IEAnswerButtons::kButtons[size_t(semitones - 1)].name);
    }
    // One of the question's two notes.
    int questionNote() { return run->Chance(50) ? first() : second(); }
    void staffNote(int midiVal)
    {
        CNote note;
        note.setMIDIVal(midiVal);
        run->Note(QString::number(midiVal));
        // Calls the window's note handler directly, as the staff would, so the window matches the
        // note by pitch class.
        window->notNotifyNote(note);
    }
    void midiKey(int key)
    {
        run->Note(QString::number(key));
        // A note-on on the test double's MIDI input. The window sees it only when it polls the
        // input while the clock runs.
        midiKeys.platform->playNoteOn(key);
    }
    void advance()
    {
        // 5% of the time the clock jumps one minute, which can cross the 60-second timed limit;
        // otherwise it moves 0–5 s.
        const int ms = run->Chance(5) ? 60000 : run->Between(0, 5000);
        run->Note(QString::number(ms));
        clock.advance(ms);
    }
    // A character at the window or at one of its enabled controls, as if it had the focus.
    void typeRandom() { TypeAtRandom(*run, window.data(), kTyped); }
    // Twenty seconds are enough for the pause and playback to end, so ReadyFaults can expect an
    // idle window awaiting an answer.
    void Wait() override { clock.advance(20000); }
    // The question was played whole and waits for its answer.
    QStringList ReadyFaults() override
    {
        QStringList faults;
        if (window->Counters().Pending() != 1)
            faults << QStringLiteral("no question pending after a wait");
        for (const char* name : {"cmdTell", "cmdRepeat", "cmdClose"})
            if (!window->findChild<QPushButton*>(QLatin1String(name))->isEnabled())
                faults << QStringLiteral("%1 disabled after a wait").arg(QLatin1String(name));
        if (window->InputBlocked() || window->ErrorFlag() || player->Playing())
            faults << QStringLiteral("still busy after a wait");
        if (window->AnswerState() != CIEJudge::kAcceptSecond &&
            window->AnswerState() != CIEJudge::kAcceptAny)
            faults << QStringLiteral("answer state %1 after a wait").arg(window->AnswerState());
        if (keyboard->NotifyNote() != noteReceiver)
            faults << QStringLiteral("the on-screen keyboard is not heard after a wait");
        return faults;
    }
    void AnswerRight() override { clickRightButton(); }

    // Null outside drive. Every callback that can run outside a run checks it first.
    MonkeyRun* run = nullptr;
    int type = TestTypes::MelodicIntervalEarTraining;
    bool midiAnswer = false;
    std::unique_ptr<ModalAcceptor> modals;
    // Faults seen inside an action, reported after it.
    QStringList seenFaults;
    size_t scoresBefore = 0;
    int opened = 0;
    // Kept as plain addresses, only ever compared and never used to reach the deleted window.
    const void* noteReceiver = nullptr;
    const void* seqReceiver = nullptr;
    // The current question was answered right or told: the next one, or the close, counts it.
    bool finished = false;
    // The counters when the questions were last followed.
    CounterSnapshot observed;
    // The notes and ID of the question last seen pending, with the question count at that moment.
    std::optional<std::tuple<int, int, int>> lastQuestion;
    qint32 questionsAtChange = 0;
};

// The number of actions drawn for each row.
constexpr int kActions = 2000;

TEST_F(IEMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    // The rows share one fixture and one run of SetUp, so windows, scores and the MIDI rig carry
    // from row to row. The loop stops at the first row that fails.
    const Row rows[] = {
        {TestTypes::MelodicIntervalEarTraining, 1, true},
        {TestTypes::MelodicIntervalEarTraining, 7, false},
        // Reaches a MIDI key played while the timed end is announced.
        {TestTypes::HarmonicIntervalEarTraining, 1001, true},
        {TestTypes::HarmonicIntervalEarTraining, 11, false},
    };
    for (const Row& row : rows) {
        drive(row, kActions);
        if (HasFailure())
            return;
    }
}

} // namespace
