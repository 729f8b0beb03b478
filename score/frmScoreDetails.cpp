/*
 * Builds a modal dialog that shows one score in read-only boxes and labels. The constructor
 * creates every control through addLabel and addBox, lays them out in placeControls and captions
 * them in applyCaptions. Value then fills the controls from a ScoreDetailsText made for one
 * position of a CScores, and greys out the repeats and deduction rows when they do not apply. F1
 * and the Help button both reach cmdHelp_Click, and Close accepts the dialog.
 */
#include "score/frmScoreDetails.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "score/ScoreDetailsText.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Members are built in the header's declaration order, which this list follows. Qt's default Tab
// order is the order child widgets are created, so reordering the members in the header changes
// how Tab moves through the dialog.
frmScoreDetails::frmScoreDetails(QWidget* parent)
    : QDialog(parent), m_txtLevel(new QPlainTextEdit(this)), m_lblLevel(addLabel("lblLevel")),
      m_lblDate(addLabel("lblDate")), m_lblStart(addLabel("lblStart")),
      m_lblMinutes(addLabel("lblMinutes")), m_lblExercises(addLabel("lblExercises")),
      m_lblHits(addLabel("lblHits")), m_lblErrors(addLabel("lblErrors")),
      m_lblRepeats(addLabel("lblRepeats")), m_lblPerMinute(addLabel("lblPerMinute")),
      m_lblScore(addLabel("lblScore")), m_lblDeductions(addLabel("lblDeductions")),
      m_lblMinNotes(addLabel("lblMinNotes")), m_lblDeduction(addLabel("lblDeduction")),
      m_lblFormula1(addLabel("lblFormula1")), m_lblFormula(addLabel("lblFormula")),
      m_lblHitsPercent(addLabel("lblHitsPercent")),
      m_lblErrorsPercent(addLabel("lblErrorsPercent")),
      m_lblRepeatsPercent(addLabel("lblRepeatsPercent")), m_txtDate(addBox("txtDate")),
      m_txtStart(addBox("txtStart")), m_txtMinutes(addBox("txtMinutes")),
      m_txtExercises(addBox("txtExercises")), m_txtHits(addBox("txtHits")),
      m_txtErrors(addBox("txtErrors")), m_txtRepeats(addBox("txtRepeats")),
      m_txtPerMinute(addBox("txtPerMinute")), m_txtScore(addBox("txtScore")),
      m_txtDeductions(addBox("txtDeductions")), m_txtMinNotes(addBox("txtMinNotes")),
      m_txtDeduction(addBox("txtDeduction")), m_cmdHelp(new QPushButton(this)),
      m_cmdExit(new QPushButton(this))
{
    // cmdHelp_Click picks the help topic from this object name, so renaming it changes the topic
    // that F1 and the Help button open.
    setObjectName(QStringLiteral("frmScoreDetails"));
    setModal(true);
    m_txtLevel->setObjectName(QStringLiteral("txtLevel"));
    m_txtLevel->setReadOnly(true);
    m_lblFormula->setWordWrap(true);
    m_cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    // As the default button, Close is pressed by Enter, so Enter closes the dialog from any box.
    m_cmdExit->setDefault(true);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmScoreDetails::cmdHelp_Click);
    connect(m_cmdExit, &QPushButton::clicked, this, &QDialog::accept);
    placeControls();
    applyCaptions();
}

QLineEdit* frmScoreDetails::addBox(const char* name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    return box;
}

QLabel* frmScoreDetails::addLabel(const char* name)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

