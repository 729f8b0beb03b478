#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFOptions.h"
#include "generate/CRandomSource.h"
#include "score/CScore.h"
#include "score/CScores.h"
#include "score/frmScore.h"

#include <QAction>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

constexpr quint32 kSeed = 20261213;
// Longer than any pause, error sound or played chord, so each step starts on a fresh state.
constexpr int kStepMs = 5000;
constexpr const char* kMenuEntry = "mnuChordsItemSM2_6";

QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// Typed as a user would: a digit for the letter, letters for the accidental.
void typeNote(QWidget& w, int letter, int accidental)
{
    static const char* accidentalKeys[] = {"F", "f", "n", "s", "S"};
    QTest::keyClick(&w, char('1' + letter));
    QTest::keyClicks(&w, QLatin1String(accidentalKeys[accidental + 2]));
}

const CChord& chordOf(frmExerciseBase& w)
{
    return static_cast<frmCFCTest&>(w).Question().chord;
}

void constructRight(frmExerciseBase& w)
{
    // From the top down: the order does not count.
    const CChord& chord = chordOf(w);
    for (int i = chord.Notes(); i >= 1; --i)
        typeNote(w, chord.Note(i)->Note(), chord.Note(i)->Accidental());
}

void constructWrong(frmExerciseBase& w)
{
    // The letter after the root is no note of a chord built in thirds.
    const CNote& root = *chordOf(w).Note(1);
    typeNote(w, (root.Note() + 1) % 7, root.Accidental());
}

// What the options window holds, in one comparable line.
QString describe(const frmOptionsBase& o)
{
    const auto& cf = static_cast<const frmCFOptions&>(o);
    QStringList fields{QString::number(cf.Clave()), QString::number(cf.LimitKey())};
    for (const qint32 id : cf.MScales())
        fields << QString::number(id);
    fields << QStringLiteral("/");
    for (const qint32 family : cf.Record().Families())
        fields << QString::number(family);
    return fields.join(u' ');
}

class FunctionEndToEnd : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        CRandomSource::FixSeed(kSeed);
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

    frmExerciseBase* start(bool& optionsShown, const std::function<void(frmOptionsBase&)>& answer)
    {
        ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) {
            optionsShown = true;
            EXPECT_EQ(o->TestType(), TestTypes::HarmonicFunctionConstruction);
            answer(*o);
        });
        QAction* entry = main().Menus()->Entry(QLatin1String(kMenuEntry));
        EXPECT_NE(entry, nullptr);
        if (!entry)
            return nullptr;
        EXPECT_TRUE(entry->isEnabled());
        entry->trigger();
        EXPECT_FALSE(options.leftOpen());
        return qobject_cast<frmExerciseBase*>(main().CurrentExercise());
    }

    QStringList log;
    std::unique_ptr<CStartup> startup;
};

void secondaryDominantsInTheBassClef(frmOptionsBase& o)
{
    o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(7);
    o.setClave(2);
    button(o, "cmdOK")->click();
}

TEST_F(FunctionEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    bool shown = false;
    frmExerciseBase* w = start(shown, secondaryDominantsInTheBassClef);
    ASSERT_TRUE(shown);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Harmonic Functions - Construction"));
    // Right, wrong then right, told, right: each step five seconds.
    for (const char step : std::string("RWRTR")) {
        SCOPED_TRACE(step);
        ASSERT_FALSE(w->InputBlocked());
        EXPECT_EQ(static_cast<frmCFCTest*>(w)->Question().family, 2);
        if (step == 'R')
            constructRight(*w);
        else if (step == 'W')
            constructWrong(*w);
        else
            button(*w, "cmdTell")->click();
        clock.advance(kStepMs);
    }
    EXPECT_EQ(w->Counters().Questions(), 4);

    QPointer<frmExerciseBase> closing = w;
    button(*w, "cmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closing.isNull());
    ASSERT_EQ(score().Entries(), 1);
    const std::shared_ptr<CScore> sc = score().Scores()->Score(1);
    EXPECT_EQ(sc->TestType(), 26);
    EXPECT_EQ(sc->Notes(), 4);
    EXPECT_EQ(sc->Hits(), 3);
    EXPECT_EQ(sc->Errors(), 1);
    EXPECT_EQ(sc->Repeat(), -1);
    EXPECT_EQ(sc->TestDuration(), 25);
    EXPECT_EQ(sc->Level(), QStringLiteral("Clef: Bass\r\n"
                                          "Scales used: Major\r\n"
                                          "Limit key signature to four accidentals\r\n"
                                          "Harmonic Functions:Secondary Dominants"));
    auto* list = score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list->topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("Harmonic Functions - Construction"));
    EXPECT_EQ(row->text(3), QStringLiteral("4"));
    // 75 % hits less a quarter of 25 % errors: 68.75 -> 69; 9.6 a minute reaches the 9 wanted.
    EXPECT_EQ(row->text(4), QStringLiteral("69"));
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(FunctionEndToEnd, ATimedRunCountsTheLateAnswerAndEndsBeforeTheNextQuestion)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    bool shown = false;
    QPointer<frmExerciseBase> w = start(shown, [](frmOptionsBase& o) {
        o.setTimed(true);
        o.setDurationSeconds(60);
        button(o, "cmdOK")->click();
    });
    ASSERT_NE(w, nullptr);
    clock.advance(90000);
    QStringList shownTexts;
    ModalDriver<QMessageBox> box([&](QMessageBox* b) {
        shownTexts << b->text();
        b->accept();
    });
    constructRight(*w);
    clock.advance(kStepMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownTexts, QStringList{QStringLiteral("End of timed exercise.")});
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(score().Entries(), 1);
    const std::shared_ptr<CScore> sc = score().Scores()->Score(1);
    EXPECT_EQ(sc->Notes(), 1);
    EXPECT_EQ(sc->Hits(), 1);
    EXPECT_EQ(sc->Errors(), 0);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(FunctionEndToEnd, AfterARestartTheStoredOptionsShowOrStartTheExercise)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    bool shown = false;
    frmExerciseBase* first = start(shown, [](frmOptionsBase& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(12);
        o.setClave(5);
        button(o, "cmdOK")->click();
    });
    ASSERT_NE(first, nullptr);
    const QString chosen = describe(*first->Options());
    EXPECT_EQ(chosen, QStringLiteral("5 0 1 2 3 4 / 0 1 2 3"));
    button(*first, "cmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The profile, with the options and EditOpts off, goes to disk at shutdown.
    RunState().CurrentUserProf()->setEditOpts(false);
    main().close();
    startup.reset();
    resetRunState();
    ASSERT_TRUE(run());

    shown = false;
    frmExerciseBase* second = start(shown, [](frmOptionsBase&) {});
    EXPECT_FALSE(shown);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Counters().Pending(), 1) << "the first question is asked";
    EXPECT_EQ(describe(*second->Options()), chosen);
    button(*second, "cmdClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    RunState().CurrentUserProf()->setEditOpts(true);
    QString showing;
    frmExerciseBase* third = start(shown, [&](frmOptionsBase& o) {
        showing = describe(o);
        button(o, "cmdCancel")->click();
    });
    EXPECT_EQ(third, nullptr) << "cancelled";
    EXPECT_EQ(showing, chosen);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace
