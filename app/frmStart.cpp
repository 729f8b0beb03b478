/*
 * Builds the start-up splash, a frameless window with the program's picture beside its bold title,
 * the localized version line and the notice. The constructor sizes it to its contents and centres
 * it on the primary screen, and nothing changes afterwards.
 */
#include "app/frmStart.h"

#include "app/ToolbarImages.h"
#include "app/frmAbout.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
constexpr int kVersionText = TextId::Version;
constexpr int kPictureSide = 96;
} // namespace

frmStart::frmStart(QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint), m_Image1(new QLabel(this)),
      m_lblName(new QLabel(this)), m_lblVersion(new QLabel(this)), m_lblCpr(new QLabel(this))
{
    // Object names let each child be found by name, as findChild does.
    setObjectName(QStringLiteral("frmStart"));
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_lblName->setObjectName(QStringLiteral("lblName"));
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblCpr->setObjectName(QStringLiteral("lblCpr"));

    m_Image1->setPixmap(ProgramPicture(kPictureSide));
    QFont nameFont = m_lblName->font();
    nameFont.setBold(true);
    // The title is drawn at 2.2 times the label's default size, so a 9-point default becomes 19.8
    // points.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.2);
    m_lblName->setFont(nameFont);
    m_lblName->setText(AppTitle());
    m_lblVersion->setText(LoadText(kVersionText) + u' ' + frmAbout::VersionNumber());
    m_lblCpr->setText(frmAbout::NoticeLine());

    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(20);
    grid->addWidget(m_Image1, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(m_lblName, 0, 1);
    grid->addWidget(m_lblVersion, 1, 1);
    grid->addWidget(m_lblCpr, 2, 1);
    // Sizing comes before centring so rect() already holds the laid-out size. With no primary
    // screen the window stays where it is.
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