void frmScoreDetails::placeControls()
{
    auto* grid = new QGridLayout;
    // Places one row: the label in column 0, the box in column 1 and an optional unit label in
    // column 2. The buddy lets the label's mnemonic, if its caption has one, move focus to the
    // box.
    const auto row = [grid](int r, QLabel* label, QLineEdit* box, QLabel* unit = nullptr) {
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
        if (unit)
            grid->addWidget(unit, r, 2);
    };
    row(0, m_lblDate, m_txtDate);
    row(1, m_lblStart, m_txtStart);
    row(2, m_lblMinutes, m_txtMinutes);
    row(3, m_lblExercises, m_txtExercises);
    // Only hits, errors and repeats get the third column, which applyCaptions fills with a percent
    // sign.
    row(4, m_lblHits, m_txtHits, m_lblHitsPercent);
    row(5, m_lblErrors, m_txtErrors, m_lblErrorsPercent);
    row(6, m_lblRepeats, m_txtRepeats, m_lblRepeatsPercent);
    row(7, m_lblPerMinute, m_txtPerMinute);
    row(8, m_lblDeductions, m_txtDeductions);
    row(9, m_lblMinNotes, m_txtMinNotes);
    row(10, m_lblDeduction, m_txtDeduction);
    row(11, m_lblScore, m_txtScore);

    m_lblLevel->setBuddy(m_txtLevel);
    auto* left = new QVBoxLayout;
    left->addWidget(m_lblLevel);
    // The level text takes all spare height in the left column.
    left->addWidget(m_txtLevel, 1);
    left->addWidget(m_lblFormula1);
    left->addWidget(m_lblFormula);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdHelp);
    buttons->addWidget(m_cmdExit);

    auto* top = new QHBoxLayout;
    // The left column takes all spare width, while the grid of rows keeps its natural width.
    top->addLayout(left, 1);
    top->addLayout(grid);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

void frmScoreDetails::applyCaptions()
{
    m_lblLevel->setText(LoadText(TextId::Difficulty));
    m_lblDate->setText(LoadText(TextId::Date));
    m_lblStart->setText(LoadText(TextId::Time));
    m_lblMinutes->setText(LoadText(TextId::Minutes));
    m_lblExercises->setText(LoadText(TextId::Exercises));
    m_lblHits->setText(LoadText(TextId::Hits));
    m_lblErrors->setText(LoadText(TextId::Errors1115));
    m_lblRepeats->setText(LoadText(TextId::Repetitions));
    m_lblPerMinute->setText(LoadText(TextId::ExercisesPerMinute));
    m_lblScore->setText(LoadText(TextId::Score));
    m_lblDeductions->setText(LoadText(TextId::Deductions1289));
    m_lblMinNotes->setText(LoadText(TextId::MinimumExercisesPerMinute));
    m_lblDeduction->setText(LoadText(TextId::DeductionPerExercises));
    m_lblFormula1->setText(LoadText(TextId::Formula));
    // The three unit labels show a fixed percent sign rather than a text from the table, so they
    // read the same in every language.
    for (QLabel* unit : {m_lblHitsPercent, m_lblErrorsPercent, m_lblRepeatsPercent})
        unit->setText(QStringLiteral("%"));
    m_cmdHelp->setText(LoadText(TextId::Help));
    m_cmdExit->setText(LoadText(TextId::Close));
}

void frmScoreDetails::Value(const CScores& scs, qint32 position)
{
    // All wording and formatting come from ScoreDetailsText::Of. This method only copies its
    // fields into the controls, so a change to what a score shows belongs there.
    const ScoreDetailsText d = ScoreDetailsText::Of(scs, position);
    setWindowTitle(d.caption);
    m_txtLevel->setPlainText(d.level);
    m_txtDate->setText(d.date);
    m_txtStart->setText(d.start);
    m_txtMinutes->setText(d.minutes);
    m_txtExercises->setText(d.exercises);
    m_txtHits->setText(d.hits);
    m_txtErrors->setText(d.errors);
    m_txtRepeats->setText(d.repeats);
    // When repeatsEnabled is false, the repeats box, its label and its unit are greyed out
    // together; the box still receives d.repeats above.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_txtRepeats, m_lblRepeats, m_lblRepeatsPercent})
        w->setEnabled(d.repeatsEnabled);
    m_lblFormula->setText(d.formula);
    m_txtPerMinute->setText(d.perMinute);
    m_txtScore->setText(d.score);
    m_txtDeductions->setText(d.deductions);
    m_txtMinNotes->setText(d.minNotes);
    m_txtDeduction->setText(d.deduction);
    // The three deduction rows are greyed out as one group when deductionEnabled is false; their
    // texts are still set just above.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_txtDeductions, m_lblDeductions, m_txtMinNotes,
                                         m_lblMinNotes, m_txtDeduction, m_lblDeduction})
        w->setEnabled(d.deductionEnabled);
}

void frmScoreDetails::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help from anywhere in the dialog, and accepting the event keeps QDialog from
    // handling it. Every other key, Escape and Enter included, goes on to QDialog.
    if (event->key() == Qt::Key_F1) {
        cmdHelp_Click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmScoreDetails::cmdHelp_Click()
{
    ShowHelp(HelpTopicFor(objectName()));
}
