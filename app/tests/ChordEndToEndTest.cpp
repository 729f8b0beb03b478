#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "app/tests/LoggingHooks.h"
#include "app/tests/StartupFixture.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/ChordNoteLayout.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCEOptions.h"
#include "exercises/chords/frmCETest.h"
#include "exercises/chords/frmCITest.h"
#include "generate/CRandomSource.h"
#include "score/CScore.h"
#include "score/CScores.h"
#include "score/frmScore.h"
#include "text/frmMessBox.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <type_traits>

namespace {

// Longer than any pause, error sound or played chord.
constexpr int kStepMs = 5000;

QPushButton* button(QWidget& w, const char* name)
{
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// The menu entry of a chord type: construction, identification and ear-training submenus,
// five families each.
QString menuEntry(int type)
{
    if (type >= TestTypes::TriadEarTraining)
        return QStringLiteral("mnuChordsItemSM4_%1").arg(type - TestTypes::TriadEarTraining);
    const bool construction = ChordKinds::IsConstruction(type);
    const int family = type - (construction ? TestTypes::TriadConstruction
                                            : TestTypes::TriadIdentification);
    return QStringLiteral("mnuChordsItemSM%1_%2").arg(construction ? 2 : 3).arg(family);
}

void typeNote(QWidget& w, const CNote& note)
{
    static const char* accidentalKeys[] = {"F", "f", "n", "s", "S"};
    QTest::keyClick(&w, char('1' + note.Note()));
    QTest::keyClicks(&w, QLatin1String(accidentalKeys[note.Accidental() + 2]));
}

// Construction: every missing note typed; a wrong answer is a note one letter above the bass.
void construct(frmExerciseBase& w, bool right)
{
    auto& cc = static_cast<frmCCTest&>(w);
    const CChord chord = cc.Question();
    if (!right) {
        CNote wrong = *chord.Note(1);
        wrong.setNote((wrong.Note() + 1) % 7);
        typeNote(w, wrong);
        return;
    }
    for (int position = 2; position <= chord.Notes(); ++position)
        typeNote(w, *chord.Note(position));
}

template <class T> T next(const QList<T>& list, T item)
{
    return list[(list.indexOf(item) + 1) % list.size()];
}

// Identification: type and inversion; a wrong answer names another allowed inversion, or
// another chord when only one inversion is allowed.
void identify(frmExerciseBase& w, bool right)
{
    auto& ci = static_cast<frmCITest&>(w);
    const CChord chord = ci.Question();
    const QList<qint32> inversions = ci.StartedOptions().Inversions();
    const bool otherInversion = !right && inversions.size() > 1;
    const bool otherChord = !right && !otherInversion;
    ci.SelectAnswer(otherChord ? next<qint32>(ci.StartedOptions().Chords(), chord.ID()) : chord.ID());
    ci.ChooseInversion(otherInversion ? next<qint32>(inversions, chord.Inversion())
                                      : chord.Inversion());
    button(w, "cmdDone")->click();
}

// Ear training: type and inversion; a wrong answer names another of the chords offered.
void hear(frmExerciseBase& w, bool right)
{
    auto& ce = static_cast<frmCETest&>(w);
    const CChord chord = ce.Question();
    ce.SelectAnswer(right ? chord.ID() : next<qint32>(ce.StartedOptions().Chords(), chord.ID()));
    ce.ChooseInversion(chord.Inversion());
    button(w, "cmdDone")->click();
}

void answer(frmExerciseBase& w, bool right)
{
    if (qobject_cast<frmCETest*>(&w))
        hear(w, right);
    else if (qobject_cast<frmCCTest*>(&w))
        construct(w, right);
    else
        identify(w, right);
}

void tell(frmExerciseBase& w)
{
    ModalDriver<frmMessBox> box([](frmMessBox* b) { b->accept(); });
    button(w, "cmdTell")->click();
}

// What an options window holds, in one comparable line.
QString describe(const frmCCOptions& o)
{
    QStringList fields{QString::number(o.Clave()), QString::number(o.Accidentals()),
                       QString::number(o.UserDefined()), QString::number(o.Level())};
    for (qint32 id : o.Chords())
        fields << QString::number(id);
    fields << QStringLiteral("/");
    for (qint32 inversion : o.Inversions())
        fields << QString::number(inversion);
    return fields.join(u' ');
}

class ChordEndToEnd : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        CRandomSource::FixSeed(20261213);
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

    // Picks the type's menu entry; the options, when shown, are answered by choose.
    template <class TOptions = frmCCOptions>
    frmExerciseBase* start(int type, bool& optionsShown,
                           const std::function<void(std::type_identity_t<TOptions>&)>& choose)
    {
        ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) {
            optionsShown = true;
            EXPECT_EQ(o->TestType(), type);
            choose(*static_cast<TOptions*>(o));
        });
        QAction* entry = main().Menus()->Entry(menuEntry(type));
        EXPECT_NE(entry, nullptr) << type;
        if (!entry)
            return nullptr;
        EXPECT_TRUE(entry->isEnabled()) << type;
        entry->trigger();
        return qobject_cast<frmExerciseBase*>(main().CurrentExercise());
    }
    // R right, W wrong, T tell; each step lets kStepMs pass.
    void play(frmExerciseBase& w, const char* script)
    {
        for (const char* step = script; *step; ++step) {
            SCOPED_TRACE(*step);
            ASSERT_FALSE(w.InputBlocked());
            if (*step == 'T')
                tell(w);
            else
                answer(w, *step == 'R');
            clock.advance(kStepMs);
        }
    }
    std::shared_ptr<CScore> closeIntoScore(frmExerciseBase& w, int rowsBefore)
    {
        QPointer<frmExerciseBase> closing = &w;
        button(w, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull());
        EXPECT_EQ(main().CurrentExercise(), nullptr);
        EXPECT_EQ(score().Entries(), rowsBefore + 1);
        return score().Entries() > rowsBefore ? score().Scores()->Score(rowsBefore + 1) : nullptr;
    }
    static void confirm(frmOptionsBase& o) { button(o, "cmdOK")->click(); }

    QStringList log;
    std::unique_ptr<CStartup> startup;
};

