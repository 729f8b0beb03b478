/*
 * A modal yes/no question dialog whose answer the caller reads from Yes() after exec() returns.
 * Clicking Yes goes through cmdYes_Click, which records the answer and accepts; clicking No
 * rejects. Answer keys are read by answerKey, both through the filter on each button and through
 * the dialog's own keyPressEvent, and are turned into clicks on those same buttons. showEvent
 * clears the last answer and gives the focus to the button chosen by setYesDefault.
 */
#include "text/frmYesNoBox.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kYesText = TextId::Yes;
constexpr int kNoText = TextId::No;
constexpr int kMessageWidth = 320;
} // namespace

frmYesNoBox::frmYesNoBox(QWidget* parent)
    : QDialog(parent), m_lblMess(new QLabel(this)), m_cmdYes(new QPushButton(this)),
      m_cmdNo(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmYesNoBox"));
    setModal(true);
    m_lblMess->setObjectName(QStringLiteral("lblMess"));
    // Messages name devices and files: what they hold is shown as written, never as markup.
    m_lblMess->setTextFormat(Qt::PlainText);
    m_cmdYes->setObjectName(QStringLiteral("cmdYes"));
    m_cmdNo->setObjectName(QStringLiteral("cmdNo"));
    m_lblMess->setAlignment(Qt::AlignCenter);
    m_lblMess->setWordWrap(true);
    m_lblMess->setMinimumWidth(kMessageWidth);
    // The leading & makes the first letter of each caption a mnemonic.
    m_cmdYes->setText(QStringLiteral("&") + LoadText(kYesText));
    m_cmdNo->setText(QStringLiteral("&") + LoadText(kNoText));
    // In a dialog the focused push button takes Enter, so the focus given in showEvent decides
    // which answer Enter gives.
    m_cmdYes->setDefault(true);
    connect(m_cmdYes, &QPushButton::clicked, this, &frmYesNoBox::cmdYes_Click);
    // No is the cancel answer: Esc and the title bar's close reach reject() as well.
    connect(m_cmdNo, &QPushButton::clicked, this, &QDialog::reject);
    // Key presses go to the focused button first, so the filters let answerKey see them before the
    // button does.
    m_cmdYes->installEventFilter(this);
    m_cmdNo->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdYes);
    buttons->addWidget(m_cmdNo);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblMess);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmYesNoBox::setMessage(const QString& question)
{
    m_lblMess->setText(question);
}

void frmYesNoBox::cmdYes_Click()
{
    // Set before accept() so that Yes() is already true when exec() returns.
    m_yes = true;
    accept();
}

bool frmYesNoBox::answerKey(const QKeyEvent* event)
{
    // text() is the typed character, so Shift+Y arrives as "Y" and is matched by the upper-case
    // test.
    const QString key = event->text();
    if (key == u"y" || key == u"Y" || key == u"s" || key == u"S") {
        // Clicking rather than setting m_yes sends a key answer down the same path as a mouse
        // click: cmdYes_Click for yes, reject() for no.
        m_cmdYes->click();
        return true;
    }
    if (key == u"n" || key == u"N") {
        m_cmdNo->click();
        return true;
    }
    // Any other key, such as Enter, Esc or Tab, goes on to the normal handling.
    return false;
}

bool frmYesNoBox::eventFilter(QObject* watched, QEvent* event)
{
    // The box reads the answer keys before the focused button does.
    if (event->type() == QEvent::KeyPress && answerKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmYesNoBox::keyPressEvent(QKeyEvent* event)
{
    if (!answerKey(event))
        QDialog::keyPressEvent(event);
}

void frmYesNoBox::showEvent(QShowEvent* event)
{
    // Cleared at each show, so a reused box that once got a yes does not report yes after a later
    // Esc or close.
    m_yes = false;
    QDialog::showEvent(event);
    (m_yesDefault ? m_cmdYes : m_cmdNo)->setFocus(Qt::ActiveWindowFocusReason);
}
