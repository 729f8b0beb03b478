/*
 * A modal wizard for one exercise type's score formula. Value copies the formula's five values
 * from a CScores into members and builds the page list: Intro, Errors, Repeats only for types that
 * have them, then Deduction. enterPage fills a page's boxes with signals blocked, then runs that
 * page's handlers to read the values back. leavePage validates and hides the frame only on
 * success, so Next and Back stay put on a bad entry. Every edit or toggle re-reads a box into the
 * copies and redraws the formula line, and only Finish writes the copies back through AddFormula.
 */
#include "score/frmFormula.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "exercises/ExerciseCatalogue.h"
#include "score/CScores.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/WidgetNaming.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Messages refuse shows when a box does not hold a readable whole number in the 16-bit range.
constexpr int kErrorsMessage = TextId::PleaseSpecifyAValidNumberFor;
constexpr int kRepeatsMessage = TextId::PleaseSpecifyAValidNumberFor1282;
constexpr int kMinNotesMessage = TextId::PleaseSpecifyTheMinimumNumber;
constexpr int kDeductionMessage = TextId::PleaseSpecifyTheDeduction;

// The explanation of each page, by page number.
int explanationText(int page)
{
    // Intro and any page number not listed fall to the general text.
    switch (page) {
    case frmFormula::ErrorsPage:
        return TextId::TheErrorPercentIsDividedBy;
    case frmFormula::RepeatsPage:
        return TextId::TheRepeatPercentIsDividedBy;
    case frmFormula::DeductionPage:
        return TextId::ToCalculateTheDeductionSpecify;
    default:
        return TextId::IfYouWouldLikeToModify;
    }
}

} // namespace

// Member initialisation follows declaration order in the header, which declares each group box
// before its children, so the frame pointer is already set when a child uses it as parent;
// reordering those members would hand a child a null parent.
frmFormula::frmFormula(QWidget* parent)
    : QDialog(parent), m_Label1(Named(new QLabel(this), "Label1")),
      m_lblTest(Named(new QLabel(this), "lblTest")), m_Label2(Named(new QLabel(this), "Label2")),
      m_lblFormula(Named(new QLabel(this), "lblFormula")),
      m_lblText(Named(new QLabel(this), "lblText")),
      m_fErrors(Named(new QGroupBox(this), "fErrors")),
      m_lblErrors(Named(new QLabel(m_fErrors), "lblErrors")),
      m_txtErrors(Named(new QLineEdit(m_fErrors), "txtErrors")),
      m_chkErrors(Named(new QCheckBox(m_fErrors), "chkErrors")),
      m_fRepeat(Named(new QGroupBox(this), "fRepeat")),
      m_lblRepeat(Named(new QLabel(m_fRepeat), "lblRepeat")),
      m_txtRepeat(Named(new QLineEdit(m_fRepeat), "txtRepeat")),
      m_chkRepeat(Named(new QCheckBox(m_fRepeat), "chkRepeat")),
      m_fDeduction(Named(new QGroupBox(this), "fDeduction")),
      m_lblMinNotes(Named(new QLabel(m_fDeduction), "lblMinNotes")),
      m_txtMinNotes(Named(new QLineEdit(m_fDeduction), "txtMinNotes")),
      m_lblDeduction(Named(new QLabel(m_fDeduction), "lblDeduction")),
      m_txtDeduction(Named(new QLineEdit(m_fDeduction), "txtDeduction")),
      m_chkDeduction(Named(new QCheckBox(m_fDeduction), "chkDeduction")),
      m_cmdCancel(Named(new QPushButton(this), "cmdCancel")),
      m_cmdBack(Named(new QPushButton(this), "cmdBack")),
      m_cmdNext(Named(new QPushButton(this), "cmdNext")),
      m_cmdClose(Named(new QPushButton(this), "cmdClose")),
      m_cmdDefault(Named(new QPushButton(this), "cmdDefault")),
      m_cmdHelp(Named(new QPushButton(this), "cmdHelp"))
{
    setObjectName(QStringLiteral("frmFormula"));
    setModal(true);
    m_lblText->setWordWrap(true);
    m_lblFormula->setWordWrap(true);
    // At most one frame shows at a time: enterPage shows the current page's frame and leavePage
    // hides it.
    for (QGroupBox* frame : {m_fErrors, m_fRepeat, m_fDeduction})
        frame->hide();
    m_cmdBack->setEnabled(false);
    // Next is the default button, so Enter moves forward.
    m_cmdNext->setDefault(true);
    placeControls();
    applyCaptions();
    // Connections come last, so no handler runs while the controls are being built and captioned.
    connectControls();
}

void frmFormula::placeControls()
{
    auto* errors = new QGridLayout(m_fErrors);
    errors->addWidget(m_lblErrors, 0, 0);
    errors->addWidget(m_txtErrors, 0, 1);
    errors->addWidget(m_chkErrors, 1, 0, 1, 2);
    auto* repeat = new QGridLayout(m_fRepeat);
    repeat->addWidget(m_lblRepeat, 0, 0);
    repeat->addWidget(m_txtRepeat, 0, 1);
    repeat->addWidget(m_chkRepeat, 1, 0, 1, 2);
    auto* deduction = new QGridLayout(m_fDeduction);
    deduction->addWidget(m_lblMinNotes, 0, 0);
    deduction->addWidget(m_txtMinNotes, 0, 1);
    deduction->addWidget(m_lblDeduction, 1, 0);
    deduction->addWidget(m_txtDeduction, 1, 1);
    deduction->addWidget(m_chkDeduction, 2, 0, 1, 2);

    auto* heading = new QVBoxLayout;
    auto* test = new QHBoxLayout;
    test->addWidget(m_Label1);
    test->addWidget(m_lblTest, 1);
    heading->addLayout(test);
    heading->addWidget(m_Label2);
    heading->addWidget(m_lblFormula);

    // Hidden frames take no room in a Qt layout, so the explanation shares the row only with the
    // one frame showing.
    auto* page = new QHBoxLayout;
    page->addWidget(m_lblText, 1);
    page->addWidget(m_fErrors);
    page->addWidget(m_fRepeat);
    page->addWidget(m_fDeduction);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdHelp);
    buttons->addWidget(m_cmdDefault);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdCancel);
    buttons->addWidget(m_cmdBack);
    buttons->addWidget(m_cmdNext);
    buttons->addWidget(m_cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(page, 1);
    layout->addLayout(buttons);
}

void frmFormula::applyCaptions()
{
    setWindowTitle(LoadText(TextId::Formula));
    m_Label1->setText(LoadText(TextId::TheScoreOfExercise));
    m_Label2->setText(LoadText(TextId::IsCalculatedUsingTheFollowing));
    m_lblErrors->setText(LoadText(TextId::Errors1063));
    m_chkErrors->setText(LoadText(TextId::DiscardErrors));
    m_lblRepeat->setText(LoadText(TextId::Repetitions1264));
    m_chkRepeat->setText(LoadText(TextId::DiscardRepetitions));
    m_lblMinNotes->setText(LoadText(TextId::MinimumNumberOfExercisesPerMinute));
    m_lblDeduction->setText(LoadText(TextId::DeductionForNotRealizedExercises));
    m_chkDeduction->setText(LoadText(TextId::DiscardNumberOfRealizedExercises));
    m_cmdCancel->setText(LoadText(TextId::Cancel));
    m_cmdBack->setText(LoadText(TextId::Back));
    m_cmdNext->setText(LoadText(TextId::Next));
    m_cmdClose->setText(LoadText(TextId::Finish));
    m_cmdDefault->setText(LoadText(TextId::DefaultValue));
    m_cmdHelp->setText(LoadText(TextId::Help));
}

void frmFormula::connectControls()
{
    // Only non-empty texts are checked, so clearing a box to retype it says nothing.
    const auto onText = [this](QLineEdit* box, void (frmFormula::*handler)()) {
        // Capturing the member-function pointer lets one helper serve all four boxes.
        connect(box, &QLineEdit::textChanged, this, [this, handler](const QString& text) {
            if (!text.isEmpty())
                (this->*handler)();
        });
    };
    onText(m_txtErrors, &frmFormula::txtErrors_Change);
    onText(m_txtRepeat, &frmFormula::txtRepeat_Change);
    onText(m_txtMinNotes, &frmFormula::txtMinNotes_Change);
    onText(m_txtDeduction, &frmFormula::txtDeduction_Change);
    // toggled fires on programmatic setChecked as well as on clicks, which is why the page fillers
    // block these signals while they set the boxes.
    connect(m_chkErrors, &QCheckBox::toggled, this, &frmFormula::chkErrors_Click);
    connect(m_chkRepeat, &QCheckBox::toggled, this, &frmFormula::chkRepeat_Click);
    connect(m_chkDeduction, &QCheckBox::toggled, this, &frmFormula::chkDeduction_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmFormula::cmdNext_Click);
    connect(m_cmdBack, &QPushButton::clicked, this, &frmFormula::cmdBack_Click);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmFormula::cmdClose_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmFormula::cmdCancel_Click);
    connect(m_cmdDefault, &QPushButton::clicked, this, &frmFormula::cmdDefault_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmFormula::cmdHelp_Click);
}

