/*
 * Builds a group box with three radio buttons, whose group ids 0 to 2 are the KeySide option
 * indices, plus a check box that limits signatures. Each button's and the check box's clicked
 * signal is forwarded to userChanged. The setters only call setChecked, which emits no clicked, so
 * they do not report a change. The constructor sets no texts; ChangeLang gives every widget its
 * caption.
 */
#include "exercises/keysignatures/CKeySideFrame.h"

#include "exercises/keysignatures/KeySide.h"
#include "exercises/keysignatures/ProperCase.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QVBoxLayout>

CKeySideFrame::CKeySideFrame(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("frAccidentals"));
    auto* layout = new QVBoxLayout(this);
    m_group = new QButtonGroup(this);
    // Each button's group id is its loop index, which AccidentalsIndex returns directly.
    for (int index = 0; index < KeySide::kOptions; ++index) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optAcc_%1").arg(index));
        m_group->addButton(option, index);
        layout->addWidget(option);
        m_optAcc << option;
        connect(option, &QRadioButton::clicked, this, &CKeySideFrame::userChanged);
    }
    // The sharp option starts checked and the limit starts on, as in the stored defaults (index 0,
    // limitKey true).
    m_optAcc.front()->setChecked(true);
    m_chkKey = new QCheckBox(this);
    m_chkKey->setObjectName(QStringLiteral("chkKey"));
    m_chkKey->setChecked(true);
    layout->addWidget(m_chkKey);
    connect(m_chkKey, &QCheckBox::clicked, this, &CKeySideFrame::userChanged);
}

int CKeySideFrame::AccidentalsIndex() const
{
    // checkedId is -1 when no button is checked; qMax turns that into 0, the sharp side.
    return qMax(0, m_group->checkedId());
}

void CKeySideFrame::setAccidentalsIndex(int index)
{
    // Clamping keeps an out-of-range index, such as 5, from indexing past the three buttons; it
    // selects the sharp option instead.
    m_optAcc[KeySide::IndexFromStored(index)]->setChecked(true);
}

bool CKeySideFrame::LimitKey() const
{
    return m_chkKey->isChecked();
}

void CKeySideFrame::setLimitKey(bool limit)
{
    m_chkKey->setChecked(limit);
}

void CKeySideFrame::ChangeLang()
{
    setTitle(LoadText(TextId::Accidentals) + QLatin1Char(':'));
    // The sides are stored in lower case for use inside sentences.
    m_optAcc[KeySide::kSharpIndex]->setText(ProperCase(LoadText(TextId::Sharp)));
    m_optAcc[KeySide::kFlatIndex]->setText(ProperCase(LoadText(TextId::Flat)));
    m_optAcc[KeySide::kAnyIndex]->setText(LoadText(TextId::AnyAccidental));
    m_chkKey->setText(LoadText(TextId::LimitKeySignaturesTo4Accidentals));
}
