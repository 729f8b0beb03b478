/*
 * Builds the modal welcome box. A welcome line, the program title in large bold italics and two
 * help paragraphs are stacked above an OK button that accepts the dialog. Every text is loaded
 * once here, after which the box is sized to its contents, fixed there and centred over its
 * parent.
 */
#include "app/frmBienvenido.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kCaptionText = TextId::Welcome;
constexpr int kWelcomeToText = TextId::WelcomeTo;
constexpr int kF1Text = TextId::IfYouNeedHelpUsingThe;
constexpr int kHelpTopicsText = TextId::YouCanAlsoSelectHelpTopics;
constexpr int kOKText = TextId::OK;
constexpr int kWidthPixels = 420;
} // namespace

frmBienvenido::frmBienvenido(QWidget* parent)
    : QDialog(parent), m_Label1(new QLabel(this)), m_Label2(new QLabel(this)),
      m_Label3(new QLabel(this)), m_Label4(new QLabel(this)), m_cmdOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmBienvenido"));
    setModal(true);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label3->setObjectName(QStringLiteral("Label3"));
    m_Label4->setObjectName(QStringLiteral("Label4"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));

    setWindowTitle(LoadText(kCaptionText));
    m_Label1->setText(LoadText(kWelcomeToText));
    m_Label2->setText(AppTitle());
    QFont titleFont = m_Label2->font();
    titleFont.setBold(true);
    titleFont.setItalic(true);
    // The title shows at 2.4 times the label's default point size, so 10 pt becomes 24 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2.4);
    m_Label2->setFont(titleFont);
    m_Label2->setAlignment(Qt::AlignCenter);
    // The two help paragraphs wrap. Their 420-pixel minimum width keeps the wrapped text from
    // squeezing the box narrow, so the box's width follows from it.
    for (QLabel* label : {m_Label3, m_Label4}) {
        label->setWordWrap(true);
        label->setMinimumWidth(kWidthPixels);
    }
    m_Label3->setText(LoadText(kF1Text));
    m_Label4->setText(LoadText(kHelpTopicsText));
    m_cmdOK->setText(LoadText(kOKText));
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Label1);
    layout->addWidget(m_Label2);
    layout->addWidget(m_Label3);
    layout->addWidget(m_Label4);
    layout->addWidget(m_cmdOK, 0, Qt::AlignRight);
    // Sizing waits until every text and font is set, then setFixedSize stops resizing.
    adjustSize();
    setFixedSize(sizeHint());
    if (parent)
        move(parent->frameGeometry().center() - rect().center());
}
