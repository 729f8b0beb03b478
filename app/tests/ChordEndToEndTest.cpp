/*
 * Drives every chord exercise family through the real program: construction, identification and
 * ear training. It starts each from its menu entry, answers the options window and plays scripts
 * of right, wrong, tell and repeat steps. It then checks the score row and that options survive a
 * restart. Each type gets an Exercise built by chordExercise. Its answer callbacks dispatch on the
 * window class and read the question straight from the window. describe turns an options window
 * into one line, so what was confirmed can be compared after a restart.
 */
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/ChordNoteLayout.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCEOptions.h"
#include "exercises/chords/frmCETest.h"
#include "exercises/chords/frmCITest.h"
#include "store/CRunState.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include <map>

namespace {

using namespace EndToEnd;

// The menu entry of a chord type: construction, identification and ear-training submenus,
// five families each.
const char* menuEntry(int type)
{
    // The names are cached in a static map because a const char* is returned. Each QByteArray must
    // outlive the call, and a map node never moves, so its constData stays valid.
    static std::map<int, QByteArray> names;
    QByteArray& name = names[type];
    if (name.isEmpty()) {
        // Types from TriadEarTraining upward are ear training. Below that, IsConstruction splits
        // construction from identification.
        const bool ear = type >= TestTypes::TriadEarTraining;
        const bool construction = !ear && ChordKinds::IsConstruction(type);
        const int first = ear            ? TestTypes::TriadEarTraining
                          : construction ? TestTypes::TriadConstruction
                                         : TestTypes::TriadIdentification;
        // The submenu is 2, 3 or 4 and the item is the offset within its family. For example,
        // TriadEarTraining gives mnuChordsItemSM4_0.
        name = QStringLiteral("mnuChordsItemSM%1_%2")
                   .arg(ear ? 4 : construction ? 2 : 3)
                   .arg(type - first)
                   .toLatin1();
    }
    return name.constData();
}

// Construction: every missing note typed; a wrong answer is a note one letter above the bass.
void construct(frmExerciseBase& w, bool right)
{
    // The cast holds only because answer sends frmCCTest windows here.
    const CChord chord = static_cast<frmCCTest&>(w).Question();
    if (!right) {
        // A wrong answer types one note: the bass letter plus one with the bass's accidental. The
        // % 7 wraps letter 6 back to 0.
        const CNote& bass = *chord.Note(1);
        typeNote(w, (bass.Note() + 1) % 7, bass.Accidental());
        return;
    }
    // Position 1, the bass, is never typed; only the notes from 2 up are.
    for (int position = 2; position <= chord.Notes(); ++position)
        typeNote(w, chord.Note(position)->Note(), chord.Note(position)->Accidental());
}

// Returns the item after the given one and wraps the last back to the first. With {3, 5, 7}, 7
// sits at index 2, and (2 + 1) % 3 gives 3. An item not in the list has index -1 and so yields the
// first.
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
    // When wrong, exactly one of the two is set: the inversion changes if more than one is
    // allowed, otherwise the chord does. When right, neither is set.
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
    // Only the chord can be wrong here; the inversion given is always the question's.
    ce.SelectAnswer(right ? chord.ID() : next<qint32>(ce.StartedOptions().Chords(), chord.ID()));
    ce.ChooseInversion(chord.Inversion());
    button(w, "cmdDone")->click();
}

void answer(frmExerciseBase& w, bool right)
{
    // Ear training is checked first. Every window that is neither frmCETest nor frmCCTest is
    // treated as identification.
    if (qobject_cast<frmCETest*>(&w))
        hear(w, right);
    else if (qobject_cast<frmCCTest*>(&w))
        construct(w, right);
    else
        identify(w, right);
}

void tellInBox(frmExerciseBase& w)
{
    // The driver is declared before the click so that the message box Tell opens is accepted
    // rather than left waiting.
    ModalDriver<frmMessBox> box([](frmMessBox* b) { b->accept(); });
    button(w, "cmdTell")->click();
}

void setLevel(frmOptionsBase& o, int level)
{
    o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(level);
}

// A chord sounds one second, shorter than a step.
void shortChords(frmOptionsBase& o)
{
    // Speed 10 makes each chord sound one second, well inside kStepMs, so a step never starts
    // while a chord plays.
    o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(10);
}

// The way through a chord type whose options are answered by choose.
Exercise chordExercise(int type, std::function<void(frmOptionsBase&)> choose)
{
    const auto right = [](frmExerciseBase& w) { answer(w, true); };
    const auto wrong = [](frmExerciseBase& w) { answer(w, false); };
    // repeat stays null below ear training. start() then skips the first-question pause, and
    // play() must never meet a P step.
    std::function<void(frmExerciseBase&)> repeat = nullptr;
    if (type >= TestTypes::TriadEarTraining)
        repeat = [](frmExerciseBase& w) { button(w, "cmdRepeat")->click(); };
    return {type, menuEntry(type), std::move(choose), right, wrong, tellInBox, repeat};
}

// What a chord options window holds, in one comparable line, with the level label shown.
QString describe(const frmOptionsBase& o)
{
    // The clef comes first for both options classes. Then come the class's own settings, the chord
    // ids, a "/" and the inversions.
    QStringList fields{QString::number(o.Clave())};
    QList<qint32> chords;
    QList<qint32> inversions;
    if (const auto* cc = qobject_cast<const frmCCOptions*>(&o)) {
        fields << QString::number(cc->Accidentals()) << QString::number(cc->UserDefined())
               << QString::number(cc->Level());
        chords = cc->Chords();
        inversions = cc->Inversions();
    } else if (const auto* ce = qobject_cast<const frmCEOptions*>(&o)) {
        fields << QString::number(ce->Arpeggio()) << QString::number(ce->Reference())
               << QString::number(ce->Tempo()) << QString::number(ce->UserDefined())
               << QString::number(ce->Level());
        chords = ce->Chords();
        inversions = ce->Inversions();
    }
    for (const qint32 id : chords)
        fields << QString::number(id);
    fields << QStringLiteral("/");
    for (const qint32 inversion : inversions)
        fields << QString::number(inversion);
    // The level label is included so a wrong label after a restart shows up even when the stored
    // values match.
    fields << o.findChild<QLabel*>(QStringLiteral("lblLevelVal"))->text();
    return fields.join(u' ');
}

// Adds one quick pass per chord type on top of the shared end-to-end fixture.
class ChordEndToEnd : public ExerciseEndToEnd {
protected:
    // Starts the type at a low level, answers one question right and closes into one score row.
    void startAnswerAndScore(int type)
    {
        // The type is traced so a failure inside the loop of
        // EveryChordTypeStartsFromItsMenuEntryAndScores names the type.
        SCOPED_TRACE(type);
        const Exercise e = chordExercise(type, [](frmOptionsBase& o) {
            setLevel(o, 2);
            // Ear-training types also get one-second chords, for the same reason as in the scored
            // runs.
            if (o.TestType() >= TestTypes::TriadEarTraining)
                shortChords(o);
            checkOk(o);
        });
        // Rows are counted before the run so only the single new row is checked.
        const int rowsBefore = score().Entries();
        bool shown = false;
        frmExerciseBase* w = start(e, shown);
        ASSERT_TRUE(shown);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), QLatin1String(CatalogueEntryOf(type)->exerciseWindow));
        EXPECT_EQ(w->windowTitle(), TestTypeName(type));
        EXPECT_TRUE(w->PlayChecked()) << "Play is on for a new user";
        play(e, *w, "R");
        button(*w, "cmdClose")->click();
        // Posted deferred deletes are run so the closed window is gone before the score is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(score().Entries(), rowsBefore + 1);
        // Score takes a 1-based index, so rowsBefore + 1 is the row just added.
        const std::shared_ptr<CScore> sc = score().Scores()->Score(rowsBefore + 1);
        EXPECT_EQ(sc->TestType(), type);
        EXPECT_EQ(sc->Hits(), 1);
        // Repeat is -1 for types that cannot repeat, and 0 for ear training with no repeat in the
        // script.
        EXPECT_EQ(sc->Repeat(), type >= TestTypes::TriadEarTraining ? 0 : -1);
    }
};

