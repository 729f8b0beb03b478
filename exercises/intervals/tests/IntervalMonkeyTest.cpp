/*
 * Random-use tests of the two interval exercises. Each fixture subclasses TheoryMonkey with an
 * options form, an exercise window and IntervalKeyboard, and fills in the options to pick, a right
 * answer and a family of extra actions for the base's drive. The construction fixture enters notes
 * three ways: by a direct call, by key presses and by staff mouse clicks. The identification
 * fixture clicks answer radio buttons and reports two faults of its own: the enabled qualities
 * must match the chosen number, and cmdDone must be enabled after a wait.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/intervals/tests/IntervalFakes.h"
#include "exercises/protocol/testing/TheoryMonkey.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

const std::vector<quint32> kSeeds{1, 2026};
constexpr int kActions = 2000;

class ICMonkey : public TheoryMonkey<frmICOptions, frmICTest, IntervalKeyboard> {
protected:
    // Picks one of the three direction radio buttons; the index range 0 to 2 matches the three
    // names.
    void chooseOptions(frmICOptions& o) override
    {
        const char* directions[] = {"optAsc", "optDesc", "optBoth"};
        o.findChild<QRadioButton*>(QLatin1String(directions[run->Between(0, 2)]))->click();
    }
    // Keeps letter and accidental but draws a new octave from 3 to 6, because a construction
    // answer is judged by letter and accidental in any octave.
    CNote inAnyOctave(const CNote& note)
    {
        CNote moved;
        moved.Value(note.Note(), note.Accidental(), run->Between(3, 6));
        return moved;
    }
    // Logs the note as letter/accidental/octave through run->Note before it is handed to the
    // window, so a failing seed shows what was entered.
    void enter(CNote note)
    {
        run->Note(
            QStringLiteral("%1/%2/%3").arg(note.Note()).arg(note.Accidental()).arg(note.Octave()));
        window->notNotifyNote(note);
    }
    void AnswerRight() override { enter(inAnyOctave(*window->Question().Note2())); }
    std::vector<Action> familyActions() override
    {
        return {
            {"right note", 8, [this] { AnswerRight(); }},
            {"typed right note", 4,
             [this] {
                 // Types the answer as a digit, '1' plus the letter index (0 gives '1', 6 gives
                 // '7'), then an accidental key. Accidental() runs from -2 to 2 and is shifted by
                 // 2 to index the five key strings, so -1 selects "f".
                 const CNote& second = *window->Question().Note2();
                 const char* accidentals[] = {"F", "f", "n", "s", "S"};
                 QTest::keyClick(window, char('1' + second.Note()));
                 QTest::keyClicks(window, QLatin1String(accidentals[second.Accidental() + 2]));
             }},
            {"enharmonic note", 4,
             [this] { enter(inAnyOctave(Enharmonic(*window->Question().Note2()))); }},
            {"random note", 6,
             [this] {
                 // Any letter, accidental from -2 to 2 and octave 3 to 6, so right and wrong notes
                 // both turn up.
                 CNote note;
                 note.Value(run->Between(0, 6), run->Between(-2, 2), run->Between(3, 6));
                 enter(note);
             }},
            {"staff double click", 3,
             [this] {
                 // The x is the second note's column, mapped from staff to widget coordinates, and
                 // the y is any row inside the widget; click, double click and release make a full
                 // double-click sequence.
                 CStaffView* staff = window->Staff();
                 const QPoint at(staff->FromStaff(QPointF(frmICTest::kSecondNoteX, 0)).x(),
                                 run->Between(0, staff->height() - 1));
                 QTest::mouseClick(staff, Qt::LeftButton, {}, at);
                 QTest::mouseDClick(staff, Qt::LeftButton, {}, at);
                 QTest::mouseRelease(staff, Qt::LeftButton, {}, at);
             }},
        };
    }
};

TEST_F(ICMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(kSeeds, kActions);
}

class IIMonkey : public TheoryMonkey<frmIIOptions, frmIITest, IntervalKeyboard> {
protected:
    // Leaves the identification options as they load.
    void chooseOptions(frmIIOptions&) override {}
    // Radio buttons are named row_index, for example optInt1_0 for the first number.
    QRadioButton* option(const char* row, int index) const
    {
        return window->findChild<QRadioButton*>(QStringLiteral("%1_%2").arg(row).arg(index));
    }
    // Chooses the number row or the quality row with even odds, then an index within that row's
    // size.
    QRadioButton* randomOption()
    {
        return run->Chance(50)
                   ? option("optInt1", run->Between(0, IdentificationAnswer::kNumbers - 1))
                   : option("optInt2", run->Between(0, IdentificationAnswer::kQualities - 1));
    }
    // Maps the question's ID to the number and quality that name it, selects both and confirms
    // with cmdDone.
    void AnswerRight() override
    {
        const auto [number, quality] = SelectionFor(window->Question().ID());
        window->Select(number, quality);
        click("cmdDone");
    }
    std::vector<Action> familyActions() override
    {
        return {
            {"cmdDone", 10, [this] { click("cmdDone"); }},
            {"right answer", 8, [this] { AnswerRight(); }},
            {"option", 14,
             [this] {
                 // The object name is logged before the click so a failing run can be traced.
                 QRadioButton* o = randomOption();
                 run->Note(o->objectName());
                 QTest::mouseClick(o, Qt::LeftButton);
             }},
            {"double click", 4,
             [this] {
                 QRadioButton* o = randomOption();
                 run->Note(o->objectName());
                 QTest::mouseClick(o, Qt::LeftButton);
                 QTest::mouseDClick(o, Qt::LeftButton);
                 QTest::mouseRelease(o, Qt::LeftButton);
             }},
            {"staff note", 1,
             [this] {
                 // Sends the window a note with a random MIDI value from 48 to 84 through its note
                 // input; the family checks must still hold afterwards.
                 CNote note;
                 note.setMIDIVal(run->Between(48, 84));
                 window->notNotifyNote(note);
             }},
        };
    }
    // Returns a single fault when either row lacks a selection, since QualityEnabled needs a valid
    // number. Otherwise each quality button's enabled state must match QualityEnabled for the
    // chosen number; for example, number 2 enables only qualities 2 to 4.
    QStringList familyFaults() override
    {
        QStringList faults;
        const int number = window->SelectedNumber();
        if (number < 0 || window->SelectedQuality() < 0)
            return {QStringLiteral("a row without a selection")};
        for (int q = 0; q < IdentificationAnswer::kQualities; ++q)
            if (option("optInt2", q)->isEnabled() !=
                IdentificationAnswer::QualityEnabled(number, q))
                faults << QStringLiteral("quality %1 enabled wrongly for number %2")
                              .arg(q)
                              .arg(number);
        return faults;
    }
    // A disabled cmdDone is the only ready fault this family checks.
    QStringList familyReadyFaults() override
    {
        if (!button("cmdDone")->isEnabled())
            return {QStringLiteral("cmdDone disabled after a wait")};
        return {};
    }
};

TEST_F(IIMonkey, RandomUseKeepsTheCountAndNeverSticks)
{
    drive(kSeeds, kActions);
}

} // namespace
