/*
 * Drives the harmonic function exercises, construction and identification, through the real
 * program. It starts them from their menu entries, answers the options and scripts, and checks
 * score rows, the end of a timed run and options kept across a restart. Answers come from the
 * question the window holds. Identification may also ask the chord's quality in a dialog after
 * Done.
 */
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmQualityDialog.h"
#include "store/CRunState.h"

#include <QMessageBox>
#include <QSlider>

namespace {

using namespace EndToEnd;

const CChord& chordOf(frmExerciseBase& w)
{
    return static_cast<frmCFCTest&>(w).Question().chord;
}

void constructRight(frmExerciseBase& w)
{
    // From the top down: the order does not count.
    const CChord& chord = chordOf(w);
    // Notes are typed from the top down, which also checks that order does not count.
    for (int i = chord.Notes(); i >= 1; --i)
        typeNote(w, chord.Note(i)->Note(), chord.Note(i)->Accidental());
}

void constructWrong(frmExerciseBase& w)
{
    // The letter after the root is no note of a chord built in thirds.
    const CNote& root = *chordOf(w).Note(1);
    // For example, a root with letter 6 gives letter 0, with the root's accidental.
    typeNote(w, (root.Note() + 1) % 7, root.Accidental());
}

// Picks the function in the tree, presses Done and, for a triad or seventh, the chord's quality.
void identifyRight(frmExerciseBase& w)
{
    auto& id = static_cast<frmCFITest&>(w);
    // Selecting by the question's label id picks the right function node without knowing its text.
    id.AnswerTree()->SelectTag(id.Question().labelId);
    button(w, "cmdDone")->click();
    frmQualityDialog* dialog = id.QualityDialog();
    // Only families 0 and 1 open the quality dialog; the test expects a dialog exactly then.
    EXPECT_EQ(dialog != nullptr, id.Question().family <= 1) << "triads and sevenths ask the quality";
    if (dialog) {
        const int chordId = id.Question().chord.ID();
        // Chord ids 1 to 4 map to choices 0 to 3. Other ids take their position in the list, so id
        // 7 gives choice 1 and id 9 gives choice 3.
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
    // The next sibling in the same family is chosen, wrapping the last child to the first.
    id.AnswerTree()->setCurrentItem(family->child((index + 1) % family->childCount()));
    button(w, "cmdDone")->click();
}

// Level 7 (secondary dominants) in construction, level 1 (triads, with their quality) in
// identification; major keys, bass clef.
void bassClefLevel(frmOptionsBase& o)
{
    const bool construction = o.TestType() == TestTypes::HarmonicFunctionConstruction;
    // Construction at level 7 and identification at level 1 give the families checked in the right
    // callbacks below.
    o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(construction ? 7 : 1);
    o.setClave(2);
    checkOk(o);
}

void tellInBox(frmExerciseBase& w)
{
    // The Tell box is a plain QDialog here, accepted as soon as it opens.
    ModalDriver<QDialog> told([](QDialog* box) { box->accept(); });
    button(w, "cmdTell")->click();
}

// Every question of these levels comes from the level's family: secondary dominants (2) in
// construction, triads (0) in identification.
const Exercise kConstruction{
    TestTypes::HarmonicFunctionConstruction, "mnuChordsItemSM2_6", bassClefLevel,
    [](frmExerciseBase& w) {
        // Each right answer first checks that the level gave a secondary-dominant question.
        EXPECT_EQ(static_cast<frmCFCTest&>(w).Question().family, 2);
        constructRight(w);
    },
    constructWrong, tellInBox};

const Exercise kIdentification{
    TestTypes::HarmonicFunctionIdentification, "mnuChordsItemSM3_6", bassClefLevel,
    [](frmExerciseBase& w) {
        EXPECT_EQ(static_cast<frmCFITest&>(w).Question().family, 0);
        identifyRight(w);
    },
    identifyWrong, tellInBox};

// What the options window holds, in one comparable line.
QString describe(const frmOptionsBase& o)
{
    const auto& cf = static_cast<const frmCFOptions&>(o);
    // The clef and key limit come first, then the scale ids, a "/" and the families from the
    // record.
    QStringList fields{QString::number(cf.Clave()), QString::number(cf.LimitKey())};
    for (const qint32 id : cf.MScales())
        fields << QString::number(id);
    fields << QStringLiteral("/");
    for (const qint32 family : cf.Record().Families())
        fields << QString::number(family);
    return fields.join(u' ');
}

using FunctionEndToEnd = ExerciseEndToEnd;

TEST_F(FunctionEndToEnd, FromTheMenuThroughOptionsAndAnswersToOneScoreRow)
{
    // 75 % hits less a quarter of 25 % errors: 68.75 -> 69; 9.6 a minute reaches the 9 wanted.
    const ScoreRun cases[] = {
        {&kConstruction, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69,
         "Harmonic Functions - Construction",
         "Clef: Bass\r\n"
         "Scales used: Major\r\n"
         "Limit key signature to four accidentals\r\n"
         "Harmonic Functions:Secondary Dominants"},
        {&kIdentification, "RWRTR", 4, 3, 1, -1, 25, "10:00 AM", "0.4", 69,
         "Harmonic Functions - Identification",
         "Clef: Bass\r\n"
         "Scales used: Major\r\n"
         "Limit key signature to four accidentals\r\n"
         "Harmonic Functions:Triads"},
    };
    for (const ScoreRun& c : cases)
        runToScoreRow(c);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(FunctionEndToEnd, ATimedRunCountsTheLateAnswerAndEndsBeforeTheNextQuestion)
{
    // EditOpts on makes the options window open, so the timed settings can be set there.
    RunState().CurrentUserProf()->setEditOpts(true);
    // At the default level, whatever family the question is from.
    const std::pair<const Exercise*, void (*)(frmExerciseBase&)> runs[] = {
        {&kConstruction, constructRight}, {&kIdentification, identifyRight}};
    for (const auto& [e, right] : runs) {
        SCOPED_TRACE(e->type);
        const int entries = score().Entries();
        bool shown = false;
        // QPointer lets the test see the window become null once the timed run ends.
        QPointer<frmExerciseBase> w = start(*e, shown, [](frmOptionsBase& o) {
            o.setTimed(true);
            o.setDurationSeconds(60);
            checkOk(o);
        });
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(shown);
        // Advancing 90 s passes the 60-second limit while the first question is still open.
        clock.advance(90000);
        QStringList shownTexts;
        ModalDriver<QMessageBox> box([&](QMessageBox* b) {
            shownTexts << b->text();
            b->accept();
        });
        // The answer given after the limit is still counted, and the end box follows it.
        right(*w);
        clock.advance(kStepMs);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shownTexts, QStringList{QStringLiteral("End of timed exercise.")});
        EXPECT_TRUE(w.isNull());
        ASSERT_EQ(score().Entries(), entries + 1);
        const std::shared_ptr<CScore> sc = score().Scores()->Score(entries + 1);
        EXPECT_EQ(sc->TestType(), e->type);
        // One question, one hit: the run ends before a second question is asked.
        EXPECT_EQ(sc->Notes(), 1);
        EXPECT_EQ(sc->Hits(), 1);
        EXPECT_EQ(sc->Errors(), 0);
    }
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

TEST_F(FunctionEndToEnd, AfterARestartTheStoredOptionsShowOrStartTheExercise)
{
    // The same construction exercise with other options, so the restart has values other than the
    // defaults to keep.
    const Exercise moved{kConstruction.type, kConstruction.menuEntry,
                         [](frmOptionsBase& o) {
                             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(12);
                             o.setClave(5);
                             // At level 12 with clef 5, the line shows key limit 0, scales 1 to 4
                             // and families 0 to 3.
                             EXPECT_EQ(describe(o), QStringLiteral("5 0 1 2 3 4 / 0 1 2 3"));
                             checkOk(o);
                         },
                         kConstruction.right, kConstruction.wrong, kConstruction.tell};
    // describe here reads frmCFOptions, so the options are compared field by field after the
    // restart.
    restartKeepsOptions(moved, describe);
    EXPECT_TRUE(log.isEmpty()) << log.join(u'|').toStdString();
}

} // namespace
