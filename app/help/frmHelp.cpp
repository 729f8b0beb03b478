/*
 * Implements the help viewer: a text browser that follows links between local pages and passes web
 * links to the desktop, with Back, Next, contents and Close buttons above it. The browser's
 * history signals drive the button states, and its source changes drive the window title. ShowPage
 * sets both the shown page and the page the contents button returns to.
 */
#include "app/help/frmHelp.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kBackText = TextId::Back;
constexpr int kNextText = TextId::Next;
constexpr int kHelpTopicsText = TextId::HelpTopics;
constexpr int kCloseText = TextId::Close;
} // namespace

frmHelp::frmHelp(QWidget* parent)
    : QWidget(parent, Qt::Window), m_cmdBack(new QPushButton(this)),
      m_cmdForward(new QPushButton(this)), m_cmdContents(new QPushButton(this)),
      m_cmdClose(new QPushButton(this)), m_txtHelp(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("frmHelp"));
    m_cmdBack->setObjectName(QStringLiteral("cmdBack"));
    m_cmdForward->setObjectName(QStringLiteral("cmdForward"));
    m_cmdContents->setObjectName(QStringLiteral("cmdContents"));
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    m_txtHelp->setObjectName(QStringLiteral("txtHelp"));
    // Pages link to each other; addresses on the web go to the browser.
    m_txtHelp->setOpenLinks(true);
    m_txtHelp->setOpenExternalLinks(true);
    // There is no history yet. The backwardAvailable and forwardAvailable signals enable the
    // buttons as pages are visited.
    m_cmdBack->setEnabled(false);
    m_cmdForward->setEnabled(false);

    connect(m_cmdBack, &QPushButton::clicked, m_txtHelp, &QTextBrowser::backward);
    connect(m_cmdForward, &QPushButton::clicked, m_txtHelp, &QTextBrowser::forward);
    // Reads m_contents when clicked, so the target is whichever contents page ShowPage last set.
    connect(m_cmdContents, &QPushButton::clicked, this,
            [this] { m_txtHelp->setSource(QUrl::fromLocalFile(m_contents)); });
    connect(m_cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_txtHelp, &QTextBrowser::backwardAvailable, m_cmdBack, &QPushButton::setEnabled);
    connect(m_txtHelp, &QTextBrowser::forwardAvailable, m_cmdForward, &QPushButton::setEnabled);
    // Links followed inside the browser change the source as well, which keeps the title in step
    // with the shown page.
    connect(m_txtHelp, &QTextBrowser::sourceChanged, this, &frmHelp::updateTitle);
    // The platform's Back and Forward key sequences navigate without using the buttons.
    new QShortcut(QKeySequence::Back, this, [this] { m_txtHelp->backward(); });
    new QShortcut(QKeySequence::Forward, this, [this] { m_txtHelp->forward(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdBack);
    buttons->addWidget(m_cmdForward);
    buttons->addWidget(m_cmdContents);
    buttons->addStretch();
    buttons->addWidget(m_cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_txtHelp);
    resize(640, 560);
    applyCaptions();
}

void frmHelp::applyCaptions()
{
    m_cmdBack->setText(LoadText(kBackText));
    m_cmdForward->setText(LoadText(kNextText));
    m_cmdContents->setText(LoadText(kHelpTopicsText));
    m_cmdClose->setText(LoadText(kCloseText));
    m_txtHelp->setAccessibleName(LoadText(TextId::Help));
}

void frmHelp::ShowPage(const QString& page, const QString& contents)
{
    // Captions are reloaded on every show, so the text follows any language change made since the
    // window was built.
    applyCaptions();
    // Stored before setSource, so the contents button already has its target once the page loads.
    m_contents = contents;
    m_txtHelp->setSource(QUrl::fromLocalFile(page));
    updateTitle();
}

QString frmHelp::CurrentPage() const
{
    return m_txtHelp->source().toLocalFile();
}

void frmHelp::updateTitle()
{
    const QString title = m_txtHelp->documentTitle();
    // A page without a <title> shows the program's title instead of an empty caption.
    setWindowTitle(title.isEmpty() ? AppTitle() : title);
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // Only Escape with no modifier closes the viewer; close() hides it, and every other key goes
    // to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
