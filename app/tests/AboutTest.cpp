/*
 * Checks the about box: its title, labels and OK button in both languages, its picture and link
 * opening the home page, and its modal opening from the Help menu. The MainFixture supplies the
 * main window, the language switch through lang, and the opened list of addresses.
 */
#include "app/frmAbout.h"
#include "app/tests/MainFixture.h"

#include <QLabel>
#include <QTest>

namespace {

using About = MainFixture;

QString labelText(frmAbout& box, const char* name)
{
    auto* label = box.findChild<QLabel*>(QLatin1String(name));
    // A missing label yields a placeholder naming it, so the comparison fails with a readable
    // value instead of dereferencing null.
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

TEST_F(About, NamesTheProgramItsVersionAndTheMakersSite)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        frmAbout box(main.get());
        EXPECT_EQ(box.objectName(), QStringLiteral("frmAbout"));
        // LoadText reads the text for the current lang, so each pass of the loop expects that
        // language's strings.
        EXPECT_EQ(box.windowTitle(), LoadText(1014));
        EXPECT_EQ(labelText(box, "lblName"), QStringLiteral("aurilo"));
        EXPECT_EQ(labelText(box, "lblVersion"),
                  LoadText(1166) + QStringLiteral(" ") + frmAbout::VersionNumber());
        EXPECT_EQ(labelText(box, "lblCpr"), frmAbout::NoticeLine());
        EXPECT_TRUE(labelText(box, "lblHyperLink").contains(QLatin1String(kWebHost)));
        auto* ok = box.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), LoadText(1037));
        EXPECT_TRUE(ok->isDefault());
    }
    lang = Lang::English;
    // A box with no parent still shows the English version prefix.
    frmAbout box;
    EXPECT_EQ(labelText(box, "lblVersion").left(8), QStringLiteral("Version "));
    // The version number must be three dot-separated groups of digits.
    EXPECT_TRUE(frmAbout::VersionNumber().contains(
        QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
}

TEST_F(About, PictureAndLinkOpenTheHomePage)
{
    lang = Lang::Spanish;
    frmAbout box(main.get());
    box.show();
    QTest::mouseClick(box.findChild<QLabel*>(QStringLiteral("imgLogo")), Qt::LeftButton);
    emit box.findChild<QLabel*>(QStringLiteral("lblHyperLink"))->linkActivated(QString());
    // The picture click and the link each open page 5, so two identical Spanish addresses are
    // recorded.
    EXPECT_EQ(opened, (QStringList{WebAddress(5, Lang::Spanish), WebAddress(5, Lang::Spanish)}));
}

TEST_F(About, TheHelpMenuShowsItModallyAndOKClosesIt)
{
    bool shown = false;
    ModalDriver<frmAbout> driver([&](frmAbout* box) {
        // The check runs while the box is open, then OK closes it, and leftOpen confirms it
        // closed.
        shown = box->isModal();
        box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    entry("mnuHelpItem_4")->trigger();
    EXPECT_TRUE(driver.ran());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(driver.leftOpen());
}

} // namespace
