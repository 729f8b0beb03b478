#include "text/frmMessBox.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kCloseText = TextId::Close;
constexpr int kMessageWidth = 320;
} // namespace

frmMessBox::frmMessBox(QWidget* parent)
    : QDialog(parent), m_lblMess(new QLabel(this)), m_cmdOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmMessBox"));
    setModal(true);
    m_lblMess->setObjectName(QStringLiteral("lblMess"));
    // Messages name devices and files: what they hold is shown as written, never as markup.
    m_lblMess->setTextFormat(Qt::PlainText);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_lblMess->setAlignment(Qt::AlignCenter);
    m_lblMess->setWordWrap(true);
    m_lblMess->setMinimumWidth(kMessageWidth);
    m_cmdOK->setText(LoadText(kCloseText));
    // Default and cancel at once: Enter and Esc both close.
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOK);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblMess);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMessBox::setMessage(const QString& message)
{
    m_lblMess->setText(message);
}
