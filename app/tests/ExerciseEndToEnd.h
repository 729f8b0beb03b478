#pragma once

#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/CQuestionCycle.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "generate/CRandomSource.h"
#include "score/CScore.h"
#include "score/CScores.h"
#include "score/frmScore.h"
#include "store/CRunState.h"

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

// What the end-to-end runs of every family share: a way through one exercise, typed notes, and
// the started program whose menu starts it.
namespace EndToEnd {

constexpr quint32 kSeed = 20260105;
// Longer than any pause, error sound or played interval, so each step starts on a fresh state.
constexpr int kStepMs = 5000;

// One way through an exercise from the menu to the score window.
struct Exercise {
    int type;
    const char* menuEntry;
    std::function<void(frmOptionsBase&)> chooseOptions;
    std::function<void(frmExerciseBase&)> right;
    std::function<void(frmExerciseBase&)> wrong;
    std::function<void(frmExerciseBase&)> tell;
    // Ear training only: hear the question again.
    std::function<void(frmExerciseBase&)> repeat = nullptr;
};

inline QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// Typed as a user would: a digit for the letter, letters for the accidental.
inline void typeNote(QWidget& w, int letter, int accidental)
{
    static const char* accidentalKeys[] = {"F", "f", "n", "s", "S"};
    QTest::keyClick(&w, char('1' + letter));
    QTest::keyClicks(&w, QLatin1String(accidentalKeys[accidental + 2]));
}

inline void checkOk(frmOptionsBase& o)
{
    button(o, "cmdOK")->click();
}

// One run through an exercise and the score row it leaves.
struct ScoreRun {
    const Exercise* exercise;
    const char* script;
    int questions, hits, errors, repeats, seconds;
    const char *at, *minutes;
    int mark;
    const char* name;
    const char* level;
};

} // namespace EndToEnd

// The program started over a fresh profile in English with a fixed seed; start() picks a menu
// entry and answers the options, play() runs a script of answers.
class ExerciseEndToEnd : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        CRandomSource::FixSeed(EndToEnd::kSeed);
        writeOptions(AppPaths::DefaultOptionsFile(), Lang::English);
        ASSERT_TRUE(run());
    }

    void TearDown() override
    {
        startup.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (int type = TestTypes::First; type <= TestTypes::Last; ++type)
            ExerciseRegistry().Unregister(type);
        CRandomSource::ReleaseSeed();
        StartupFixture::TearDown();
    }

    bool run()
    {
        startup = std::make_unique<CStartup>(LoggingHooks(log));
        return startup->Main();
    }

    frmMain& main() const { return *startup->MainWindow(); }
    frmScore& score() const { return *startup->ScoreWindow(); }

    // Picks the menu entry; options (when the profile wants them) are answered by choose.
    // Returns the exercise window now open in the main window, and whether options showed.
    frmExerciseBase* start(const EndToEnd::Exercise& e, bool& optionsShown,
                           const std::function<void(frmOptionsBase&)>& answerOptions = nullptr)
    {
        ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) {
            optionsShown = true;
            EXPECT_EQ(o->TestType(), e.type);
            (answerOptions ? answerOptions : e.chooseOptions)(*o);
        });
        QAction* entry = main().Menus()->Entry(QLatin1String(e.menuEntry));
        EXPECT_NE(entry, nullptr) << e.menuEntry;
        if (!entry)
            return nullptr;
        entry->trigger();
        EXPECT_FALSE(options.leftOpen());
        // Ear training asks its first question after a pause.
        if (e.repeat)
            clock.advance(CQuestionCycle::kEarTrainingPauseMs);
        return qobject_cast<frmExerciseBase*>(main().CurrentExercise());
    }

    // Plays a script of answers: R right, W wrong, T tell, P repeat; each step lets kStepMs pass.
    void play(const EndToEnd::Exercise& e, frmExerciseBase& w, const char* script)
    {
        for (const char* step = script; *step; ++step) {
            SCOPED_TRACE(*step);
            ASSERT_FALSE(w.InputBlocked());
            ASSERT_TRUE(EndToEnd::button(w, "cmdTell")->isEnabled());
            if (*step == 'R')
                e.right(w);
            else if (*step == 'W')
                e.wrong(w);
            else if (*step == 'P')
                e.repeat(w);
            else
                e.tell(w);
            clock.advance(EndToEnd::kStepMs);
        }
    }

    // Runs one exercise from its menu entry through its script and checks the score row.
    void runToScoreRow(const EndToEnd::ScoreRun& c)
    {
        SCOPED_TRACE(c.name);
        RunState().CurrentUserProf()->setEditOpts(true);
        const int rowsBefore = score().Entries();
        bool optionsShown = false;
        frmExerciseBase* w = start(*c.exercise, optionsShown);
        EXPECT_TRUE(optionsShown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->TestType(), c.exercise->type);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), QLatin1String(c.name));

        play(*c.exercise, *w, c.script);
        EXPECT_EQ(w->Counters().Questions(), c.questions);

        QPointer<frmExerciseBase> closing = w;
        EndToEnd::button(*w, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull());
        EXPECT_EQ(main().CurrentExercise(), nullptr);

        ASSERT_EQ(score().Entries(), rowsBefore + 1);
        const std::shared_ptr<CScore> sc = score().Scores()->Score(rowsBefore + 1);
        EXPECT_EQ(sc->TestType(), c.exercise->type);
        EXPECT_EQ(sc->Notes(), c.questions);
        EXPECT_EQ(sc->Hits(), c.hits);
        EXPECT_EQ(sc->Errors(), c.errors);
        EXPECT_EQ(sc->Repeat(), c.repeats);
        EXPECT_EQ(sc->TestDuration(), c.seconds);
        EXPECT_EQ(sc->Level(), QLatin1String(c.level));

        auto* list = score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
        ASSERT_EQ(list->topLevelItemCount(), rowsBefore + 1);
        const QTreeWidgetItem* row = list->topLevelItem(rowsBefore);
        EXPECT_EQ(row->text(0), QLatin1String(c.name));
        EXPECT_EQ(row->text(1), QLatin1String(c.at)) << "the clock starts at 10:00";
        EXPECT_EQ(row->text(2), QLatin1String(c.minutes));
        EXPECT_EQ(row->text(3), QString::number(c.questions));
        EXPECT_EQ(row->text(4), QString::number(c.mark));
    }

    // Options confirmed in one run start the exercise unseen after a restart with EditOpts off,
    // and show again with EditOpts on; describe puts what a window holds in one line.
    void restartKeepsOptions(const EndToEnd::Exercise& e,
                             const std::function<QString(const frmOptionsBase&)>& describe)
    {
        SCOPED_TRACE(e.menuEntry);
        RunState().CurrentUserProf()->setEditOpts(true);
        bool shown = false;
        frmExerciseBase* first = start(e, shown);
        ASSERT_TRUE(shown);
        ASSERT_NE(first, nullptr);
        const QString chosen = describe(*first->Options());
        EndToEnd::button(*first, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The profile, with the options and EditOpts off, goes to disk at shutdown.
        RunState().CurrentUserProf()->setEditOpts(false);
        main().close();
        startup.reset();
        resetRunState();
        ASSERT_TRUE(run());
        ASSERT_FALSE(RunState().CurrentUserProf()->EditOpts());

        shown = false;
        frmExerciseBase* second = start(e, shown);
        EXPECT_FALSE(shown);
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(second->Counters().Pending(), 1) << "the first question is asked";
        EXPECT_EQ(describe(*second->Options()), chosen);
        EndToEnd::button(*second, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // With EditOpts on again, the options window opens on what was confirmed.
        RunState().CurrentUserProf()->setEditOpts(true);
        QString showing;
        frmExerciseBase* third = start(e, shown, [&](frmOptionsBase& o) {
            showing = describe(o);
            EndToEnd::button(o, "cmdCancel")->click();
        });
        EXPECT_EQ(third, nullptr) << "cancelled";
        EXPECT_EQ(showing, chosen);
    }

    QStringList log;
    std::unique_ptr<CStartup> startup;
};

