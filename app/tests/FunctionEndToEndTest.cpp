#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmQualityDialog.h"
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

// Picks the function in the tree, presses Done and, for a triad or seventh, the chord's quality.
void identifyRight(frmExerciseBase& w)
{
    auto& id = static_cast<frmCFITest&>(w);
    id.AnswerTree()->SelectTag(id.Question().labelId);
    button(w, "cmdDone")->click();
    frmQualityDialog* dialog = id.QualityDialog();
    EXPECT_EQ(dialog != nullptr, id.Question().family <= 1) << "triads and sevenths ask the quality";
    if (dialog) {
        const int chordId = id.Question().chord.ID();
        const int quality = chordId <= 4 ? chordId - 1 : QList<int>{5, 7, 6, 9, 8}.indexOf(chordId);
        dialog->ChoiceButton(quality)->click();
    }
}

// The function of the degree above, in the same family.
void identifyWrong(frmExerciseBase& w)
{
    auto& id = static_cast<frmCFITest&>(w);
    QTreeWidgetItem* right = id.AnswerTree()->NodeWithTag(id.Question().labelId);
    QTreeWidgetItem* family = right->parent();
    const int index = family->indexOfChild(right);
    id.AnswerTree()->setCurrentItem(family->child((index + 1) % family->childCount()));
    button(w, "cmdDone")->click();
}

// How each type of the family is started and answered.
struct Route {
    int type;
    const char* menuEntry;
    const char* title;
    void (*right)(frmExerciseBase&);
    void (*wrong)(frmExerciseBase&);
    int (*family)(frmExerciseBase&);
    int levelFamily; // the family the chosen level asks
};

int constructionFamily(frmExerciseBase& w)
{
    return static_cast<frmCFCTest&>(w).Question().family;
}

int identificationFamily(frmExerciseBase& w)
{
    return static_cast<frmCFITest&>(w).Question().family;
}

const Route kRoutes[] = {
    {TestTypes::HarmonicFunctionConstruction, "mnuChordsItemSM2_6",
     "Harmonic Functions - Construction", constructRight, constructWrong, constructionFamily, 2},
    {TestTypes::HarmonicFunctionIdentification, "mnuChordsItemSM3_6",
     "Harmonic Functions - Identification", identifyRight, identifyWrong, identificationFamily,
     0},
};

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

    frmExerciseBase* start(bool& optionsShown, const std::function<void(frmOptionsBase&)>& answer,
                           const Route& route = kRoutes[0])
    {
        ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) {
            optionsShown = true;
            EXPECT_EQ(o->TestType(), route.type);
            answer(*o);
        });
        QAction* entry = main().Menus()->Entry(QLatin1String(route.menuEntry));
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

// Level 7 (secondary dominants) in construction, level 1 (triads, with their quality) in
// identification; major keys, bass clef.
void bassClefLevel(frmOptionsBase& o)
{
    const bool construction = o.TestType() == TestTypes::HarmonicFunctionConstruction;
    o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(construction ? 7 : 1);
    o.setClave(2);
    button(o, "cmdOK")->click();
}

TEST_F(FunctionEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.type);
        const int entries = score().Entries();
        bool shown = false;
        frmExerciseBase* w = start(shown, bassClefLevel, route);
        ASSERT_TRUE(shown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QLatin1String(route.title));
        // Right, wrong then right, told, right: each step five seconds.
        for (const char step : std::string("RWRTR")) {
            SCOPED_TRACE(step);
            ASSERT_FALSE(w->InputBlocked());
            EXPECT_EQ(route.family(*w), route.levelFamily);
            if (step == 'R')
                route.right(*w);
            else if (step == 'W')
                route.wrong(*w);
            else {
                ModalDriver<QDialog> told([](QDialog* box) { box->accept(); });
                button(*w, "cmdTell")->click();
            }
            clock.advance(kStepMs);
        }
        EXPECT_EQ(w->Counters().Questions(), 4);

        QPointer<frmExerciseBase> closing = w;
        button(*w, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull());
        ASSERT_EQ(score().Entries(), entries + 1);
        const std::shared_ptr<CScore> sc = score().Scores()->Score(entries + 1);
        const bool construction = route.type == TestTypes::HarmonicFunctionConstruction;
        EXPECT_EQ(sc->TestType(), route.type);
        EXPECT_EQ(sc->Notes(), 4);
        EXPECT_EQ(sc->Hits(), 3);
        EXPECT_EQ(sc->Errors(), 1);
        EXPECT_EQ(sc->Repeat(), -1);
        EXPECT_EQ(sc->TestDuration(), 25);
        EXPECT_EQ(sc->Level(), QStringLiteral("Clef: Bass\r\n"
                                              "Scales used: Major\r\n"
                                              "Limit key signature to four accidentals\r\n"
                                              "Harmonic Functions:") +
                                   (construction ? QStringLiteral("Secondary Dominants")
                                                 : QStringLiteral("Triads")));
        auto* list = score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
        ASSERT_EQ(list->topLevelItemCount(), entries + 1);
        const QTreeWidgetItem* row = list->topLevelItem(entries);
        EXPECT_EQ(row->text(0), QLatin1String(route.title));
        EXPECT_EQ(row->text(3), QStringLiteral("4"));
        // 75 % hits less a quarter of 25 % errors: 68.75 -> 69; 9.6 a minute reaches the 9 wanted.
        EXPECT_EQ(row->text(4), QStringLiteral("69"));
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(FunctionEndToEnd, ATimedRunCountsTheLateAnswerAndEndsBeforeTheNextQuestion)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.type);
        const int entries = score().Entries();
        bool shown = false;
        QPointer<frmExerciseBase> w = start(
            shown,
            [](frmOptionsBase& o) {
                o.setTimed(true);
                o.setDurationSeconds(60);
                button(o, "cmdOK")->click();
            },
            route);
        ASSERT_NE(w, nullptr);
        clock.advance(90000);
        QStringList shownTexts;
        ModalDriver<QMessageBox> box([&](QMessageBox* b) {
            shownTexts << b->text();
            b->accept();
        });
        route.right(*w);
        clock.advance(kStepMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shownTexts, QStringList{QStringLiteral("End of timed exercise.")});
        EXPECT_TRUE(w.isNull());
        ASSERT_EQ(score().Entries(), entries + 1);
        const std::shared_ptr<CScore> sc = score().Scores()->Score(entries + 1);
        EXPECT_EQ(sc->TestType(), route.type);
        EXPECT_EQ(sc->Notes(), 1);
        EXPECT_EQ(sc->Hits(), 1);
        EXPECT_EQ(sc->Errors(), 0);
    }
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
