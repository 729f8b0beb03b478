/*
 * Builds the chord-answer dialog from AnswerRows::All(), showing only the rows whose Needs the
 * Families allow, and adds an inversion frame when inversions are asked. A single click on a chord
 * option records it through chooseChord. A double click, OK, Cancel, Escape and the close box all
 * go through finish, which reads the checked buttons back into the answer fields and then accepts
 * or rejects. ChangeLang reloads every caption and also refreshes the stored answer text, so
 * AnalysisText follows the current language.
 */
#include "exercises/progressions/frmAnalysis.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "exercises/progressions/AnswerRows.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The widest row has seven chords.
constexpr int kColumns = 7;
// Indexed by inversion - 1, so inversion 1 reads RootPosition and inversion 4 reads Third.
constexpr int kInversionTexts[] = {TextId::RootPosition, TextId::First, TextId::Second,
                                   TextId::Third};

// Decides whether a row appears for the families the libraries ask; Always rows appear even when
// every flag is false.
bool shown(AnswerRows::Needs needs, const frmAnalysis::Families& f)
{
    switch (needs) {
    case AnswerRows::Needs::Always:
        return true;
    case AnswerRows::Needs::Sevenths:
        return f.sevenths;
    case AnswerRows::Needs::SecondaryDominants:
        return f.secondaryDominants;
    case AnswerRows::Needs::SecondaryDiminished:
        return f.secondaryDiminished;
    case AnswerRows::Needs::Sixths:
        return f.sixths;
    }
    // Reached only for a Needs value outside the cases above; such a row stays hidden.
    return false;
}

// A chord option that a double click confirms.
class ChordOption : public QRadioButton {
public:
    ChordOption(QWidget* parent, std::function<void()> confirm)
        : QRadioButton(parent), m_confirm(std::move(confirm))
    {
    }

protected:
    // The option checks itself before confirming, so finish reads this option from the group and
    // not one checked earlier.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QRadioButton::mouseDoubleClickEvent(event);
        setChecked(true);
        m_confirm();
    }

private:
    std::function<void()> m_confirm;
};

} // namespace

// The vertical layout must exist before buildInversions, which appends its frame to layout() under
// the chord frame and above the buttons row. ChangeLang runs before Reset, so the text Reset
// copies is the current caption.
frmAnalysis::frmAnalysis(Families families, QWidget* parent)
    : QDialog(parent), m_families(families), m_fraChord(new QGroupBox(this)),
      m_chords(new QButtonGroup(this)), m_inversions(new QButtonGroup(this)),
      m_cmdOK(new QPushButton(this)), m_cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAnalysis"));
    m_fraChord->setObjectName(QStringLiteral("fraChord"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdOK->setDefault(true);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fraChord);
    buildRows(families);
    if (families.inversions)
        buildInversions();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdCancel);
    layout->addLayout(buttons);
    // The rows shown are stacked without gaps and the window's height follows them.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // OK finishes without cancelling; Cancel finishes cancelled.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] { finish(false); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { finish(true); });
    ChangeLang();
    Reset();
}

// Each shown row takes one grid line, with its heading in column 0 and its options in columns 1 to
// kColumns. An option's code is both its id in m_chords and its key in m_optChord.
void frmAnalysis::buildRows(const Families& families)
{
    auto* grid = new QGridLayout(m_fraChord);
    int line = 0;
    for (const AnswerRows::Row& row : AnswerRows::All()) {
        if (!shown(row.needs, families))
            continue;
        auto* heading = new QLabel(m_fraChord);
        heading->setObjectName(QLatin1String(row.name));
        grid->addWidget(heading, line, 0);
        m_headings << qMakePair(heading, row.headingText);
        // Named chords are long: their row runs on its own instead of in the columns.
        auto* run = row.options.front().captionText ? new QHBoxLayout : nullptr;
        if (run)
            grid->addLayout(run, line, 1, 1, kColumns);
        int column = 1;
        for (const AnswerRows::Option& option : row.options) {
            // Double-clicking an option answers at once, like OK.
            auto* button = new ChordOption(m_fraChord, [this] { finish(false); });
            button->setObjectName(QStringLiteral("optChord_%1").arg(option.code));
            button->setText(AnswerRows::Caption(option));
            m_chords->addButton(button, option.code);
            m_optChord.insert(option.code, button);
            if (run)
                run->addWidget(button);
            else
                grid->addWidget(button, line, column++);
        }
        if (run)
            run->addStretch(1);
        // The line advances only for shown rows, so hidden families leave no empty line in the
        // grid.
        ++line;
    }
    // The id passed to chooseChord is the option's code.
    connect(m_chords, &QButtonGroup::idClicked, this, &frmAnalysis::chooseChord);
}

void frmAnalysis::buildInversions()
{
    m_fraInversion = new QGroupBox(this);
    m_fraInversion->setObjectName(QStringLiteral("fraInversion"));
    auto* row = new QHBoxLayout(m_fraInversion);
    // Ids 1 to 4 are the values Inversion() returns.
    for (int inversion = 1; inversion <= 4; ++inversion) {
        auto* option = new QRadioButton(m_fraInversion);
        option->setObjectName(QStringLiteral("optInversion_%1").arg(inversion));
        m_inversions->addButton(option, inversion);
        row->addWidget(option);
    }
    row->addStretch(1);
    // layout() is the QVBoxLayout set in the constructor.
    static_cast<QVBoxLayout*>(layout())->addWidget(m_fraInversion);
    connect(m_inversions, &QButtonGroup::idClicked, this, [this](int id) { m_inversion = id; });
}

void frmAnalysis::ChangeLang()
{
    setWindowTitle(LoadText(TextId::ChordAnalysis));
    m_fraChord->setTitle(LoadText(TextId::Chord) + QLatin1Char(':'));
    for (const auto& [label, text] : m_headings)
        label->setText(LoadText(text));
    // Walks every row, not just the shown ones; value() gives nullptr for options that have no
    // button, and those are skipped.
    for (const AnswerRows::Row& row : AnswerRows::All())
        for (const AnswerRows::Option& option : row.options)
            if (QRadioButton* button = m_optChord.value(option.code))
                button->setText(AnswerRows::Caption(option));
    if (m_fraInversion) {
        m_fraInversion->setTitle(LoadText(TextId::Inversion));
        for (int inversion = 1; inversion <= 4; ++inversion)
            m_inversions->button(inversion)->setText(LoadText(kInversionTexts[inversion - 1]));
    }
    m_cmdOK->setText(LoadText(TextId::OK));
    m_cmdCancel->setText(LoadText(TextId::Cancel));
    // Keeps the answer text in the new language when a chord is already chosen.
    if (QAbstractButton* chosen = m_chords->button(m_analysis))
        m_analysisText = chosen->text();
}

void frmAnalysis::Reset()
{
    // If no option has code 1, chooseChord changes nothing and the previous answer stays.
    chooseChord(1);
    m_inversion = 1;
    // There is no button 1 when the inversion frame was not built.
    if (QAbstractButton* root = m_inversions->button(1))
        root->setChecked(true);
}

void frmAnalysis::chooseChord(qint32 code)
{
    QAbstractButton* button = m_chords->button(code);
    // An unknown code leaves the previous answer untouched.
    if (!button)
        return;
    button->setChecked(true);
    m_analysis = code;
    m_analysisText = button->text();
}

void frmAnalysis::finish(bool cancelled)
{
    m_cancel = cancelled;
    // The answer is read from the group rather than from m_analysis, because a double click checks
    // an option with setChecked, which does not emit idClicked.
    if (QAbstractButton* chosen = m_chords->checkedButton())
        chooseChord(m_chords->id(chosen));
    // Without the inversion frame every answer is in root position.
    m_inversion = m_fraInversion ? m_inversions->checkedId() : 1;
    // checkedId() gives -1 when no inversion is checked, which is clamped to root position.
    if (m_inversion < 1)
        m_inversion = 1;
    // The base reject is called directly, because this class's reject() calls finish and would
    // recurse.
    cancelled ? QDialog::reject() : accept();
}

void frmAnalysis::reject()
{
    // Escape and the close box cancel like the Cancel button.
    finish(true);
}

void frmAnalysis::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the help topic for this dialog's object name. Other keys go to QDialog, so Escape
    // reaches reject and Enter presses the default OK.
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopicFor(objectName()));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
