/*
 * Drives the chord construction and identification windows with long random runs through
 * TheoryMonkey, one run per seed with kActions actions each. Before each run, prepareOptions moves
 * the options to one of the five types that follow m_firstType. The chord classes add weighted
 * actions of their own: entering right or random notes and clicking the staff for construction;
 * picking answers and inversions and double clicking for identification. AnswerRight gives the
 * right answer, and familyFaults reports any question whose chord is not among the started
 * options' chords. drive stores the first type before the base run starts, because prepareOptions
 * reads it.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCITest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "exercises/protocol/testing/TheoryMonkey.h"
#include "notation/CStaffView.h"

#include <QRadioButton>
#include <QTest>

namespace {

// Each seed gives its own reproducible run.
const std::vector<quint32> kSeeds{3, 2026};
constexpr int kActions = 1500;

// Chord construction or identification under a run, over the five types of its kind.
template <class TExercise>
class ChordMonkey : public TheoryMonkey<frmCCOptions, TExercise, ChordKeyboard> {
protected:
    using Base = TheoryMonkey<frmCCOptions, TExercise, ChordKeyboard>;
    using Base::run;
    using Base::window;

    void drive(int firstType, const std::vector<quint32>& seeds, int count)
    {
        m_firstType = firstType;
        Base::drive(seeds, count);
    }
    void prepareOptions(frmCCOptions& o) override
    {
        // Between(0, 4) picks the type's offset; with TriadConstruction first, this gives the five
        // construction types that follow it in order. The type is noted so a failing run can be
        // read back.
        const int type = m_firstType + run->Between(0, 4);
        run->Note(QStringLiteral("type %1").arg(type));
        o.setTestType(type);
    }
    void chooseOptions(frmCCOptions&) override {}
    // Keys the base monkey may type, among them the inversion keys R, r, F, f, 1 to 4 and their
    // shifted forms; 'x' has no inversion.
    const char* typedCharacters() const override { return "1234567FfnsSrR!@#$x "; }
    QStringList familyFaults() override
    {
        const CChord& q = window->Question();
        // Every question must be drawn from the chords the exercise started with.
        if (!window->StartedOptions().Chords().contains(q.ID()))
            return {QStringLiteral("chord %1 not allowed").arg(q.ID())};
        return {};
    }

    int m_firstType = TestTypes::TriadConstruction;
};

class CCMonkey : public ChordMonkey<frmCCTest> {
protected:
    void enter(CNote note)
    {
        // Logs letter, accidental and octave before the entry, so the run's log shows exactly what
        // was entered.
        run->Note(QStringLiteral("%1/%2/%3").arg(note.Note()).arg(note.Accidental()).arg(note.Octave()));
        window->notNotifyNote(note);
    }
    // The missing notes placed in their octaves; the last completes the chord.
    void AnswerRight() override
    {
        const CChord chord = window->Question();
        // Position 1 is given at the start, and known positions are skipped, because entering a
        // known note again counts as wrong.
        for (int position = 2; position <= chord.Notes(); ++position)
            if (!window->Construction().Known(position))
                enter(*chord.Note(position));
    }
    std::vector<Action> familyActions() override
    {
        return {
            {"right note", 10,
             [this] {
                 const CChord& chord = window->Question();
                 // Any note of the chord, including the given bass or one already entered, so
                 // repeats are exercised too.
                 enter(*chord.Note(run->Between(1, chord.Notes())));
             }},
            {"whole chord", 4, [this] { AnswerRight(); }},
            {"random note", 6,
             [this] {
                 CNote note;
                 // Letter 0 to 6, accidental -2 to 2, octave 3 to 7; most of these draws are not
                 // chord notes.
                 note.Value(run->Between(0, 6), run->Between(-2, 2), run->Between(3, 7));
                 enter(note);
             }},
            {"staff double click", 3,
             [this] {
                 CStaffView* staff = window->Staff();
                 // A random point that stays inside the staff.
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
        // The question's own chord and inversion, confirmed with cmdDone.
        window->SelectAnswer(window->Question().ID());
        window->ChooseInversion(window->Question().Inversion());
        click("cmdDone");
    }
    QWidget* answers() const
    {
        // Whichever answer view the window shows, the tree or the list.
        return window->AnswerTree()->isVisibleTo(window)
                   ? static_cast<QWidget*>(window->AnswerTree())
                   : window->AnswerList();
    }
    std::vector<Action> familyActions() override
    {
        return {
            {"cmdDone", 10, [this] { click("cmdDone"); }},
            {"right answer", 8, [this] { AnswerRight(); }},
            {"pick a chord", 8,
             [this] {
                 const QList<qint32> chords = window->StartedOptions().Chords();
                 // Index from 0 to size - 1; this needs at least one started chord.
                 window->SelectAnswer(chords[run->Between(0, int(chords.size()) - 1)]);
             }},
            {"inversion", 8,
             [this] {
                 auto* o = window->template findChild<QRadioButton*>(
                     QStringLiteral("optInv_%1").arg(run->Between(0, 4)));
                 QTest::mouseClick(o, Qt::LeftButton);
                 // Now and then the same button is also double clicked.
                 if (run->Chance(30))
                     QTest::mouseDClick(o, Qt::LeftButton);
             }},
            {"double click answers", 3,
             [this] {
                 QWidget* view = answers();
                 // Aims at the scroll area's viewport when the view has one, since that is where
                 // item clicks land.
                 QWidget* port = view->findChild<QWidget*>(QStringLiteral("qt_scrollarea_viewport"));
                 // Near the left edge, in the upper rows of the view.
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