TEST_F(ChordEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    const struct {
        int type;
        std::function<void(frmCCOptions&)> choose;
        const char* script;
        int questions, hits, errors;
        const char* level;
    } cases[] = {
        {TestTypes::SeventhConstruction,
         [](frmCCOptions& o) {
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(9);
             o.setClave(2);
             confirm(o);
         },
         "RWRTR", 4, 3, 1,
         "Clef: Bass\r\n"
         "Chords used: Dominant Seventh, Major Seventh, Minor Seventh, Diminished Seventh, "
         "Half Diminished Seventh, Dominant Seventh (#5), Dominant Seventh (b5)\r\n"
         "Inversions used: Root position, First, Second\r\n"
         "Accidentals: Sharps and flats\r\n"},
        {TestTypes::EleventhThirteenthIdentification,
         [](frmCCOptions& o) {
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(1);
             o.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
             confirm(o);
         },
         "WWRTRR", 4, 3, 2,
         "Clef: Treble\r\n"
         "Chords used: Dominant Major 9th. (11, no 3), Dominant Major 9th. (#11), "
         "Dominant Major 9th. (11, 13, no 3), Dominant Major 9th. (#11, 13), "
         "Dominanth Minor 9th. (11, no 3), Dominanth Minor 9th. (#11), "
         "Dominanth Minor 9th. (11, 13, no 3), Dominanth Minor 9th. (#11, 13), "
         "Dominanth Minor 9th. (b13)\r\n"
         "Inversions used: Root position\r\n"
         "Accidentals: Any accidental\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RunState().CurrentUserProf()->setEditOpts(true);
        const int rowsBefore = score().Entries();
        bool shown = false;
        frmExerciseBase* w = start(c.type, shown, c.choose);
        EXPECT_TRUE(shown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), TestTypeName(c.type));
        EXPECT_TRUE(w->PlayChecked()) << "Play is on for a new user";
        play(*w, c.script);
        // Two wrong answers to one identification question are both counted.
        if (c.type == TestTypes::EleventhThirteenthIdentification)
            EXPECT_EQ(w->Counters().Errors(), 2);
        const auto sc = closeIntoScore(*w, rowsBefore);
        ASSERT_NE(sc, nullptr);
        EXPECT_EQ(sc->TestType(), c.type);
        EXPECT_EQ(sc->Notes(), c.questions);
        EXPECT_EQ(sc->Hits(), c.hits);
        EXPECT_EQ(sc->Errors(), c.errors);
        EXPECT_EQ(sc->Repeat(), -1);
        EXPECT_EQ(sc->TestDuration(), int(strlen(c.script)) * kStepMs / 1000);
        EXPECT_EQ(sc->Level(), QLatin1String(c.level));
        auto* list = score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
        ASSERT_EQ(list->topLevelItemCount(), rowsBefore + 1);
        EXPECT_EQ(list->topLevelItem(rowsBefore)->text(0), TestTypeName(c.type));
        EXPECT_EQ(list->topLevelItem(rowsBefore)->text(3), QString::number(c.questions));
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, EveryChordTypeStartsFromItsMenuEntryAndScores)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    for (int type = TestTypes::TriadConstruction; type <= TestTypes::MixedChordIdentification;
         ++type) {
        SCOPED_TRACE(type);
        const int rowsBefore = score().Entries();
        bool shown = false;
        frmExerciseBase* w = start(type, shown, [](frmCCOptions& o) {
            o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(2);
            confirm(o);
        });
        ASSERT_TRUE(shown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(),
                  QLatin1String(ChordKinds::IsConstruction(type) ? "frmCCTest" : "frmCITest"));
        EXPECT_EQ(w->windowTitle(), TestTypeName(type));
        play(*w, "R");
        const auto sc = closeIntoScore(*w, rowsBefore);
        ASSERT_NE(sc, nullptr);
        EXPECT_EQ(sc->TestType(), type);
        EXPECT_EQ(sc->Hits(), 1);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, StoredOptionsSurviveARestartAndShowOrStartTheExercise)
{
    const struct {
        int type;
        std::function<void(frmCCOptions&)> choose;
    } cases[] = {
        {TestTypes::NinthConstruction,
         [](frmCCOptions& o) {
             o.ChordList()->item(1)->setCheckState(Qt::Unchecked);
             o.findChild<QCheckBox*>(QStringLiteral("chk3"))->click();
             o.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
             o.setClave(5);
         }},
        {TestTypes::MixedChordIdentification,
         [](frmCCOptions& o) {
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(3);
             o.ChordTree()->Nodes()[0]->setCheckState(0, Qt::Unchecked);
             o.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RunState().CurrentUserProf()->setEditOpts(true);
        bool shown = false;
        frmExerciseBase* first = start(c.type, shown, [&](frmCCOptions& o) {
            c.choose(o);
            ASSERT_TRUE(o.UserDefined());
            confirm(o);
        });
        ASSERT_NE(first, nullptr);
        const QString chosen = describe(*static_cast<frmCCOptions*>(first->Options()));
        button(*first, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        RunState().CurrentUserProf()->setEditOpts(false);
        main().close();
        startup.reset();
        resetRunState();
        ASSERT_TRUE(run());

        shown = false;
        frmExerciseBase* second = start(c.type, shown, [](frmCCOptions& o) { confirm(o); });
        EXPECT_FALSE(shown);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(describe(*static_cast<frmCCOptions*>(second->Options())), chosen);
        const auto& started = static_cast<frmChordTestBase*>(second)->StartedOptions();
        EXPECT_TRUE(started.Chords().contains(static_cast<frmChordTestBase*>(second)->Question().ID()));
        button(*second, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        RunState().CurrentUserProf()->setEditOpts(true);
        QString showing;
        QString label;
        frmExerciseBase* third = start(c.type, shown, [&](frmCCOptions& o) {
            showing = describe(o);
            label = o.findChild<QLabel*>(QStringLiteral("lblLevelVal"))->text();
            button(o, "cmdCancel")->click();
        });
        EXPECT_EQ(third, nullptr) << "cancelled";
        EXPECT_EQ(showing, chosen);
        EXPECT_EQ(label, QStringLiteral("User defined level"));
        EXPECT_TRUE(showing.startsWith(QStringLiteral("%1 2 ").arg(c.type == 13 ? 5 : 1)))
            << "Any accidental survives: " << showing.toStdString();
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

// What an ear-training options window holds, in one comparable line.
QString describeEar(const frmCEOptions& o)
{
    QStringList fields{QString::number(o.Clave()),      QString::number(o.Arpeggio()),
                       QString::number(o.Reference()),  QString::number(o.Tempo()),
                       QString::number(o.UserDefined()), QString::number(o.Level())};
    for (qint32 id : o.Chords())
        fields << QString::number(id);
    fields << QStringLiteral("/");
    for (qint32 inversion : o.Inversions())
        fields << QString::number(inversion);
    return fields.join(u' ');
}

// A chord sounds one second, shorter than a step.
void shortChords(frmCEOptions& o)
{
    o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(10);
}

TEST_F(ChordEndToEnd, EarTrainingFromTheMenuThroughRepeatsAndAnswersToOneScoreRow)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    const int type = TestTypes::TriadEarTraining;
    const int rowsBefore = score().Entries();
    bool shown = false;
    frmExerciseBase* w = start<frmCEOptions>(type, shown, [](frmCEOptions& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(3);
        shortChords(o);
        o.setClave(2);
        confirm(o);
    });
    ASSERT_TRUE(shown);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmCETest"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Triads - Ear Training"));
    clock.advance(kStepMs);
    button(*w, "cmdRepeat")->click();
    button(*w, "cmdRepeat")->click();
    play(*w, "RWRTR");
    const auto sc = closeIntoScore(*w, rowsBefore);
    ASSERT_NE(sc, nullptr);
    EXPECT_EQ(sc->TestType(), type);
    EXPECT_EQ(sc->Notes(), 4) << "the question asked last is not counted";
    EXPECT_EQ(sc->Hits(), 3);
    EXPECT_EQ(sc->Errors(), 1);
    EXPECT_EQ(sc->Repeat(), 2);
    EXPECT_EQ(sc->Level(), QLatin1String("Clef: Bass\r\n"
                                         "Chords used: Major, Minor, Diminished, Augmented\r\n"
                                         "Inversions used: Root position\r\n"
                                         "Arpeggiate. Show first note\r\n"
                                         "Note duration: 1.0 second(s)\r\n"));
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, EveryEarTrainingTypeStartsFromItsMenuEntryAndScores)
{
    RunState().CurrentUserProf()->setEditOpts(true);
    for (int type = TestTypes::TriadEarTraining; type <= TestTypes::MixedChordEarTraining; ++type) {
        SCOPED_TRACE(type);
        const int rowsBefore = score().Entries();
        bool shown = false;
        frmExerciseBase* w = start<frmCEOptions>(type, shown, [](frmCEOptions& o) {
            o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(2);
            shortChords(o);
            confirm(o);
        });
        ASSERT_TRUE(shown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QStringLiteral("frmCETest"));
        EXPECT_EQ(w->windowTitle(), TestTypeName(type));
        clock.advance(kStepMs);
        play(*w, "R");
        const auto sc = closeIntoScore(*w, rowsBefore);
        ASSERT_NE(sc, nullptr);
        EXPECT_EQ(sc->TestType(), type);
        EXPECT_EQ(sc->Hits(), 1);
        EXPECT_EQ(sc->Repeat(), 0);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, StoredEarTrainingOptionsSurviveARestart)
{
    const struct {
        int type;
        std::function<void(frmCEOptions&)> choose;
    } cases[] = {
        {TestTypes::SeventhEarTraining,
         [](frmCEOptions& o) {
             o.ChordList()->item(1)->setCheckState(Qt::Unchecked);
             o.findChild<QCheckBox*>(QStringLiteral("chk3"))->click();
             o.findChild<QCheckBox*>(QStringLiteral("chkArp"))->click();
             o.setClave(3);
         }},
        {TestTypes::EleventhThirteenthEarTraining,
         [](frmCEOptions& o) {
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(3);
             o.ChordTree()->Nodes()[0]->setCheckState(0, Qt::Unchecked);
             o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RunState().CurrentUserProf()->setEditOpts(true);
        bool shown = false;
        frmExerciseBase* first = start<frmCEOptions>(c.type, shown, [&](frmCEOptions& o) {
            c.choose(o);
            ASSERT_TRUE(o.UserDefined());
            confirm(o);
        });
        ASSERT_NE(first, nullptr);
        const QString chosen = describeEar(*static_cast<frmCEOptions*>(first->Options()));
        button(*first, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        RunState().CurrentUserProf()->setEditOpts(false);
        main().close();
        startup.reset();
        resetRunState();
        ASSERT_TRUE(run());

        shown = false;
        frmExerciseBase* second =
            start<frmCEOptions>(c.type, shown, [](frmCEOptions& o) { confirm(o); });
        EXPECT_FALSE(shown);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(describeEar(*static_cast<frmCEOptions*>(second->Options())), chosen);
        clock.advance(kStepMs);
        auto* heard = static_cast<frmCETest*>(second);
        EXPECT_TRUE(heard->StartedOptions().Chords().contains(heard->Question().ID()));
        button(*second, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        RunState().CurrentUserProf()->setEditOpts(true);
        QString showing;
        QString label;
        frmExerciseBase* third = start<frmCEOptions>(c.type, shown, [&](frmCEOptions& o) {
            showing = describeEar(o);
            label = o.findChild<QLabel*>(QStringLiteral("lblLevelVal"))->text();
            button(o, "cmdCancel")->click();
        });
        EXPECT_EQ(third, nullptr) << "cancelled";
        EXPECT_EQ(showing, chosen);
        EXPECT_EQ(label, QStringLiteral("User defined level"));
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace
