/*
 * Drives the formula editor dialog through its widgets as a user would, on a CScores owned by the
 * fixture or made fresh for a case. Each test opens the editor on one exercise type with Value and
 * show, moves through the pages with Next, and types into the boxes. It then checks the preview
 * text, the pages visited, the messages raised, and what the stored formula holds after Finish or
 * Cancel. Children are found by object name, so renaming a widget in the editor breaks these
 * tests.
 */
#include "ScoreFixtures.h"

#include "score/frmFormula.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FormulaEditorTest : public ScoreUiTest {
protected:
    void open(int type)
    {
        editor.Value(type, scores);
        editor.show();
    }
    template <class W> W* child(const char* name)
    {
        W* w = editor.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QCheckBox* check(const char* name) { return child<QCheckBox>(name); }
    QPushButton* button(const char* name) { return child<QPushButton>(name); }
    QString preview() { return child<QLabel>("lblFormula")->text(); }
    void next() { button("cmdNext")->click(); }
    void goTo(int page)
    {
        // Stops when Next is disabled on the last page, so asking for a page the type skips ends
        // in the assertion below. A fatal assertion here only leaves this helper; the calling test
        // goes on.
        while (editor.CurrentPage() != page && button("cmdNext")->isEnabled())
            next();
        ASSERT_EQ(editor.CurrentPage(), page);
    }
    // Types text into a box the way the user does, answering any message that pops up.
    QString typeInto(QLineEdit* target, const QString& text)
    {
        QString message;
        // Any message box opened while the keys are typed is read and accepted through the driver.
        // When none opens, the returned message stays empty.
        ModalDriver<frmMessBox> driver([&](frmMessBox* messageBox) {
            message = messageBox->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            messageBox->accept();
        });
        // Selecting everything first makes the typed text replace the box's content; an empty text
        // sends no keys and leaves the content as it was.
        target->selectAll();
        QTest::keyClicks(target, text);
        return message;
    }

    CScores scores;
    frmFormula editor;
};

} // namespace

TEST_F(FormulaEditorTest, TypesWithoutRepeatsSkipTheRepeatsPage)
{
    struct Case {
        int type;
        QList<int> pages;
    };
    // Types 1 and 26 go from page 2 straight to page 4. In FormulaTest's initial table both have a
    // repeat of -1, while types 3 and 10 have 8 and 16 and do show page 3.
    const Case cases[] = {{1, {1, 2, 4}}, {3, {1, 2, 3, 4}}, {10, {1, 2, 3, 4}}, {26, {1, 2, 4}}};
    for (const Case& c : cases) {
        open(c.type);
        EXPECT_EQ(editor.Pages(), c.pages) << c.type;
        EXPECT_EQ(editor.CurrentPage(), 1);
        EXPECT_FALSE(button("cmdBack")->isEnabled());
        QList<int> visited{editor.CurrentPage()};
        while (button("cmdNext")->isEnabled()) {
            next();
            visited << editor.CurrentPage();
        }
        EXPECT_EQ(visited, c.pages);
        EXPECT_TRUE(button("cmdBack")->isEnabled());
        // Rejecting closes the editor, so the next case opens it again through Value.
        editor.reject();
    }
}

TEST_F(FormulaEditorTest, PagesShowTheDefaultFormula)
{
    struct Case {
        int type;
        QString name, errors, minNotes, deduction, preview;
    };
    const Case cases[] = {
        {1, "Intervals - Construction", "4", "10", "2", "Score = Hits - Errors / 4"},
        {10, "Melodic Dictation", "6", "0", "-1", "Score = Hits - Errors / 6 - Repeats / 16"},
    };
    for (const Case& c : cases) {
        open(c.type);
        EXPECT_EQ(child<QLabel>("lblTest")->text(), c.name);
        EXPECT_FALSE(button("cmdDefault")->isVisible());
        EXPECT_EQ(preview(), c.preview);
        goTo(frmFormula::ErrorsPage);
        EXPECT_TRUE(child<QGroupBox>("fErrors")->isVisible());
        EXPECT_FALSE(check("chkErrors")->isChecked());
        EXPECT_EQ(box("txtErrors")->text(), c.errors);
        EXPECT_TRUE(button("cmdDefault")->isVisible());
        EXPECT_TRUE(button("cmdDefault")->isEnabled());
        // chkDeduction starts checked, which keeps the deduction off: its boxes and the default
        // button are disabled, and the preview has no deductions part.
        goTo(frmFormula::DeductionPage);
        EXPECT_FALSE(child<QGroupBox>("fErrors")->isVisible());
        EXPECT_TRUE(child<QGroupBox>("fDeduction")->isVisible());
        EXPECT_TRUE(check("chkDeduction")->isChecked());
        EXPECT_EQ(box("txtMinNotes")->text(), c.minNotes);
        EXPECT_EQ(box("txtDeduction")->text(), c.deduction);
        EXPECT_FALSE(box("txtMinNotes")->isEnabled());
        EXPECT_FALSE(button("cmdDefault")->isEnabled());
        EXPECT_EQ(preview(), c.preview);
        editor.reject();
    }
}

TEST_F(FormulaEditorTest, SwitchingTheDeductionOnIsStoredOnFinish)
{
    open(1);
    goTo(frmFormula::DeductionPage);
    // Unchecking chkDeduction turns the deduction on. The boxes become editable, the preview gains
    // the deductions part, and after Finish the stored formula has UseDeduction true with its
    // numbers unchanged.
    check("chkDeduction")->setChecked(false);
    EXPECT_TRUE(box("txtDeduction")->isEnabled());
    EXPECT_EQ(preview(), QStringLiteral("Score = Hits - Errors / 4 - Deductions"));
    button("cmdClose")->click();
    EXPECT_TRUE(editor.Accepted());
    const auto f = scores.Formula(1);
    EXPECT_TRUE(f->UseDeduction());
    EXPECT_EQ(f->MinNotes(), 10);
    EXPECT_EQ(f->Deduction(), 2);
    EXPECT_EQ(f->Errors(), 4);
    EXPECT_EQ(f->Repeat(), -1);
}

TEST_F(FormulaEditorTest, EditsAndDiscardsReachTheStoredFormula)
{
    struct Case {
        const char* what;
        int type;
        int page;
        const char* target;
        QString text;
        const char* discard;
        QString preview;
        qint16 errors, repeat;
    };
    // Type 3 starts with 4 for errors and 8 for repeats; each case changes one of them and keeps
    // the other. Checking a discard box stores 0 for that part and drops it from the preview.
    const Case cases[] = {
        {"new error divisor", 3, 2, "txtErrors", "5", nullptr,
         "Score = Hits - Errors / 5 - Repeats / 8", 5, 8},
        {"errors discarded", 3, 2, "txtErrors", "", "chkErrors", "Score = Hits - Repeats / 8", 0,
         8},
        {"new repeat divisor", 3, 3, "txtRepeat", "12", nullptr,
         "Score = Hits - Errors / 4 - Repeats / 12", 4, 12},
        {"repeats discarded", 3, 3, "txtRepeat", "", "chkRepeat", "Score = Hits - Errors / 4", 4,
         0},
    };
    for (const Case& c : cases) {
        // A fresh CScores for each case keeps one case's stored edits out of the next.
        CScores fresh;
        editor.Value(c.type, fresh);
        editor.show();
        goTo(c.page);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(typeInto(box(c.target), c.text), QString()) << c.what;
        }
        if (c.discard)
            check(c.discard)->setChecked(true);
        EXPECT_EQ(preview(), c.preview) << c.what;
        button("cmdClose")->click();
        const auto f = fresh.Formula(c.type);
        EXPECT_EQ(f->Errors(), c.errors) << c.what;
        EXPECT_EQ(f->Repeat(), c.repeat) << c.what;
        // Storing a formula moves it to the end of the set, as Add does in FormulaTest.
        EXPECT_EQ(fresh.Formulas().Item(fresh.Formulas().Count())->TestType(), c.type);
    }
}

TEST_F(FormulaEditorTest, ALetterInABoxIsRefusedAtOnce)
{
    struct Case {
        int page;
        const char* target;
        QString message;
    };
    const Case cases[] = {
        {2, "txtErrors", "Please specify a valid number for Errors."},
        {3, "txtRepeat", "Please specify a valid number for Repeats."},
        {4, "txtMinNotes", "Please specify the minimum number of exercises per minute."},
        {4, "txtDeduction", "Please specify the deduction."},
    };
    for (const Case& c : cases) {
        open(3);
        goTo(c.page);
        // The deduction boxes stay disabled until chkDeduction is cleared, so it is cleared before
        // typing into them.
        if (c.page == frmFormula::DeductionPage)
            check("chkDeduction")->setChecked(false);
        // The message comes as soon as the letter is typed, and focus goes back to the same box.
        EXPECT_EQ(typeInto(box(c.target), QStringLiteral("x")), c.message) << c.target;
        EXPECT_EQ(editor.focusWidget(), box(c.target)) << c.target;
        editor.reject();
    }
}

TEST_F(FormulaEditorTest, AnEmptyBoxKeepsThePageOnNext)
{
    open(1);
    goTo(frmFormula::ErrorsPage);
    EXPECT_EQ(typeInto(box("txtErrors"), QString()), QString());
    // typeInto with an empty text leaves the old value in place, so the box is emptied here.
    box("txtErrors")->clear();
    QString message;
    ModalDriver<frmMessBox> driver([&](frmMessBox* b) {
        message = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
        b->accept();
    });
    // Next checks the empty box, shows the errors message and does not leave the errors page.
    next();
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(message, QStringLiteral("Please specify a valid number for Errors."));
    EXPECT_EQ(editor.CurrentPage(), frmFormula::ErrorsPage);
    EXPECT_TRUE(child<QGroupBox>("fErrors")->isVisible());
}

TEST_F(FormulaEditorTest, DefaultValueRefillsTheBox)
{
    open(1);
    goTo(frmFormula::ErrorsPage);
    // 9 changes only the preview's divisor. Default then puts back the type's value of 4, and the
    // preview follows.
    typeInto(box("txtErrors"), QStringLiteral("9"));
    EXPECT_EQ(preview(), QStringLiteral("Score = Hits - Errors / 9"));
    button("cmdDefault")->click();
    EXPECT_EQ(box("txtErrors")->text(), QStringLiteral("4"));
    EXPECT_EQ(preview(), QStringLiteral("Score = Hits - Errors / 4"));
}

TEST_F(FormulaEditorTest, CancelKeepsAndFinishOnTheFirstPageRestoresTheFormula)
{
    struct Case {
        const char* button;
        bool accepted;
        bool movedToTheEnd;
    };
    // Cancel is tried after typing a new errors value; Finish is pressed on the first page without
    // changes.
    const Case cases[] = {{"cmdCancel", false, false}, {"cmdClose", true, true}};
    for (const Case& c : cases) {
        CScores fresh;
        // Type 5 is added before type 6, so type 6 stays last unless the editor stores type 5
        // again.
        fresh.AddFormula(5, 3, -1, 7, true, 1);
        fresh.AddFormula(6, 4, -1, 10, false, 2);
        editor.Value(5, fresh);
        editor.show();
        if (c.accepted == false) {
            goTo(frmFormula::ErrorsPage);
            typeInto(box("txtErrors"), QStringLiteral("8"));
        }
        button(c.button)->click();
        EXPECT_EQ(editor.Accepted(), c.accepted);
        EXPECT_FALSE(editor.isVisible());
        const auto f = fresh.Formula(5);
        // Either way the stored values stay as added. Cancel drops the typed 8, and Finish writes
        // the unchanged values back, which moves type 5 to the end.
        EXPECT_EQ(f->Errors(), 3);
        EXPECT_EQ(f->MinNotes(), 7);
        EXPECT_TRUE(f->UseDeduction());
        EXPECT_EQ(f->Deduction(), 1);
        EXPECT_EQ(fresh.Formulas().Item(fresh.Formulas().Count())->TestType(),
                  c.movedToTheEnd ? 5 : 6);
    }
}
