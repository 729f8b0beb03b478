/*
 * Randomised runs over a theory family's exercise window: each seed gives a MonkeyRun that opens
 * windows through the options window, draws actions, and asks this fixture for faults after
 * actions, at a close and once the window is gone. ClockedKeyboard ends playbacks on the manual
 * clock, so waits and pauses unfold as they would with a real player. Counting counts each
 * AskQuestion, and the fault checks compare that count with the window's counters. A ModalAcceptor
 * answers every message box after a random wait. Family subclasses supply the options, answer
 * actions and extra fault checks through the pure and empty virtual hooks.
 */
#pragma once

#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/MonkeyRun.h"
#include "score/CScore.h"
#include "theory/CChord.h"
#include "theory/CInterval.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <memory>
#include <vector>

// A fake keyboard window whose playbacks end on the clock as the real player's do.
template <class TKeyboard> struct ClockedKeyboard : TKeyboard {
    // Time one playback takes before it finishes on the clock; an error sound takes kErrorMs.
    static constexpr int kPlayMs = 1500;
    static constexpr int kErrorMs = 600;

    void PlayInterval(const CInterval* interval) override
    {
        TKeyboard::PlayInterval(interval);
        // The base call runs first, so runFor sees whether this playback actually started.
        runFor(kPlayMs);
    }
    void PlayChord(const CChord* chord) override
    {
        TKeyboard::PlayChord(chord);
        runFor(kPlayMs);
    }
    void PlayChordInContext(int label, int scaleType, const CChord* chord) override
    {
        TKeyboard::PlayChordInContext(label, scaleType, chord);
        runFor(kPlayMs);
    }
    void PlayError() override
    {
        TKeyboard::PlayError();
        runFor(kErrorMs);
    }
    void EndSequence() override
    {
        TKeyboard::EndSequence();
        // Stopping the timer keeps a playback that was ended from finishing later on its own.
        if (timer)
            timer->stop();
    }
    void runFor(int ms)
    {
        // When the base call left playing unset, for example with a refused device, no end is
        // scheduled.
        if (!this->playing)
            return;
        if (!timer) {
            // The timer is made on first use from the time source installed then, and kept for
            // later playbacks.
            timer = CTimeSource::current().createTimer();
            timer->setSingleShot(true);
            timer->onTimeout = [this] { this->finish(); };
        }
        // Restarting replaces any pending end, so a new playback's finish comes kMs after it
        // started, not when an earlier one would have ended.
        timer->stop();
        timer->start(ms);
    }
    std::unique_ptr<CTimer> timer;
};

// A window that counts the questions it asks, so that each can be seen counted exactly once.
template <class TWindow> class Counting : public TWindow {
public:
    using TWindow::TWindow;
    int asked = 0;

protected:
    void AskQuestion() override
    {
        // Counted before the window's own AskQuestion runs, so a question the window counts inside
        // that call is already included.
        ++asked;
        TWindow::AskQuestion();
    }
};

// Typed characters: letters and numbers, accidentals, qualities in both languages, others.
inline constexpr char kTheoryTyped[] = "12345678FfnsSmMjJyYpPaAdDx0 ";

