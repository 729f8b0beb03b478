/*
 * Drives the key-signature, scale and melodic-dictation exercises end to end through the EndToEnd
 * harness. Each Exercise pairs a type and a menu item with an options setup and with actions that
 * answer right, answer wrong and ask for the answer, plus an optional repeat. The harness runs
 * each case's action script against these and compares the one score row it writes, including the
 * options text shown under it. The second test restarts the program and compares each options
 * window before and after through describe, which flattens one family's fields into a single line.
 */
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/dictation/frmMEOptions.h"
#include "exercises/dictation/frmMETest.h"
#include "exercises/keysignatures/frmKSCTest.h"
#include "exercises/keysignatures/frmKSITest.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/scales/frmSCTest.h"
#include "exercises/scales/frmSEOptions.h"
#include "exercises/scales/frmSETest.h"
#include "exercises/scales/frmSITest.h"
#include "exercises/scales/frmSOptions.h"
#include "store/CRunState.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>

namespace {

using namespace EndToEnd;

void setLevel(frmOptionsBase& o, int level)
{
    // The slider's value becomes the exercise level; each setup below calls this before checkOk.
    o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(level);
}

// The signature typed sign by sign after whatever was entered is deleted.
void signatureRight(frmExerciseBase& w)
{
    // Only kKSConstruction uses this action, so the harness always hands it a key-signature
    // construction window.
    auto& ks = static_cast<frmKSCTest&>(w);
    // Backspace is pressed until Entered is empty, so a partial answer left by an earlier action
    // cannot spoil the typed signature.
    while (!ks.Entered().isEmpty())
        QTest::keyClick(&w, Qt::Key_Backspace);
    // Every letter of the judged answer is typed with the judge's single Kind, then Done submits
    // the whole signature.
    for (const int letter : ks.Judge().Letters())
        typeNote(w, letter, ks.Judge().Kind());
    button(w, "cmdDone")->click();
}

// Nothing entered is wrong by count: every key asked has a signature.
void signatureWrong(frmExerciseBase& w)
{
    button(w, "cmdDone")->click();
}

void tellOnStaff(frmExerciseBase& w)
{
    button(w, "cmdTell")->click();
}

// Tell shows the answer in a message box, which the user closes.
void tellInBox(frmExerciseBase& w)
{
    ModalDriver<frmMessBox> box([](frmMessBox* b) { b->accept(); });
    button(w, "cmdTell")->click();
}

void keysAnswer(frmExerciseBase& w, bool right)
{
    auto& ksi = static_cast<frmKSITest&>(w);
    // A natural key's code plus one is the next natural key, never the one expected.
    ksi.SelectKey(false, right ? ksi.Expected().major : (ksi.Expected().major + 1) % 7);
    // The minor pick is shifted the same way, so a wrong answer misses both keys. For example, a
    // minor of 6 becomes (6 + 1) % 7 = 0.
    ksi.SelectKey(true, right ? ksi.Expected().minor : (ksi.Expected().minor + 1) % 7);
    button(w, "cmdDone")->click();
}

void scaleRight(frmExerciseBase& w)
{
    auto& sc = static_cast<frmSCTest&>(w);
    // Expected is read again after each typed note. The judge moves it on, and 0 means no note is
    // left, which ends the loop.
    for (int p = sc.Judge().Expected(); p != 0; p = sc.Judge().Expected()) {
        // Expected gives a position in the question, and Note(p) turns it into the note whose
        // letter and accidental are typed.
        const CNote& note = *sc.Question().Note(p);
        typeNote(w, note.Note(), note.Accidental());
    }
}

void scaleWrong(frmExerciseBase& w)
{
    auto& sc = static_cast<frmSCTest&>(w);
    const CNote& note = *sc.Question().Note(sc.Judge().Expected());
    // The letter is moved up by one and wraps within 0..6, with the accidental kept, so the typed
    // note never has the expected letter. Letter 6 becomes 0.
    typeNote(w, (note.Note() + 1) % 7, note.Accidental());
}

void nameScale(frmExerciseBase& w, bool right)
{
    auto& si = static_cast<frmSITest&>(w);
    const qint32 asked = si.Question().ID();
    // A wrong answer is any scale other than the one asked: 2 when 1 was asked, otherwise 1.
    si.SelectScale(right ? asked : asked == 1 ? 2 : 1);
    button(w, "cmdDone")->click();
}

void hearScale(frmExerciseBase& w, bool right)
{
    auto& se = static_cast<frmSETest&>(w);
    const qint32 asked = se.Question().ID();
    // Answer submits on its own, so unlike nameScale no Done click follows.
    se.Answer(right ? asked : asked == 1 ? 2 : 1);
}

const Exercise kKSConstruction{
    TestTypes::KeySignatureConstruction, "mnuScalesItemSM2_0",
    [](frmOptionsBase& o) {
        setLevel(o, 6);
        // Clave 2 is what the expected row reports as a bass clef and 3 as alto; kSConstruction
        // sets no clave and its row shows treble.
        o.setClave(2);
        checkOk(o);
    },
    signatureRight, signatureWrong, tellOnStaff};

const Exercise kKSIdentification{
    TestTypes::KeySignatureIdentification, "mnuScalesItemSM3_0",
    [](frmOptionsBase& o) {
        setLevel(o, 3);
        o.setClave(3);
        checkOk(o);
    },
    [](frmExerciseBase& w) { keysAnswer(w, true); }, [](frmExerciseBase& w) { keysAnswer(w, false); },
    tellInBox};

const Exercise kSConstruction{
    TestTypes::ScaleConstruction, "mnuScalesItemSM2_1",
    [](frmOptionsBase& o) {
        setLevel(o, 4);
        checkOk(o);
    },
    scaleRight, scaleWrong, tellOnStaff};

const Exercise kSIdentification{
    TestTypes::ScaleIdentification, "mnuScalesItemSM3_1",
    [](frmOptionsBase& o) {
        setLevel(o, 5);
        o.setClave(2);
        checkOk(o);
    },
    [](frmExerciseBase& w) { nameScale(w, true); }, [](frmExerciseBase& w) { nameScale(w, false); },
    tellInBox};

const Exercise kSEarTraining{
    TestTypes::ScaleEarTraining, "mnuScalesItemSM4_0",
    [](frmOptionsBase& o) {
        setLevel(o, 2);
        // Tempo 90 and the unchecked reference box match the expected row's "Tempo:  90" and "No
        // reference note".
        o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(90);
        o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(false);
        checkOk(o);
    },
    [](frmExerciseBase& w) { hearScale(w, true); }, [](frmExerciseBase& w) { hearScale(w, false); },
    tellInBox, [](frmExerciseBase& w) { button(w, "cmdRepeat")->click(); }};

// The notes still to write, typed: a typed note counts in any octave.
void melodyRight(frmExerciseBase& w)
{
    auto& me = static_cast<frmMETest&>(w);
    // Positions count from 1, so the note is Melody()[position - 1]. A position of 0 ends the
    // loop.
    while (const int position = me.Judge().Expected()) {
        const CNote& note = me.Melody()[position - 1];
        typeNote(w, note.Note(), note.Accidental());
    }
}

void melodyWrong(frmExerciseBase& w)
{
    auto& me = static_cast<frmMETest&>(w);
    // The same off-by-one letter change as scaleWrong, taken from the melody instead of a
    // question.
    const CNote& note = me.Melody()[me.Judge().Expected() - 1];
    typeNote(w, (note.Note() + 1) % 7, note.Accidental());
}

// The told melody is heard out, then the user goes on.
void tellAndContinue(frmExerciseBase& w)
{
    tellOnStaff(w);
    // The cast relies on the harness having installed a CManualTimeSource. Advancing it by kStepMs
    // is what lets Continue appear before it is clicked.
    dynamic_cast<CManualTimeSource&>(CTimeSource::current()).advance(kStepMs);
    QPushButton* next = button(w, "cmdContinue");
    EXPECT_TRUE(next->isVisible());
    next->click();
}

const Exercise kDictation{
    TestTypes::MelodicDictation, "mnuScalesItemSM4_1",
    [](frmOptionsBase& o) {
        setLevel(o, 9);
        o.setClave(2);
        // Only the dictation options have setPlay1, hence the cast to frmMEOptions.
        static_cast<frmMEOptions&>(o).setPlay1(false);
        checkOk(o);
    },
    melodyRight, melodyWrong, tellAndContinue,
    [](frmExerciseBase& w) { button(w, "cmdRepeat_0")->click(); }};

using ScaleEndToEnd = ExerciseEndToEnd;

TEST_F(ScaleEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    // Hits% - errors% / 4 (- repeats% / 8) rounded half to even, minus 2 per missing exercise
    // a minute.
    const ScoreRun cases[] = {
        // 4 in 25 s: 75 - 25/4 = 68.75 -> 69; 9.6 a minute rounds to 10 of the 7 wanted.
        {&kKSConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69,
         "Key Signatures - Construction",
         "Clef: Bass\r\n"
         "Scales used: Both\r\n"
         "Accidentals: Any accidental\r\n"
         "Use any key signature\r\n"},
        // 4 in 30 s: 75 - 50/4 = 62.5 -> 62; 8 a minute of the 10 wanted costs 4.
        {&kKSIdentification, "WWRTRR", 4, 3, 2, -1, 30, "10:00 AM", "0.5", 58,
         "Key Signatures - Identification",
         "Clef: Alto\r\n"
         "Scales used: Minor\r\n"
         "Accidentals: sharp\r\n"
         "Limit key signature to four accidentals\r\n"},
        // 4 in 25 s: 68.75 -> 69; 10 a minute of the 4 wanted.
        {&kSConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69, "Scales - Construction",
         "Clef: Treble\r\n"
         "Scales used: Minor Natural, Minor Harmonic, Minor Melodic\r\n"
         "Accidentals: sharp\r\n"
         "Limit key signature to four accidentals\r\n"},
        // 4 in 30 s: 62.5 -> 62; 8 a minute of the 16 wanted costs 16.
        {&kSIdentification, "WWRTRR", 4, 3, 2, -1, 30, "10:01 AM", "0.5", 46,
         "Scales - Identification",
         "Clef: Bass\r\n"
         "Scales used: Major, Minor Natural, Minor Harmonic, Minor Melodic, Pentatonic Major, "
         "Pentatonic Minor\r\n"
         "Accidentals: Any accidental\r\n"
         "Limit key signature to four accidentals\r\n"},
        // The first question comes after a one-second pause. 4 in 51 s with 2 errors and 4
        // repeats: 75 - 50/4 = 62.5 -> 62, - 100/8 = 49.5 -> 50; 4.7 a minute rounds to 5 of
        // the 10 wanted: -10.
        {&kSEarTraining, "PRWPWRTPPR", 4, 3, 2, 4, 51, "10:01 AM", "0.9", 40,
         "Scales - Ear Training",
         "Scales used: Major, Minor Natural, Minor Harmonic, Minor Melodic, Pentatonic Major, "
         "Pentatonic Minor\r\n"
         "Tempo:  90\r\n"
         "No reference note\r\n"},
        // The told melody is heard out before Continue: 4 in 56 s with 2 errors and 4 repeats:
        // 75 - 50/6 = 66.7 -> 67, - 100/16 = 60.75 -> 61; no exercises a minute wanted.
        {&kDictation, "PRWPWRTPPR", 4, 3, 2, 4, 56, "10:02 AM", "0.9", 61, "Melodic Dictation",
         "Clef: Bass\r\n"
         "Major scales\r\n"
         "Notes: 3\r\n"
         "Tempo:  60\r\n"
         "Show first note"},
    };
    // The cases run one after another on the same clock, so each run's start time follows the
    // earlier runs: the first four stay within 10:00 and 10:01 AM.
    for (const ScoreRun& c : cases)
        runToScoreRow(c);
    // The harness adds each mismatch it finds to log; on failure they are printed joined with "|".
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

// What an options window of these families holds, in one comparable line.
QString describe(const frmOptionsBase& o)
{
    QStringList fields;
    // The fold streams each value through QString::number. Bools and enums are cast to int at the
    // call sites so each one picks an integer overload.
    const auto add = [&](const auto&... values) { (fields << ... << QString::number(values)); };
    // qobject_cast picks the family. A window of none of these families gives an empty line.
    if (const auto* ks = qobject_cast<const frmKSOptions*>(&o)) {
        add(ks->Clave(), ks->Keys(), ks->Accidentals(), int(ks->LimitKey()), ks->Level());
    } else if (const auto* s = qobject_cast<const frmSOptions*>(&o)) {
        add(s->Clave(), s->Accidentals(), int(s->LimitKey()), int(s->Play()), s->Level());
        // Scale ids are added in stored order, so a change of order also counts as a difference
        // after the restart.
        for (const qint32 id : s->Scales())
            add(id);
    } else if (const auto* me = qobject_cast<const frmMEOptions*>(&o)) {
        add(me->Clave(), me->Scales(), me->SelectedScaleID(), me->Notes(), me->Tempo(),
            int(me->Reference()), int(me->Play1()), me->Level());
    } else if (const auto* se = qobject_cast<const frmSEOptions*>(&o)) {
        add(se->Tempo(), se->Reference(), se->Level());
        for (const qint32 id : se->Scales())
            add(id);
    }
    return fields.join(u' ');
}

TEST_F(ScaleEndToEnd, AfterARestartTheStoredOptionsShowOrStartTheExercise)
{
    // Each exercise goes through its own restart; describe is the single comparison used for all
    // six.
    for (const Exercise* e :
         {&kKSConstruction, &kKSIdentification, &kSConstruction, &kSIdentification, &kSEarTraining,
          &kDictation})
        restartKeepsOptions(*e, describe);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace
