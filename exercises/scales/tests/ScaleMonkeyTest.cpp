/*
 * Drives each key-signature and scale exercise with a seeded, random stream of user actions and
 * checks its counters after every step. RandomUse::drive runs three seeds. For each seed it starts
 * the window with a random level, clef and start flag, then joins the test's own actions with four
 * common ones: ending playback, passing time, the tell button and a typed key. On each step it
 * calls one action, chosen uniformly, and compares counter snapshots taken before and after it
 * through CounterFaults. After the window closes, the host's score list may grow by at most one; a
 * new score must hold at least as many notes as questions were asked, and no more hits than notes.
 */
#include "exercises/keysignatures/frmKSCTest.h"
#include "exercises/keysignatures/frmKSITest.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/MonkeyRun.h"
#include "exercises/scales/frmSCTest.h"
#include "exercises/scales/frmSEOptions.h"
#include "exercises/scales/frmSETest.h"
#include "exercises/scales/frmSITest.h"
#include "exercises/scales/frmSOptions.h"
#include "score/CScore.h"

#include <QCheckBox>
#include <QSlider>
#include <QTest>

#include <random>

namespace {

// A seeded stream of random user actions over one window: its buttons, typed keys, notes on
// the staff, the end of what plays and the passing of time. After every action the counters
// keep the protocol's rules; at the close the score holds what was counted.
template <class TOptions, class TExercise>
class RandomUse : public ExerciseWindowTest<TOptions, TExercise> {
protected:
    using Base = ExerciseWindowTest<TOptions, TExercise>;
    using Action = std::function<void()>;

    // Both ends are included. Drawing from the fixture's rng means that one seed always replays
    // the same run.
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

    // Runs steps actions of the window's own and the common ones, checking each.
    void drive(int type, const std::vector<Action>& own, int steps)
    {
        // Set before start is called, so the window is started as this catalogue type.
        this->testType = type;
        ModalAcceptor boxes;
        int counted = 0;
        // Reseeding at the top of each run keeps each seed's run free of the draws made by earlier
        // runs.
        for (const quint32 seed : {1u, 2u, 3u}) {
            rng.seed(seed);
            // The start flag is drawn first, as the argument to start. The level, chosen inside
            // the slider's own range, and the clef, from 1 to 7, are drawn when start calls this
            // lambda.
            TExercise& w = this->start([this](TOptions& o) {
                auto* level = o.template findChild<QSlider*>(QStringLiteral("sldLevel"));
                level->setValue(between(level->minimum(), level->maximum()));
                o.setClave(between(1, 7));
            }, between(0, 1) == 1);
            std::vector<Action> actions = own;
            // Only what plays comes to an end.
            actions.push_back([this] {
                if (this->keyboard.playing)
                    this->keyboard.finish();
            });
            actions.push_back([this] { this->clock.advance(between(0, 3000)); });
            actions.push_back([this] { this->button("cmdTell")->click(); });
            actions.push_back([this] {
                static const char keys[] = "1234567sSfFnb\b";
                // The literal holds 14 characters plus the terminating null, so sizeof is 15 and
                // the top index of 13 reaches '\b' but never the null.
                QTest::keyClick(this->window, keys[between(0, int(sizeof keys) - 2)]);
            });
            // Stops the run as soon as any failure has been recorded.
            for (int i = 0; i < steps && !this->HasFailure(); ++i) {
                const CounterSnapshot before = CounterSnapshot::Of(w.Counters());
                // All entries are equally likely, so with three own actions each of the seven has
                // a one in seven chance.
                actions[between(0, int(actions.size()) - 1)]();
                const CounterSnapshot now = CounterSnapshot::Of(w.Counters());
                // On the first fault, ASSERT leaves drive; the seed and step in the message are
                // enough to replay the run.
                ASSERT_EQ(CounterFaults(before, now), QStringList())
                    << "seed " << seed << " step " << i << " " << now.Text().toStdString();
            }
            const CounterSnapshot last = CounterSnapshot::Of(w.Counters());
            counted += last.questions;
            const size_t scores = this->host.scores.size();
            w.CloseExercise();
            // Runs the deferred deletions posted by the close, so the closed window is gone before
            // the next seed starts a new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // A run that asked nothing and has nothing pending has no score to check.
            if (last.questions == 0 && last.pending == 0)
                continue;
            ASSERT_LE(this->host.scores.size(), scores + 1);
            if (this->host.scores.size() == scores + 1) {
                const auto& score = this->host.scores.back();
                EXPECT_GE(score->Notes(), last.questions) << "seed " << seed;
                EXPECT_LE(score->Hits(), score->Notes()) << "seed " << seed;
            }
        }
        // The questions are summed over all three seeds, so this checks that the random runs
        // really reached questions.
        EXPECT_GT(counted, 10) << "the runs went through questions";
    }

    std::mt19937 rng;
};

using KSCRandom = RandomUse<frmKSOptions, frmKSCTest>;
using KSIRandom = RandomUse<frmKSOptions, frmKSITest>;
using SCRandom = RandomUse<frmSOptions, frmSCTest>;
using SIRandom = RandomUse<frmSOptions, frmSITest>;
using SERandom = RandomUse<frmSEOptions, frmSETest>;

// The number of actions in each seed's run.
constexpr int kSteps = 400;

TEST_F(KSCRandom, KeepsItsCounters)
{
    drive(5,
          {[this] { button("cmdDone")->click(); },
           [this] { window->DeleteLast(); },
           [this] {
               // Writes one note for every letter the judge lists, with the judge's kind as the
               // accidental and an octave from 3 to 6.
               for (const int letter : window->Judge().Letters()) {
                   CNote note;
                   note.Value(letter, window->Judge().Kind(), between(3, 6));
                   window->notNotifyNote(note);
               }
           }},
          kSteps);
}

TEST_F(KSIRandom, KeepsItsCounters)
{
    drive(6,
          {[this] { button("cmdDone")->click(); },
           [this] { window->SelectKey(between(0, 1) == 1, between(0, 20)); },
           [this] {
               // Selecting the expected major and minor gives a right answer, while the other
               // action picks key 0 to 20 of either kind at random.
               window->SelectKey(false, window->Expected().major);
               window->SelectKey(true, window->Expected().minor);
           }},
          kSteps);
}

TEST_F(SCRandom, KeepsItsCounters)
{
    drive(7,
          {[this] {
               CNote note;
               note.Value(between(0, 6), between(-1, 1), between(3, 6));
               window->notNotifyNote(note);
           },
           [this] {
               // A position of zero means nothing is expected, so nothing is sent; otherwise the
               // question's own note at that position is entered.
               if (const int p = window->Judge().Expected()) {
                   CNote note = *window->Question().Note(p);
                   window->notNotifyNote(note);
               }
           },
           [this] { window->findChild<QCheckBox*>(QStringLiteral("chkPlay"))->toggle(); }},
          kSteps);
}

TEST_F(SIRandom, KeepsItsCounters)
{
    drive(8,
          {[this] {
               // Picks any scale id from 1 to 25, so most answers are wrong.
               window->SelectScale(between(1, 25));
               button("cmdDone")->click();
           },
           [this] {
               // Answers with the question's own id, a right answer.
               window->SelectScale(window->Question().ID());
               button("cmdDone")->click();
           },
           [this] { window->findChild<QCheckBox*>(QStringLiteral("chkPlay"))->toggle(); }},
          kSteps);
}

TEST_F(SERandom, KeepsItsCounters)
{
    // Passes -1 as the type, as the layout test does for frmSETest.
    drive(-1,
          {[this] { window->Answer(between(1, 25)); },
           [this] { window->Answer(window->Question().ID()); },
           [this] { button("cmdRepeat")->click(); },
           [this] { button("cmdDone")->click(); }},
          kSteps);
}

} // namespace
