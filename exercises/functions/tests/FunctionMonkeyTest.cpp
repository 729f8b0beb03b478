/*
 * Random-input tests for the harmonic-function construction and identification exercises, each
 * fixture built on TheoryMonkey with frmCFOptions and the exercise's window. Each fixture sets its
 * test type in prepareOptions, leaves chooseOptions empty, gives AnswerRight a way to answer the
 * current question correctly, and returns named, numbered actions from familyActions for drive to
 * pick from. The construction fixture feeds notes straight to the window or clicks its staff. The
 * identification fixture clicks answer-tree nodes, cmdDone and quality-dialog buttons, and adds
 * its own checks through familyFaults and familyReadyFaults.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmQualityDialog.h"
#include "exercises/protocol/testing/TheoryMonkey.h"
#include "notation/CStaffView.h"

#include <QTest>

namespace {

// Both TEST_F bodies pass this same pair of seeds and kActions to drive.
const std::vector<quint32> kSeeds{1, 2026};
constexpr int kActions = 2000;

// Builds a fresh note with the same letter and accidental but the given octave, so a chord tone
// can be entered in any octave the monkey picks.
CNote inOctave(const CNote& note, int octave)
{
    CNote moved;
    moved.Value(note.Note(), note.Accidental(), octave);
    return moved;
}

class CFCMonkey : public TheoryMonkey<frmCFOptions, frmCFCTest> {
protected:
    void prepareOptions(frmCFOptions& o) override
    {
        o.setTestType(TestTypes::HarmonicFunctionConstruction);
    }
    void chooseOptions(frmCFOptions&) override {}
    // Logs the note with run->Note as letter/accidental/octave text before handing it to the
    // window; a note with letter 2, accidental -1 and octave 4 is logged as "2/-1/4".
    void enter(CNote note)
    {
        run->Note(
            QStringLiteral("%1/%2/%3").arg(note.Note()).arg(note.Accidental()).arg(note.Octave()));
        window->notNotifyNote(note);
    }
    // The first chord note not found yet, in any octave.
    void enterUnknown()
    {
        const CChord& chord = window->Question().chord;
        // Chord notes are numbered from 1 to Notes(), and the loop returns after the first unknown
        // one, so one action enters at most one note and does nothing once every note is known.
        for (int i = 1; i <= chord.Notes(); ++i)
            if (!window->Judge().Known(i)) {
                enter(inOctave(*chord.Note(i), run->Between(2, 7)));
                return;
            }
    }
    // Enters every chord note the judge does not yet know, each in a random octave from 2 to 7;
    // Known is checked for each index as the loop reaches it.
    void AnswerRight() override
    {
        const CChord& chord = window->Question().chord;
        for (int i = 1; i <= chord.Notes(); ++i)
            if (!window->Judge().Known(i))
                enter(inOctave(*chord.Note(i), run->Between(2, 7)));
    }
    // Three actions: chord notes that move the answer on, random notes with letter 0 to 6,
    // accidental -2 to 2 and octave 3 to 6 that may be wrong, and mouse input on the staff.
    std::vector<Action> familyActions() override
    {
        return {
            {"chord note", 12, [this] { enterUnknown(); }},
            {"random note", 6,
             [this] {
                 CNote note;
                 note.Value(run->Between(0, 6), run->Between(-2, 2), run->Between(3, 6));
                 enter(note);
             }},
            {"staff double click", 3,
             [this] {
                 CStaffView* staff = window->Staff();
                 // Both coordinates stay between 0 and the size minus one, so the point is always
                 // inside the staff widget.
                 const QPoint at(run->Between(0, staff->width() - 1),
                                 run->Between(0, staff->height() - 1));
                 QTest::mouseClick(staff, Qt::LeftButton, {}, at);
                 QTest::mouseDClick(staff, Qt::LeftButton, {}, at);
                 QTest::mouseRelease(staff, Qt::LeftButton, {}, at);
             }},
        };
    }
};

TEST_F(CFCMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(kSeeds, kActions);
}

class CFIMonkey : public TheoryMonkey<frmCFOptions, frmCFITest> {
protected:
    void prepareOptions(frmCFOptions& o) override
    {
        o.setTestType(TestTypes::HarmonicFunctionIdentification);
    }
    void chooseOptions(frmCFOptions&) override {}
    // Flattens the answer tree into each top-level item followed by its direct children; deeper
    // levels are not collected.
    QList<QTreeWidgetItem*> nodes() const
    {
        QList<QTreeWidgetItem*> all;
        CFunctionTree* tree = window->AnswerTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            all << tree->topLevelItem(i);
            for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
                all << tree->topLevelItem(i)->child(c);
        }
        return all;
    }
    QTreeWidgetItem* randomNode() const
    {
        const QList<QTreeWidgetItem*> all = nodes();
        // run->Between is given the last valid index, size minus one, as its upper bound.
        return all[run->Between(0, int(all.size()) - 1)];
    }
    // The quality button of the chord's ID.
    void pressQuality(int chordId)
    {
        frmQualityDialog* dialog = window->QualityDialog();
        static const QList<int> sevenths{5, 7, 6, 9, 8};
        // IDs 1 to 4 map to buttons 0 to 3; higher IDs use their place in the sevenths list, so ID
        // 5 gives button 0 and ID 9 gives button 3.
        const int index = chordId <= 4 ? chordId - 1 : int(sevenths.indexOf(chordId));
        dialog->ChoiceButton(index)->click();
    }
    void AnswerRight() override
    {
        // When no dialog is open yet, it picks the question's label and presses cmdDone; the
        // second check is a separate if, so it also answers a quality dialog that this cmdDone has
        // just opened.
        if (!window->QualityDialog()) {
            window->AnswerTree()->SelectTag(window->Question().labelId);
            click("cmdDone");
        }
        if (window->QualityDialog())
            pressQuality(window->Question().chord.ID());
    }
    std::vector<Action> familyActions() override
    {
        // "right function" answers the tree without the quality dialog; "quality" and "close the
        // dialog" do nothing while no dialog is open.
        return {
            {"cmdDone", 8, [this] { click("cmdDone"); }},
            {"right answer", 6, [this] { AnswerRight(); }},
            {"right function", 6,
             [this] {
                 window->AnswerTree()->SelectTag(window->Question().labelId);
                 click("cmdDone");
             }},
            {"node click", 12,
             [this] {
                 QTreeWidgetItem* item = randomNode();
                 // Logs the chosen node's first-column text before it is clicked.
                 run->Note(item->text(0));
                 CFunctionTree* tree = window->AnswerTree();
                 // The parent is expanded and the item scrolled into view first, so visualItemRect
                 // gives an on-screen rectangle whose centre the click can hit.
                 if (item->parent())
                     item->parent()->setExpanded(true);
                 tree->scrollToItem(item);
                 QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                                   tree->visualItemRect(item).center());
             }},
            {"expand", 4,
             [this] {
                 QTreeWidgetItem* item = randomNode();
                 item->setExpanded(!item->isExpanded());
             }},
            {"quality", 10,
             [this] {
                 if (frmQualityDialog* dialog = window->QualityDialog())
                     dialog->ChoiceButton(run->Between(0, dialog->Choices() - 1))->click();
             }},
            {"close the dialog", 2,
             [this] {
                 if (frmQualityDialog* dialog = window->QualityDialog())
                     dialog->reject();
             }},
        };
    }
    QStringList familyFaults() override
    {
        // Any open quality dialog while the question's family compares greater than
        // HarmonicFamilies::Sevenths is reported as a fault.
        if (window->QualityDialog() && window->Question().family > HarmonicFamilies::Sevenths)
            return {QStringLiteral("a quality asked for a function that has none")};
        return {};
    }
    QStringList familyReadyFaults() override
    {
        // After a wait, cmdDone has to be enabled again; a disabled button is reported.
        if (!button("cmdDone")->isEnabled())
            return {QStringLiteral("cmdDone disabled after a wait")};
        return {};
    }
};

TEST_F(CFIMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(kSeeds, kActions);
}

} // namespace
