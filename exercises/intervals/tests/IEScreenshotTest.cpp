/*
 * Checks the layout of the options window and the exercise window for both exercise types in
 * English and Spanish, using the IEFixture setup. start(type) builds the exercise window and
 * leaves its options window in `options`. Each window's list of problems from Untidy, and for a
 * framed window also from FrameFaults, is expected to be empty. A disabled test saves screenshots
 * of both windows for inspection by eye.
 */
#include "exercises/intervals/tests/IEFixture.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"

#include <QPixmap>

namespace {

// The file name joins the window name with "es" for Spanish and "en" for every other language.
QString shotPath(const char* window, int lang)
{
    return QStringLiteral("/tmp/intervals-%1-%2.png")
        .arg(QLatin1String(window),
             lang == Lang::Spanish ? QStringLiteral("es") : QStringLiteral("en"));
}

class IEScreens : public IEFixture {
protected:
    // Both windows of type as they first show, laid out; then each is handed to look.
    void showBoth(int type, const std::function<void(QWidget&, const char*)>& look)
    {
        frmIETest& w = start(type);
        options->show();
        options->adjustSize();
        // Events are processed after adjustSize so the resize and layout are done before look
        // inspects the widget.
        QCoreApplication::processEvents();
        look(*options, "frmIEOptions");
        options->hide();
        w.adjustSize();
        QCoreApplication::processEvents();
        look(w, "frmIETest");
        // Closes through the window's own button so the next call to start begins from a closed
        // window.
        w.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    }
};

TEST_F(IEScreens, BothWindowsShowEveryCaptionInBothLanguages)
{
    for (int language : {Lang::English, Lang::Spanish})
        for (int type : {3, 4}) {
            // Assigned before showBoth, because captions are loaded in the language current when
            // start builds the windows.
            lang = language;
            showBoth(type, [&](QWidget& w, const char* name) {
                EXPECT_EQ(Untidy(&w), QStringList())
                    << name << " type " << type << " lang " << language;
            });
        }
}

TEST_F(IEScreens, TheFramedWindowGrowsToItsCaptionsInBothLanguages)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        // The fixture's window is swapped for a fresh frmIETest on the same host, link and
        // options, so that FrameThenLoad can place it in the MDI area before it loads.
        start(4, nullptr, false);
        delete window.data();
        window = new frmIETest(host, link.get(), options);
        QMdiSubWindow* frame = FrameThenLoad(mdi, window);
        EXPECT_EQ(FrameFaults(frame) + Untidy(window), QStringList()) << language;
        // Deleting the frame gets rid of this language's window before the next one is framed.
        delete frame;
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the windows.
TEST_F(IEScreens, DISABLED_Screenshots)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        lang = language;
        showBoth(3, [&](QWidget& w, const char* name) {
            EXPECT_TRUE(w.grab().save(shotPath(name, language)));
        });
    }
}

} // namespace
