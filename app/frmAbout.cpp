/*
 * Builds the modal about box: a logo, the program's name, version, notice and a link in a grid
 * with one OK button. Captions are set in applyCaptions once every widget exists; only then is the
 * box sized to its contents, fixed there and centred over its parent. The link and a left click on
 * the logo both call auriloWWW with kHomePage, the logo by way of the event filter installed on
 * it.
 */
#include "app/frmAbout.h"

#include "app/ToolbarImages.h"
#include "app/help/WebLinks.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kAboutText = TextId::AboutAurilo;
constexpr int kVersionText = TextId::Version;
constexpr int kOKText = TextId::OK;
constexpr int kHomePage = 5;
constexpr int kLogoSide = 64;
} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent), m_imgLogo(new QLabel(this)), m_lblName(new QLabel(this)),
      m_lblVersion(new QLabel(this)), m_lblCpr(new QLabel(this)), m_lblHyperLink(new QLabel(this)),
      m_cmdOK(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setModal(true);
    m_imgLogo->setObjectName(QStringLiteral("imgLogo"));
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblCpr->setObjectName(QStringLiteral("lblCpr"));
    m_lblHyperLink->setObjectName(QStringLiteral("lblHyperLink"));
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));

    // The logo is a plain label, so its clicks reach the dialog only through the event filter
    // installed below. The pointing cursor marks it as clickable.
    m_imgLogo->setPixmap(ProgramPicture(kLogoSide));
    m_imgLogo->setCursor(Qt::PointingHandCursor);
    m_imgLogo->installEventFilter(this);
    QFont nameFont = m_lblName->font();
    nameFont.setBold(true);
    // The name shows at 1.6 times the label's default point size, so 9 pt becomes 14.4 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    m_lblName->setFont(nameFont);
    m_lblCpr->setWordWrap(true);
    m_lblHyperLink->setTextFormat(Qt::RichText);
    // Tab reaches the link and Enter opens it, as a click does.
    m_lblHyperLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                           Qt::LinksAccessibleByKeyboard);
    m_lblHyperLink->setCursor(Qt::PointingHandCursor);
    // The link's own target is not used: any activation calls auriloWWW with kHomePage.
    connect(m_lblHyperLink, &QLabel::linkActivated, this, [] { auriloWWW(kHomePage); });

    // OK is both the default and the cancel button: Enter and Escape close the box.
    m_cmdOK->setDefault(true);
    m_cmdOK->setAutoDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_imgLogo, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_lblName, 0, 1);
    grid->addWidget(m_lblVersion, 1, 1);
    grid->addWidget(m_lblCpr, 2, 1);
    grid->addWidget(m_lblHyperLink, 3, 1);
    grid->addWidget(m_cmdOK, 4, 1, Qt::AlignRight);
    grid->setHorizontalSpacing(16);
    // Captions go in before adjustSize, since the size hint depends on the texts. setFixedSize
    // then keeps the box from being resized.
    applyCaptions();
    adjustSize();
    setFixedSize(sizeHint());
    // Without a parent, the box stays where the window system places it.
    if (parent)
        move(parent->frameGeometry().center() - rect().center());
}

QString frmAbout::VersionNumber()
{
    // Joins the three build-time version numbers with dots; 2, 0 and 1 give 2.0.1.
    return QStringLiteral("%1.%2.%3")
        .arg(AURILO_VERSION_MAJOR)
        .arg(AURILO_VERSION_MINOR)
        .arg(AURILO_VERSION_PATCH);
}

QString frmAbout::NoticeLine()
{
    return QStringLiteral("Copyright \u00A9 the aurilo developers. All rights reserved.");
}

void frmAbout::applyCaptions()
{
    setWindowTitle(LoadText(kAboutText));
    m_lblName->setText(AppTitle());
    m_imgLogo->setAccessibleName(AppTitle());
    m_lblVersion->setText(LoadText(kVersionText) + QLatin1Char(' ') + VersionNumber());
    m_lblCpr->setText(NoticeLine());
    const QString address = QLatin1String(kWebHost);
    // The address is HTML-escaped before entering the rich-text label, and serves as both the link
    // target and the visible text.
    m_lblHyperLink->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    m_cmdOK->setText(LoadText(kOKText));
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on the logo opens the page and is consumed. Other events and
    // other objects go on to QDialog's own handling.
    if (watched == m_imgLogo && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        auriloWWW(kHomePage);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