TEST_F(ChordEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    const Exercise sevenths = chordExercise(TestTypes::SeventhConstruction, [](frmOptionsBase& o) {
        // Level 9 with clef 2 yields the level text below: bass clef, seven sevenths and three
        // inversions.
        setLevel(o, 9);
        o.setClave(2);
        checkOk(o);
    });
    const Exercise elevenths =
        chordExercise(TestTypes::EleventhThirteenthIdentification, [](frmOptionsBase& o) {
            setLevel(o, 1);
            // optAcc_2 picks "Any accidental", as the expected level text shows.
            o.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
            checkOk(o);
        });
    const Exercise triadsHeard = chordExercise(TestTypes::TriadEarTraining, [](frmOptionsBase& o) {
        setLevel(o, 3);
        shortChords(o);
        o.setClave(2);
        checkOk(o);
    });
    // Hits% - errors% / 4 (- repeats% / 8) rounded half to even, minus 2 per missing exercise a
    // minute.
    const ScoreRun cases[] = {
        // 4 in 25 s: 75 - 25/4 = 68.75 -> 69; 9.6 a minute rounds to 10 of the 6 wanted.
        {&sevenths, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69, "Sevenths - Construction",
         "Clef: Bass\r\n"
         "Chords used: Dominant Seventh, Major Seventh, Minor Seventh, Diminished Seventh, "
         "Half Diminished Seventh, Dominant Seventh (#5), Dominant Seventh (b5)\r\n"
         "Inversions used: Root position, First, Second\r\n"
         "Accidentals: Sharps and flats\r\n"},
        // Two wrong answers to one question both count. These chords take the formula of the
        // type before them: 75 - 50/4 = 62.5 -> 62; 8 a minute of the 9 wanted: -2.
        {&elevenths, "WWRTRR", 4, 3, 2, -1, 30, "10:00 AM", "0.5", 60,
         "11ths and 13ths - Identification",
         "Clef: Treble\r\n"
         "Chords used: Dominant Major 9th. (11, no 3), Dominant Major 9th. (#11), "
         "Dominant Major 9th. (11, 13, no 3), Dominant Major 9th. (#11, 13), "
         "Dominanth Minor 9th. (11, no 3), Dominanth Minor 9th. (#11), "
         "Dominanth Minor 9th. (11, 13, no 3), Dominanth Minor 9th. (#11, 13), "
         "Dominanth Minor 9th. (b13)\r\n"
         "Inversions used: Root position\r\n"
         "Accidentals: Any accidental\r\n"},
        // The first question comes after a one-second pause; the question asked last is not
        // counted. 4 in 36 s with 1 error and 2 repeats: 68.75 -> 69, - 50/8 = 62.75 -> 63;
        // 6.7 a minute rounds to 7 of the 9 wanted: -4.
        {&triadsHeard, "PPRWRTR", 4, 3, 1, 2, 36, "10:00 AM", "0.6", 59, "Triads - Ear Training",
         "Clef: Bass\r\n"
         "Chords used: Major, Minor, Diminished, Augmented\r\n"
         "Inversions used: Root position\r\n"
         "Arpeggiate. Show first note\r\n"
         "Note duration: 1.0 second(s)\r\n"},
    };
    // Each case runs in the same started program, so every one adds its row after the rows of
    // those before it.
    for (const ScoreRun& c : cases)
        runToScoreRow(c);
    // The hooks log every message the program raised. An empty log means no case produced an
    // unexpected message.
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, EveryChordTypeStartsFromItsMenuEntryAndScores)
{
    // EditOpts on makes the options window open for every type, so the chooser always runs.
    RunState().CurrentUserProf()->setEditOpts(true);
    // Covers every chord type, construction to mixed ear training, in menu order.
    for (int type = TestTypes::TriadConstruction; type <= TestTypes::MixedChordEarTraining; ++type)
        startAnswerAndScore(type);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(ChordEndToEnd, AfterARestartTheStoredOptionsShowOrStartTheExercise)
{
    const Exercise cases[] = {
        // A list family with a user-defined level and "Any accidental".
        chordExercise(TestTypes::NinthConstruction,
                      [](frmOptionsBase& o) {
                          auto& cc = static_cast<frmCCOptions&>(o);
                          // Unchecking a chord and ticking chk3 leaves the presets, which the
                          // UserDefined check below confirms.
                          cc.ChordList()->item(1)->setCheckState(Qt::Unchecked);
                          cc.findChild<QCheckBox*>(QStringLiteral("chk3"))->click();
                          cc.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
                          // Clef 5 is set so a value that is not the default must survive the
                          // restart.
                          cc.setClave(5);
                          EXPECT_TRUE(cc.UserDefined());
                          EXPECT_EQ(cc.Accidentals(), 2);
                          checkOk(o);
                      }),
        // A tree family.
        chordExercise(TestTypes::MixedChordIdentification,
                      [](frmOptionsBase& o) {
                          auto& cc = static_cast<frmCCOptions&>(o);
                          setLevel(o, 3);
                          // Tree families are edited by unchecking the first top node instead of a
                          // list item.
                          cc.ChordTree()->Nodes()[0]->setCheckState(0, Qt::Unchecked);
                          cc.findChild<QRadioButton*>(QStringLiteral("optAcc_2"))->click();
                          EXPECT_TRUE(cc.UserDefined());
                          checkOk(o);
                      }),
        chordExercise(TestTypes::SeventhEarTraining,
                      [](frmOptionsBase& o) {
                          auto& ce = static_cast<frmCEOptions&>(o);
                          ce.ChordList()->item(1)->setCheckState(Qt::Unchecked);
                          ce.findChild<QCheckBox*>(QStringLiteral("chk3"))->click();
                          ce.findChild<QCheckBox*>(QStringLiteral("chkArp"))->click();
                          ce.setClave(3);
                          EXPECT_TRUE(ce.UserDefined());
                          checkOk(o);
                      }),
        chordExercise(TestTypes::EleventhThirteenthEarTraining,
                      [](frmOptionsBase& o) {
                          auto& ce = static_cast<frmCEOptions&>(o);
                          setLevel(o, 3);
                          ce.ChordTree()->Nodes()[0]->setCheckState(0, Qt::Unchecked);
                          // Ear-training options also keep their reference setting, changed here
                          // so a stored value differs from the default.
                          ce.findChild<QCheckBox*>(QStringLiteral("chkReference"))->click();
                          EXPECT_TRUE(ce.UserDefined());
                          checkOk(o);
                      }),
    };
    // Each case restarts the program, so the cases share only the files on disk.
    for (const Exercise& e : cases)
        restartKeepsOptions(e, describe);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace
