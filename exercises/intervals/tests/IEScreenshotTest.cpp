#include "exercises/intervals/tests/IEFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

namespace {

// Every caption fits its control: nothing is clipped in either language.
void expectNoClippedCaption(QWidget& window, const QString& what)
{
    for (auto* button : window.findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->minimumSizeHint().width())
                << what.toStdString() << " " << button->objectName().toStdString();
        }
    for (auto* label : window.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty() && !label->wordWrap()) {
            EXPECT_GE(label->width(), label->minimumSizeHint().width())
                << what.toStdString() << " " << label->objectName().toStdString();
        }
    for (auto* frame : window.findChildren<QGroupBox*>())
        if (frame->isVisible()) {
            EXPECT_GE(frame->width(), frame->minimumSizeHint().width())
                << what.toStdString() << " " << frame->objectName().toStdString();
        }
}

QString shotPath(const char* window, int lang)
{
    return QStringLiteral("/tmp/intervals-%1-%2.png")
        .arg(QLatin1String(window),
             lang == Lang::Spanish ? QStringLiteral("es") : QStringLiteral("en"));
}

class IEScreens : public IEFixture {};

TEST_F(IEScreens, BothWindowsShowEveryCaptionInBothLanguages)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        frmIETest& w = start(3);
        options->show();
        options->adjustSize();
        QCoreApplication::processEvents();
        expectNoClippedCaption(*options, QStringLiteral("options"));
        EXPECT_TRUE(options->grab().save(shotPath("frmIEOptions", language)));
        options->hide();

        w.adjustSize();
        QCoreApplication::processEvents();
        expectNoClippedCaption(w, QStringLiteral("exercise"));
        EXPECT_TRUE(w.grab().save(shotPath("frmIETest", language)));
        w.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    }
}

} // namespace
