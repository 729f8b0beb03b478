#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCITest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "exercises/protocol/testing/MonkeyRun.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

// The fake keyboard window whose playbacks end on the clock, as the real player's do.
struct ClockedChordKeyboard : ChordKeyboard {
    void PlayChord(const CChord* chord) override
    {
        ChordKeyboard::PlayChord(chord);
        endAfter(2000);
    }
    void PlayError() override
    {
        FakeKeyboard::PlayError();
        endAfter(600);
    }
    void EndSequence() override
    {
        FakeKeyboard::EndSequence();
        if (timer)
            timer->stop();
    }
    void endAfter(int ms)
    {
        if (!playing)
            return;
        if (!timer) {
            timer = CTimeSource::current().createTimer();
            timer->setSingleShot(true);
            timer->onTimeout = [this] { finish(); };
        }
        timer->stop();
        timer->start(ms);
    }
    std::unique_ptr<CTimer> timer;
};

// A window that counts the questions it asks, so that each can be seen counted once.
template <class TWindow> class Asking : public TWindow {
public:
    using TWindow::TWindow;
    int asked = 0;

protected:
    void AskQuestion() override
    {
        ++asked;
        TWindow::AskQuestion();
    }
};

constexpr char kTyped[] = "1234567FfnsSrR!@#$x ";

// Chord construction or identification under a run, over every family of its kind.
template <class TExercise>
class ChordMonkey : public ChordWindowTest<Asking<TExercise>>, public MonkeySubject {
protected:
    using Base = ChordWindowTest<Asking<TExercise>>;
    using Base::clock;
    using Base::exercise;
    using Base::host;

    void SetUp() override
    {
        Base::SetUp();
        host.keyboard = &clocked;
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
    void drive(int firstType, const std::vector<quint32>& seeds, int count)
    {
        m_firstType = firstType;
        for (const quint32 seed : seeds) {
            MonkeyRun monkey(seed);
            run = &monkey;
            monkey.Drive(*this, count);
            run = nullptr;
            ASSERT_FALSE(this->HasFailure()) << "seed " << seed;
        }
    }
    virtual std::vector<Action> familyActions() = 0;

    void Open() override
    {
        this->language = run->Chance(30) ? Lang::Spanish : Lang::English;
        clocked.refuse = run->Chance(5);
        const int type = m_firstType + run->Between(0, 4);
        delete exercise.data();
        exercise = nullptr;
        auto* o = new frmCCOptions;
        this->options = o;
        o->setOptionsStore(&this->store);
        o->Load();
        o->setTestType(type);
        auto* level = o->findChild<QSlider*>(QStringLiteral("sldLevel"));
        level->setValue(run->Between(level->minimum(), level->maximum()));
        o->setClave(run->Between(1, Clefs::Count));
        o->setTimed(run->Chance(15));
        o->setDurationSeconds(60);
        o->setPlay(run->Chance(50));
        o->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        exercise = new Asking<TExercise>(host, &clocked, o);
        seqReceiver = static_cast<ISeqReceiver*>(exercise.data());
        ++opened;
        scoresBefore = host.scores.size();
        exercise->Load();
        exercise->show();
        run->Note(QStringLiteral("type %1 level %2 clef %3 play %4")
                      .arg(type)
                      .arg(o->Level())
                      .arg(o->Clave())
                      .arg(o->Play()));
    }
    bool Closing() const override { return exercise.isNull() || exercise->Closed(); }
    const CExerciseCounters* Counters() const override
    {
        return exercise ? &exercise->Counters() : nullptr;
    }
    std::vector<Action> Actions(bool nearEnd) override
    {
        std::vector<Action> actions = familyActions();
        actions.push_back({"cmdTell", 5, [this] { click("cmdTell"); }});
        actions.push_back({"chkPlay", 2, [this] {
                               QTest::mouseClick(exercise->template findChild<QCheckBox*>(),
                                                 Qt::LeftButton);
                           }});
        actions.push_back({"type", 12, [this] { TypeAtRandom(*run, exercise.data(), kTyped); }});
        actions.push_back({"clock", 20, [this] {
                               const int ms = run->Chance(5) ? 60000 : run->Between(0, 5000);
                               run->Note(QString::number(ms));
                               clock.advance(ms);
                           }});
        actions.push_back({"language", 1, [this] {
                               this->language =
                                   this->language == Lang::English ? Lang::Spanish : Lang::English;
                               exercise->ChangeLang();
                           }});
        actions.push_back({"device", 1, [this] { clocked.refuse = !clocked.refuse; }});
        if (nearEnd)
            actions.push_back({"cmdClose", 10, [this] { click("cmdClose"); }});
        return actions;
    }
    QStringList Faults(const CounterSnapshot&, const CounterSnapshot& now) override
    {
        QStringList faults = std::exchange(seenFaults, {});
        if (modals->nested != 0)
            faults << QStringLiteral("a message box opened over another");
        if (now.questions + now.pending != exercise->asked)
            faults << QStringLiteral("%1 asked, %2 counted or pending")
                          .arg(exercise->asked)
                          .arg(now.questions + now.pending);
        const CChord& q = exercise->Question();
        if (!exercise->StartedOptions().Chords().contains(q.ID()))
            faults << QStringLiteral("chord %1 not allowed").arg(q.ID());
        return faults;
    }
    void Close() override
    {
        CloseAsAUser(
            *run, exercise, [this](int ms) { clock.advance(ms); },
            [this](const char* name) { click(name); }, [this] { return Closing(); }, seenFaults);
    }
    QStringList CloseFaults(const CounterSnapshot&, const CounterSnapshot* atClose) override
    {
        QStringList faults = std::exchange(seenFaults, {}) + ScoreFaults(host.scores, scoresBefore);
        const size_t added = host.scores.size() - scoresBefore;
        if (atClose && added != (atClose->questions > 0 ? 1u : 0u))
            faults << QStringLiteral("%1 scores for %2 questions").arg(added).arg(atClose->questions);
        if (atClose && added == 1 && host.scores.back()->Notes() != atClose->questions)
            faults << QStringLiteral("the score's questions differ from the counters");
        return faults;
    }
    QStringList GoneFaults() override
    {
        QStringList faults = GoneWindowFaults(exercise, host, opened);
        if (clocked.endReceiver == seqReceiver)
            faults << QStringLiteral("the keyboard still points at the closed window");
        clock.advance(10000);
        if (clock.activeTimers() != 0)
            faults << QStringLiteral("%1 timers still run").arg(clock.activeTimers());
        return faults;
    }
    void Wait() override { clock.advance(20000); }
    QStringList ReadyFaults() override
    {
        QStringList faults;
        if (exercise->Counters().Pending() != 1)
            faults << QStringLiteral("no question pending after a wait");
        if (!this->button("cmdTell")->isEnabled() || exercise->InputBlocked())
            faults << QStringLiteral("not ready after a wait");
        return faults;
    }
    void click(const char* name)
    {
        if (QPushButton* b = this->button(name))
            QTest::mouseClick(b, Qt::LeftButton);
    }

    MonkeyRun* run = nullptr;
    ClockedChordKeyboard clocked;
    std::unique_ptr<ModalAcceptor> modals;
    QStringList seenFaults;
    size_t scoresBefore = 0;
    int opened = 0;
    const void* seqReceiver = nullptr;
    int m_firstType = TestTypes::TriadConstruction;
};

const std::vector<quint32> kSeeds{3, 2026};
constexpr int kActions = 1500;

class CCMonkey : public ChordMonkey<frmCCTest> {
protected:
    void enter(CNote note)
    {
        run->Note(QStringLiteral("%1/%2/%3").arg(note.Note()).arg(note.Accidental()).arg(note.Octave()));
        exercise->notNotifyNote(note);
    }
    // The missing notes placed in their octaves; the last completes the chord.
    void AnswerRight() override
    {
        const CChord chord = exercise->Question();
        for (int position = 2; position <= chord.Notes(); ++position)
            if (!exercise->Construction().Known(position))
                enter(*chord.Note(position));
    }
    std::vector<Action> familyActions() override
    {
        return {
            {"right note", 10,
             [this] {
                 const CChord& chord = exercise->Question();
                 enter(*chord.Note(run->Between(1, chord.Notes())));
             }},
            {"whole chord", 4, [this] { AnswerRight(); }},
            {"random note", 6,
             [this] {
                 CNote note;
                 note.Value(run->Between(0, 6), run->Between(-2, 2), run->Between(3, 7));
                 enter(note);
             }},
            {"staff double click", 3,
             [this] {
                 CStaffView* staff = exercise->Staff();
                 const QPoint at(run->Between(0, staff->width() - 1),
                                 run->Between(0, staff->height() - 1));
                 QTest::mouseDClick(staff, Qt::LeftButton, {}, at);
                 QTest::mouseRelease(staff, Qt::LeftButton, {}, at);
             }},
        };
    }
};

TEST_F(CCMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(TestTypes::TriadConstruction, kSeeds, kActions);
}

class CIMonkey : public ChordMonkey<frmCITest> {
protected:
    void AnswerRight() override
    {
        exercise->SelectAnswer(exercise->Question().ID());
        exercise->ChooseInversion(exercise->Question().Inversion());
        click("cmdDone");
    }
    QWidget* answers() const
    {
        return exercise->AnswerTree()->isVisibleTo(exercise)
                   ? static_cast<QWidget*>(exercise->AnswerTree())
                   : exercise->AnswerList();
    }
    std::vector<Action> familyActions() override
    {
        return {
            {"cmdDone", 10, [this] { click("cmdDone"); }},
            {"right answer", 8, [this] { AnswerRight(); }},
            {"pick a chord", 8,
             [this] {
                 const QList<qint32> chords = exercise->StartedOptions().Chords();
                 exercise->SelectAnswer(chords[run->Between(0, int(chords.size()) - 1)]);
             }},
            {"inversion", 8,
             [this] {
                 auto* o = exercise->template findChild<QRadioButton*>(
                     QStringLiteral("optInv_%1").arg(run->Between(0, 4)));
                 QTest::mouseClick(o, Qt::LeftButton);
                 if (run->Chance(30))
                     QTest::mouseDClick(o, Qt::LeftButton);
             }},
            {"double click answers", 3,
             [this] {
                 QWidget* view = answers();
                 QWidget* port = view->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
                 const QPoint at(20, run->Between(2, 80));
                 QTest::mouseDClick(port ? port : view, Qt::LeftButton, {}, at);
             }},
        };
    }
};

TEST_F(CIMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(TestTypes::TriadIdentification, kSeeds, kActions);
}

} // namespace
