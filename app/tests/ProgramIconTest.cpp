#include "app/ProgramIcon.h"
#include "app/frmAbout.h"
#include "app/tests/MainFixture.h"

#include <QImage>
#include <QLabel>

namespace {

using Icon = MainFixture;

// The picture drawn from the SVG, so an icon that failed to load cannot pass.
QImage drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(64, 64)).toImage();
}

TEST_F(Icon, TheSvgIconIsEveryWindowsIcon)
{
    const QImage picture = drawn(ProgramIcon());
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(64, 64));
    // The rounded square's corner is transparent and its middle is painted.
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(32, 32)), 255);

    InstallProgramIcon();
    frmAbout box(main.get());
    for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(&box)}) {
        SCOPED_TRACE(window->objectName().toStdString());
        EXPECT_EQ(drawn(window->windowIcon()), picture);
    }
    QApplication::setWindowIcon(QIcon());
}

TEST_F(Icon, TheAboutBoxShowsTheSamePicture)
{
    frmAbout box(main.get());
    const QPixmap logo = box.findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.toImage(), ProgramIcon().pixmap(logo.size()).toImage());
}

} // namespace