// A theory family's windows under a run: windows over the fakes with options drawn by the run;
// the family adds its answer controls.
template <class TOptions, class TExercise, class TKeyboard = FakeKeyboard>
class TheoryMonkey : public ExerciseWindowTest<TOptions, Counting<TExercise>, TKeyboard>,
                     public MonkeySubject {
protected:
    using Base = ExerciseWindowTest<TOptions, Counting<TExercise>, TKeyboard>;
    using Base::clock;
    using Base::host;
    using Base::options;
    using Base::window;

    void SetUp() override
    {
        Base::SetUp();
        // The host is set after the base's SetUp, so windows opened later get the clocked keyboard
        // instead of the base's keyboard.
        host.keyboard = &clocked;
        // Each message box is answered after the clock moves 0 to 3000 ms, but only while a run is
        // driving.
        modals = std::make_unique<ModalAcceptor>([this] {
            if (run)
                clock.advance(run->Between(0, 3000));
        });
    }
    void TearDown() override
    {
        Base::TearDown();
        modals.reset();
        clocked.timer.reset();
    }

    // One run per seed of count actions.
    void drive(const std::vector<quint32>& seeds, int count)
    {
        for (const quint32 seed : seeds) {
            MonkeyRun monkey(seed);
            // run points at the stack MonkeyRun only during Drive, and is reset before the next
            // seed.
            run = &monkey;
            monkey.Drive(*this, count);
            run = nullptr;
            // Stops at the first failing seed and names it, so that the run can be repeated.
            ASSERT_FALSE(this->HasFailure()) << "seed " << seed;
        }
    }

    // What a new options window needs before the run draws its level (a test type).
    virtual void prepareOptions(TOptions& o) { (void)o; }
    // The family's options, answer and controls.
    virtual void chooseOptions(TOptions& o) = 0;
    virtual std::vector<Action> familyActions() = 0;
    virtual QStringList familyFaults() { return {}; }
    // The family's answer controls that must be ready after a wait.
    virtual QStringList familyReadyFaults() { return {}; }
    // The characters a random key press is drawn from: the family's answer keys and others.
    virtual const char* typedCharacters() const { return kTheoryTyped; }

    void Open() override
    {
        // 30 percent of windows open in Spanish and 5 percent with a keyboard that refuses to
        // play.
        this->setLanguage(run->Chance(30) ? Lang::Spanish : Lang::English);
        clocked.refuse = run->Chance(5);
        TOptions& o = this->openOptions();
        prepareOptions(o);
        auto* level = o.template findChild<QSlider*>(QStringLiteral("sldLevel"));
        // Any level the slider allows, from its minimum to its maximum inclusive.
        level->setValue(run->Between(level->minimum(), level->maximum()));
        o.setClave(run->Between(1, Clefs::Count));
        chooseOptions(o);
        // The options store keeps the last window's choice: each is drawn anew.
        o.setTimed(run->Chance(15));
        o.setDurationSeconds(60);
        o.setPlay(run->Chance(50));
        // The window is built only after OK, so it reads the confirmed options.
        o.template findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        window = new Counting<TExercise>(host, &clocked, options);
        // The receivers are kept as the interface addresses the keyboard stores, which with
        // several bases may differ from the window's own address; GoneFaults compares them after
        // the window is deleted.
        noteReceiver = static_cast<IKbdNoteReceiver*>(window.data());
        seqReceiver = static_cast<ISeqReceiver*>(window.data());
        ++opened;
        // Scores taken by earlier windows are not counted against this one.
        scoresBefore = host.scores.size();
        window->Load();
        window->show();
        // The drawn settings are written to the run's notes, so a failing seed shows what the
        // window was opened with.
        run->Note(QStringLiteral("lang %1 clef %2 timed %3 play %4")
                      .arg(this->language)
                      .arg(options->Clave())
                      .arg(options->Timed())
                      .arg(options->Play()));
    }
    bool Closing() const override { return window.isNull() || window->Closed(); }
    const CExerciseCounters* Counters() const override
    {
        return window ? &window->Counters() : nullptr;
    }

    std::vector<Action> Actions(bool nearEnd) override
    {
        // The family's own actions come first and the common ones are appended.
        std::vector<Action> actions = familyActions();
        const std::vector<Action> common{
            {"cmdTell", 6, [this] { click("cmdTell"); }},
            {"chkPlay", 3,
             [this] {
                 QTest::mouseClick(window->template findChild<QCheckBox*>(), Qt::LeftButton);
             }},
            {"type", 18, [this] { typeRandom(); }},
            {"alt key", 2,
             [this] {
                 // One of five Alt shortcuts, drawn with equal chance.
                 const Qt::Key keys[] = {Qt::Key_T, Qt::Key_P, Qt::Key_D, Qt::Key_E, Qt::Key_C};
                 QTest::keyClick(window, keys[run->Between(0, 4)], Qt::AltModifier);
             }},
            {"keyboard key", 3,
             [this] {
                 CNote note;
                 // A note between MIDI 36 and 96 reaches the window only through whatever receiver
                 // the keyboard currently holds.
                 note.setMIDIVal(run->Between(36, 96));
                 if (clocked.noteReceiver)
                     clocked.noteReceiver->kbNotifyNote(note);
             }},
            {"clock", 20, [this] { advance(); }},
            {"language", 1,
             [this] {
                 // The language flips and the window is told to change its captions.
                 this->setLanguage(this->language == Lang::English ? Lang::Spanish : Lang::English);
                 window->ChangeLang();
             }},
            // A keyboard window whose device fails plays nothing, and recovers.
            {"device", 1, [this] { clocked.refuse = !clocked.refuse; }},
        };
        actions.insert(actions.end(), common.begin(), common.end());
        // cmdClose is offered only near the end of a run, so that most actions hit an open window.
        if (nearEnd)
            actions.push_back({"cmdClose", 10, [this] { click("cmdClose"); }});
        return actions;
    }

    QStringList Faults(const CounterSnapshot&, const CounterSnapshot& now) override
    {
        // Faults seen inside the action are taken and cleared, so each is reported once.
        QStringList faults = std::exchange(seenFaults, {}) + nestedFaults();
        // Every asked question is either counted or pending: 4 asks with 3 counted and 1 pending
        // is right, while 4 asks with 3 counted and none pending is a fault.
        if (now.questions + now.pending != window->asked)
            faults << QStringLiteral("%1 questions asked, %2 counted or pending")
                          .arg(window->asked)
                          .arg(now.questions + now.pending);
        if (now.hits > now.questions)
            faults << QStringLiteral("a hit before its question was counted");
        return faults + familyFaults();
    }

    void Close() override
    {
        CloseAsAUser(
            *run, window, [this](int ms) { clock.advance(ms); },
            [this](const char* name) { click(name); }, [this] { return Closing(); }, seenFaults);
    }

    QStringList CloseFaults(const CounterSnapshot&, const CounterSnapshot* atClose) override
    {
        // ScoreFaults looks only at the scores added since this window opened.
        QStringList faults =
            std::exchange(seenFaults, {}) + nestedFaults() + ScoreFaults(host.scores, scoresBefore);
        const size_t added = host.scores.size() - scoresBefore;
        if (atClose) {
            // A close hands over exactly one score when at least one question was counted, and
            // none otherwise.
            if (added != (atClose->questions > 0 ? 1u : 0u))
                faults << QStringLiteral("%1 scores for %2 questions")
                              .arg(added)
                              .arg(atClose->questions);
            // The score's notes and hits must equal the counters at the close.
            if (added == 1 && (host.scores.back()->Notes() != atClose->questions ||
                               host.scores.back()->Hits() != atClose->hits))
                faults << QStringLiteral("score %1/%2 against counters %3/%4")
                              .arg(host.scores.back()->Hits())
                              .arg(host.scores.back()->Notes())
                              .arg(atClose->hits)
                              .arg(atClose->questions);
            if (window && atClose->questions + atClose->pending != window->asked)
                faults << QStringLiteral("asked %1 at the close").arg(window->asked);
        }
        return faults;
    }

    QStringList GoneFaults() override
    {
        QStringList faults = GoneWindowFaults(window, host, opened);
        // After the close, none of the keyboard's receivers may still be this window's addresses.
        if (clocked.noteReceiver == noteReceiver || clocked.stepReceiver == seqReceiver ||
            clocked.endReceiver == seqReceiver)
            faults << QStringLiteral("the keyboard still points at the closed window");
        if (clocked.mode != IExerciseKeyboard::kModePlay || clocked.hold)
            faults << QStringLiteral("the keyboard was not given back");
        // Ten seconds on the clock let every due timer fire; any timer still active afterwards
        // would outlive the window.
        clock.advance(10000);
        if (clock.activeTimers() != 0)
            faults << QStringLiteral("%1 timers still run").arg(clock.activeTimers());
        return faults;
    }

    QStringList nestedFaults() const
    {
        if (modals->nested == 0)
            return {};
        return {QStringLiteral("a message box opened over another")};
    }
    QPushButton* button(const char* name) const { return this->Base::button(name); }
    // A click as the user makes it: refused by a disabled button and during a pause.
    void click(const char* name)
    {
        // A missing button is skipped; a mouse click goes through Qt, so a disabled button ignores
        // it.
        if (QPushButton* b = button(name))
            QTest::mouseClick(b, Qt::LeftButton);
    }
    void advance()
    {
        // 5 percent of waits jump a whole minute, to reach the end of a timed exercise; the rest
        // wait 0 to 5000 ms.
        const int ms = run->Chance(5) ? 60000 : run->Between(0, 5000);
        run->Note(QString::number(ms));
        clock.advance(ms);
    }
    // A character at the window or at one of its enabled controls, as if it had the focus.
    void typeRandom() { TypeAtRandom(*run, window.data(), typedCharacters()); }
    // Twenty seconds is more than any playback or pause here, after which ReadyFaults expects the
    // window to be idle again.
    void Wait() override { clock.advance(20000); }
    QStringList ReadyFaults() override
    {
        QStringList faults = familyReadyFaults();
        // After a wait exactly one question must be pending.
        if (window->Counters().Pending() != 1)
            faults << QStringLiteral("no question pending after a wait");
        if (!button("cmdTell")->isEnabled() || !button("cmdClose")->isEnabled())
            faults << QStringLiteral("cmdTell or cmdClose disabled after a wait");
        if (window->InputBlocked())
            faults << QStringLiteral("input still blocked after a wait");
        return faults;
    }

    MonkeyRun* run = nullptr;
    ClockedKeyboard<TKeyboard> clocked;
    std::unique_ptr<ModalAcceptor> modals;
    // Faults seen inside an action, reported after it.
    QStringList seenFaults;
    size_t scoresBefore = 0;
    int opened = 0;
    const void* noteReceiver = nullptr;
    const void* seqReceiver = nullptr;
};