void frmFormula::Value(qint32 lTestType, CScores& scs)
{
    m_testType = lTestType;
    m_scores = &scs;
    m_lblTest->setText(TestTypeName(lTestType));
    const std::shared_ptr<CFormula> formula = scs.Formula(lTestType);
    // Only these copies change while the wizard runs; the stored formula is touched only by
    // cmdClose_Click.
    m_errors = formula->Errors();
    m_repeat = formula->Repeat();
    m_minNotes = formula->MinNotes();
    m_useDeduction = formula->UseDeduction();
    m_deduction = formula->Deduction();
    // A stored repeat of -1 marks a type without repeats, so the list becomes {1, 2, 4} instead of
    // {1, 2, 3, 4}.
    m_pages = {Intro, ErrorsPage};
    if (m_repeat != -1)
        m_pages.append(RepeatsPage);
    m_pages.append(DeductionPage);
    // Everything is reset here, so the same window can be loaded again with another type.
    m_position = 0;
    m_accepted = false;
    m_cmdBack->setEnabled(false);
    m_cmdNext->setEnabled(true);
    enterPage(Intro);
    // enterPage(Intro) fills no boxes, so the preview is drawn here from the freshly loaded
    // values.
    drawPreview();
}

int frmFormula::CurrentPage() const
{
    // value() gives Intro for an out-of-range position, as with the empty list before Value has
    // run.
    return m_pages.value(m_position, Intro);
}

QGroupBox* frmFormula::frameOf(int page) const
{
    switch (page) {
    case ErrorsPage:
        return m_fErrors;
    case RepeatsPage:
        return m_fRepeat;
    case DeductionPage:
        return m_fDeduction;
    default:
        return nullptr;
    }
}

