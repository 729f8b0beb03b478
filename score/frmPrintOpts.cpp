/*
 * A modal dialog asking which parts a printed score list includes, with three check boxes that all
 * start checked and OK and Cancel buttons. OK sets m_ok and accepts, and Cancel clears it and
 * rejects. The getters read the boxes live, so callers read them after exec while the dialog still
 * exists.
 */
#include "score/frmPrintOpts.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

frmPrintOpts::frmPrintOpts(QWidget* parent)
    : QDialog(parent), m_fraPrint(new QGroupBox(this)), m_chkDetails(new QCheckBox(m_fraPrint)),
      m_chkLevel(new QCheckBox(m_fraPrint)), m_chkFormula(new QCheckBox(m_fraPrint)),
      m_cmdOK(new QPushButton(this)), m_cmdCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmPrintOpts"));
    setModal(true);
    m_fraPrint->setObjectName(QStringLiteral("fraPrint"));
    m_chkDetails->setObjectName(QStringLiteral("chkDetails"));
    m_chkLevel->setObjectName(QStringLiteral("chkLevel"));
    m_chkFormula->setObjectName(QStringLiteral("chkFormula"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* boxes = new QVBoxLayout(m_fraPrint);
    // All three parts start chosen, so OK straight away prints everything.
    for (QCheckBox* box : {m_chkDetails, m_chkLevel, m_chkFormula}) {
        box->setChecked(true);
        boxes->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);
    m_cmdOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fraPrint);
    layout->addWidget(buttons);

    // Only these two buttons set m_ok; Escape or the title bar's close button rejects without
    // touching it, and it starts false.
    connect(m_cmdOK, &QPushButton::clicked, this, [this] {
        m_ok = true;
        accept();
    });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] {
        m_ok = false;
        reject();
    });
    applyCaptions();
}

// Reads the box's current state rather than a copy taken at OK.
bool frmPrintOpts::Details() const
{
    return m_chkDetails->isChecked();
}

bool frmPrintOpts::Level() const
{
    return m_chkLevel->isChecked();
}

bool frmPrintOpts::Formula() const
{
    return m_chkFormula->isChecked();
}

void frmPrintOpts::applyCaptions()
{
    setWindowTitle(LoadText(TextId::PrintOptions));
    m_fraPrint->setTitle(LoadText(TextId::Print) + QLatin1Char(':'));
    m_chkDetails->setText(LoadText(TextId::ErrorsRetryRepeatsAndOtherDetails));
    m_chkLevel->setText(LoadText(TextId::ExerciseLevelDescription));
    m_chkFormula->setText(LoadText(TextId::FormulaUsed));
    m_cmdOK->setText(LoadText(TextId::OK));
    m_cmdCancel->setText(LoadText(TextId::Cancel));
}