void frmFormula::enterPage(int page)
{
    // The explanation is centred only on the intro page, and the Default button is hidden there
    // because the intro page has no values.
    m_lblText->setText(LoadText(explanationText(page)));
    m_lblText->setAlignment(page == Intro ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    m_cmdDefault->setVisible(page != Intro);
    switch (page) {
    case ErrorsPage:
        fillErrorsPage();
        break;
    case RepeatsPage:
        fillRepeatsPage();
        break;
    case DeductionPage:
        fillDeductionPage();
        break;
    default:
        break;
    }
    if (QGroupBox* frame = frameOf(page))
        frame->show();
}

// A stored 0 means errors are discarded: the box is checked and the text shows the type's default,
// so unchecking offers a usable number. With a default of 5, a stored 0 gives checked and "5",
// while a stored 3 gives unchecked and "3".
void frmFormula::fillErrorsPage()
{
    const qint32 errors = m_errors;
    {
        // With both signals blocked, setChecked cannot run the handler against the old text before
        // the new text is set.
        const QSignalBlocker blockCheck(m_chkErrors);
        const QSignalBlocker blockText(m_txtErrors);
        m_chkErrors->setChecked(errors == 0);
        m_txtErrors->setText(
            QString::number(errors != 0 ? errors : m_scores->FormulaDefError(m_testType)));
    }
    // The boxes' own handlers take the values, as if the user had set them.
    chkErrors_Click();
    txtErrors_Change();
}

// Same scheme as the errors page: a stored 0 means discarded, and the box shows the type's
// default.
void frmFormula::fillRepeatsPage()
{
    const qint32 repeat = m_repeat;
    {
        const QSignalBlocker blockCheck(m_chkRepeat);
        const QSignalBlocker blockText(m_txtRepeat);
        m_chkRepeat->setChecked(repeat == 0);
        m_txtRepeat->setText(
            QString::number(repeat != 0 ? repeat : m_scores->FormulaDefRepeat(m_testType)));
    }
    chkRepeat_Click();
    txtRepeat_Change();
}

void frmFormula::fillDeductionPage()
{
    const bool use = m_useDeduction;
    // When the deduction is not in use, both boxes show the type's defaults rather than the stored
    // numbers.
    const qint32 minNotes = use ? m_minNotes : m_scores->FormulaDefMinNotes(m_testType);
    const qint32 deduction = use ? m_deduction : m_scores->FormulaDefDeduction(m_testType);
    {
        const QSignalBlocker blockCheck(m_chkDeduction);
        const QSignalBlocker blockMin(m_txtMinNotes);
        const QSignalBlocker blockDeduction(m_txtDeduction);
        m_chkDeduction->setChecked(!use);
        m_txtMinNotes->setText(QString::number(minNotes));
        m_txtDeduction->setText(QString::number(deduction));
    }
    // chkDeduction_Click reads the boxes and sets m_useDeduction from the check box; the two text
    // handlers then validate and redraw.
    chkDeduction_Click();
    txtMinNotes_Change();
    txtDeduction_Change();
}

// The validators may show a message and focus the bad box; returning false keeps the frame on
// screen and the position unchanged.
bool frmFormula::leavePage(int page)
{
    bool ok = true;
    switch (page) {
    case ErrorsPage:
        ok = validateErrors();
        break;
    case RepeatsPage:
        ok = validateRepeat();
        break;
    case DeductionPage: {
        // Both boxes are checked, so the user hears of both mistakes at once.
        const bool minNotes = validateMinNotes();
        const bool deduction = validateDeduction();
        ok = minNotes && deduction;
        break;
    }
    default:
        break;
    }
    if (!ok)
        return false;
    // Intro has no frame, so only the filled pages hide anything.
    if (QGroupBox* frame = frameOf(page))
        frame->hide();
    return true;
}

// Trims the text and parses it as a double with QString's C-locale rules, so "1,5" fails. It then
// rounds to the nearest whole number: "2.5" gives 2, "3.5" gives 4, "1e3" gives 1000, and "40000"
// fails the range check.
bool frmFormula::readBox(QLineEdit* box, qint32& value) const
{
    bool ok = false;
    const double number = box->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    // Whole numbers as the old integer conversion made them: halves to even.
    const double whole = std::nearbyint(number);
    if (whole < -32768 || whole > 32767)
        return false;
    // The value is written only on success, so a failed read leaves the previous copy as it was.
    value = qint32(whole);
    return true;
}

void frmFormula::refuse(QLineEdit* box, int textId)
{
    ShowMessage(LoadText(textId), QString(), this);
    box->setFocus();
}

// Runs both on leaving the page and on every non-empty edit, so text that cannot be read, such as
// "-", brings up the message while it is being typed. A checked box sets 0 whatever the text.
bool frmFormula::validateErrors()
{
    if (m_chkErrors->isChecked()) {
        m_errors = 0;
        return true;
    }
    if (readBox(m_txtErrors, m_errors))
        return true;
    refuse(m_txtErrors, kErrorsMessage);
    return false;
}

bool frmFormula::validateRepeat()
{
    if (m_chkRepeat->isChecked()) {
        m_repeat = 0;
        return true;
    }
    if (readBox(m_txtRepeat, m_repeat))
        return true;
    refuse(m_txtRepeat, kRepeatsMessage);
    return false;
}

// Has no discard check: the minimum box must hold a number to leave the page even when the
// deduction is discarded.
bool frmFormula::validateMinNotes()
{
    if (readBox(m_txtMinNotes, m_minNotes))
        return true;
    refuse(m_txtMinNotes, kMinNotesMessage);
    return false;
}

bool frmFormula::validateDeduction()
{
    if (m_chkDeduction->isChecked()) {
        m_deduction = 0;
        return true;
    }
    if (readBox(m_txtDeduction, m_deduction))
        return true;
    refuse(m_txtDeduction, kDeductionMessage);
    return false;
}

// The preview is redrawn even when validation fails; the copy then keeps its last good value.
void frmFormula::txtErrors_Change()
{
    validateErrors();
    drawPreview();
}

void frmFormula::txtRepeat_Change()
{
    validateRepeat();
    drawPreview();
}

void frmFormula::txtMinNotes_Change()
{
    validateMinNotes();
    drawPreview();
}

void frmFormula::txtDeduction_Change()
{
    validateDeduction();
    drawPreview();
}

// Uses readBox rather than the validator, so toggling never brings up a message; text that cannot
// be read leaves m_errors as it was.
void frmFormula::chkErrors_Click()
{
    const bool discard = m_chkErrors->isChecked();
    m_txtErrors->setEnabled(!discard);
    // m_cmdDefault is shared by all pages, and the last toggle handler to run sets its state; each
    // filler runs its page's handler, so the button matches the page that is showing.
    m_cmdDefault->setEnabled(!discard);
    if (discard)
        m_errors = 0;
    else
        readBox(m_txtErrors, m_errors);
    drawPreview();
}

void frmFormula::chkRepeat_Click()
{
    const bool discard = m_chkRepeat->isChecked();
    m_txtRepeat->setEnabled(!discard);
    m_cmdDefault->setEnabled(!discard);
    if (discard)
        m_repeat = 0;
    else
        readBox(m_txtRepeat, m_repeat);
    drawPreview();
}

// The minimum is read either way, but the deduction only while it is in use; when discarded,
// m_deduction keeps its value until validateDeduction sets it to 0.
void frmFormula::chkDeduction_Click()
{
    const bool discard = m_chkDeduction->isChecked();
    m_txtMinNotes->setEnabled(!discard);
    m_txtDeduction->setEnabled(!discard);
    m_cmdDefault->setEnabled(!discard);
    readBox(m_txtMinNotes, m_minNotes);
    if (!discard)
        readBox(m_txtDeduction, m_deduction);
    // Apart from Value, this is the only place m_useDeduction changes.
    m_useDeduction = !discard;
    drawPreview();
}

// Does nothing on the last page or when the current page does not validate. With pages {1, 2, 4},
// moving from position 1 to 2 reaches the end, disables Next and moves focus to Back.
void frmFormula::cmdNext_Click()
{
    if (m_position + 1 >= m_pages.size() || !leavePage(CurrentPage()))
        return;
    ++m_position;
    enterPage(CurrentPage());
    m_cmdBack->setEnabled(true);
    if (m_position + 1 == m_pages.size()) {
        m_cmdNext->setEnabled(false);
        m_cmdBack->setFocus();
    }
}

void frmFormula::cmdBack_Click()
{
    // Going back also validates, so a bad entry blocks leaving in either direction.
    if (m_position == 0 || !leavePage(CurrentPage()))
        return;
    --m_position;
    enterPage(CurrentPage());
    m_cmdNext->setEnabled(true);
    if (m_position == 0) {
        m_cmdBack->setEnabled(false);
        m_cmdNext->setFocus();
    }
}

// Writes all five copies through AddFormula; with no CScores loaded it only closes. Accepted()
// reports the result to the caller afterwards.
void frmFormula::cmdClose_Click()
{
    if (m_scores)
        m_scores->AddFormula(m_testType, m_errors, m_repeat, m_minNotes, m_useDeduction,
                             m_deduction);
    m_accepted = true;
    accept();
}

void frmFormula::cmdCancel_Click()
{
    m_accepted = false;
    reject();
}

// The new texts are set with signals live, so each box's textChanged handler validates the value
// and redraws the preview. The check boxes are left as they are.
void frmFormula::cmdDefault_Click()
{
    if (!m_scores)
        return;
    switch (CurrentPage()) {
    case ErrorsPage:
        m_txtErrors->setText(QString::number(m_scores->FormulaDefError(m_testType)));
        break;
    case RepeatsPage:
        m_txtRepeat->setText(QString::number(m_scores->FormulaDefRepeat(m_testType)));
        break;
    case DeductionPage:
        m_txtMinNotes->setText(QString::number(m_scores->FormulaDefMinNotes(m_testType)));
        m_txtDeduction->setText(QString::number(m_scores->FormulaDefDeduction(m_testType)));
        break;
    default:
        break;
    }
}

void frmFormula::cmdHelp_Click()
{
    // The help topic is looked up by the dialog's object name, "frmFormula".
    ShowHelp(HelpTopicFor(objectName()));
}

// Builds the formula line from the copies: errors 3, repeat 0 and no deduction give the hits text
// plus the errors text and "3". Repeats appear only when positive, so both -1 (no repeats) and 0
// (discarded) leave them out; errors appear for any non-zero value.
void frmFormula::drawPreview()
{
    QString text = LoadText(TextId::ScoreHits);
    if (m_errors != 0)
        text += LoadText(TextId::Errors) + QString::number(m_errors);
    if (m_repeat > 0)
        text += LoadText(TextId::Repeats) + QString::number(m_repeat);
    if (m_useDeduction)
        text += LoadText(TextId::Deductions);
    m_lblFormula->setText(text);
}

void frmFormula::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help; every other key goes to QDialog, where Escape rejects and Enter presses the
    // default button.
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
