/*
 * Checks that every window the running program opens draws the program's icon. The fixture
 * installs the icon before the end-to-end setup builds the main window. check() then compares the
 * rendered icon of each visible top-level widget with ProgramIcon(), and samples the title-bar
 * corner of each visible MDI frame for the icon's colour. Every window it looks at adds its object
 * name to seen. The single test drives start-up, an exercise with its options and message boxes, a
 * tool, progress, options, about and help, then requires each expected name in seen.
 */
#include "app/MainMenuTable.h"
#include "app/ProgramIcon.h"
#include "app/frmAbout.h"
#include "app/help/HelpFiles.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/protocol/SystemMessage.h"
#include "text/MessageBoxes.h"
#include "text/frmMessBox.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>

#include <cstdlib>
#include <set>

namespace {

using namespace EndToEnd;

// Both icons are rendered at the same 32×32 size so the two images can be compared pixel for
// pixel; an icon that draws nothing gives a null image.
QImage drawn(const QIcon& icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

// Each of red, green and blue must differ by less than 40, while alpha is ignored. For example,
// (0x30,0x54,0x8a) is near (0x24,0x54,0x8a) because only red differs, by 12. The tolerance absorbs
// the blending of a scaled icon in the title bar.
bool near(QRgb pixel, QRgb colour)
{
    return std::abs(qRed(pixel) - qRed(colour)) < 40 &&
           std::abs(qGreen(pixel) - qGreen(colour)) < 40 &&
           std::abs(qBlue(pixel) - qBlue(colour)) < 40;
}

// The program started with its icon installed as main() does; check() looks at every window
// open at that moment: top-level windows by their icon, frames in the main window by the icon
// their title bar draws (a frame made before the icon changed keeps the style's Qt logo).
class ProgramIconWalk : public ExerciseEndToEnd {
protected:
    void SetUp() override
    {
        // Installed before the base SetUp builds the windows, so frames created there already get
        // the program's icon rather than the style's default.
        InstallProgramIcon();
        ExerciseEndToEnd::SetUp();
    }
    void TearDown() override
    {
        ExerciseEndToEnd::TearDown();
        // The application icon is cleared after teardown so later tests in the same process start
        // without it.
        QApplication::setWindowIcon(QIcon());
    }

    void check(const char* when)
    {
        SCOPED_TRACE(when);
        // Rendered afresh on each call; if it is null, the ASSERT leaves check() at once.
        const QImage ours = drawn(ProgramIcon());
        ASSERT_FALSE(ours.isNull());
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Hidden top-level widgets are skipped, so windows that were closed but not yet
            // deleted do not count.
            if (!window->isVisible())
                continue;
            SCOPED_TRACE(window->objectName().toStdString());
            EXPECT_EQ(drawn(window->windowIcon()), ours);
            seen.insert(window->objectName());
        }
        // Frames without a widget are skipped because a frame is named and traced by its widget's
        // object name.
        for (QMdiSubWindow* frame : main().mdiArea()->subWindowList()) {
            if (!frame->isVisible() || !frame->widget())
                continue;
            SCOPED_TRACE(frame->widget()->objectName().toStdString());
            checkTitleBar(*frame);
            seen.insert(frame->widget()->objectName());
        }
    }

    // The icon at the left of the title bar is the program's blue, never Qt's green.
    static void checkTitleBar(QMdiSubWindow& frame)
    {
        const QImage picture = frame.grab().toImage();
        // The scanned area starts at the frame's top-left corner, is as tall as the style's title
        // bar and four pixels wider than that height, which is where the title-bar icon is drawn.
        const int height = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
        const QRect iconArea(0, 0, height + 4, height);
        int blue = 0, green = 0;
        for (int y = iconArea.top(); y <= iconArea.bottom(); ++y)
            for (int x = iconArea.left(); x <= iconArea.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                blue += near(pixel, qRgb(0x24, 0x54, 0x8a));
                green += near(pixel, qRgb(0x41, 0xcd, 0x52));
            }
        // More than 20 pixels near the program's blue and none near Qt's green; a frame that kept
        // the old icon would show green pixels.
        EXPECT_GT(blue, 20);
        EXPECT_EQ(green, 0);
    }

    template <class Box> void checkModal(const char* when, const std::function<void()>& open)
    {
        // The callback runs while the box is modal, so check() sees the box as a visible top-level
        // window; reject() then closes it so open() can return.
        ModalDriver<Box> driver([&](Box* box) {
            check(when);
            box->reject();
        });
        open();
        // ran() is false when open() never brought up a box of type Box.
        EXPECT_TRUE(driver.ran()) << when;
    }

    std::set<QString> seen;
};

TEST_F(ProgramIconWalk, EveryWindowTheProgramOpensShowsTheProgramsIcon)
{
    check("after start-up");

    // With option editing on, starting the exercise shows its options window, and the callback
    // checks it before confirming.
    RunState().CurrentUserProf()->setEditOpts(true);
    const Exercise construction{TestTypes::IntervalConstruction, "mnuIntervalsItem_2", checkOk,
                                nullptr, nullptr, nullptr};
    bool optionsShown = false;
    QPointer<frmExerciseBase> exercise =
        start(construction, optionsShown, [this](frmOptionsBase& o) {
            check("exercise options");
            checkOk(o);
        });
    ASSERT_NE(exercise, nullptr);
    check("exercise");
    checkModal<QMessageBox>("system message", [] { SystemMessage(QStringLiteral("x")); });
    checkModal<frmMessBox>("message box", [] { ShowMessage(QStringLiteral("x")); });
    button(*exercise, "cmdClose")->click();
    // The closed exercise is deleted later; flushing DeferredDelete removes it before the next
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    main().OpenTool(ToolKind::Interval);
    check("tool");
    // When no tool is current, there is nothing to close.
    if (QWidget* tool = main().CurrentTool())
        button(*tool, "cmdExit")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    main().Menus()->Entry(QStringLiteral("mnuViewItem_2"))->trigger();
    check("progress");

    checkModal<QDialog>("options dialog",
                        [this] { main().Menus()->Entry(QStringLiteral("mnuViewItem_8"))->trigger(); });
    checkModal<frmAbout>("about box",
                         [this] { main().Menus()->Entry(QStringLiteral("mnuHelpItem_4"))->trigger(); });

    // A temporary help root containing an empty aureng/index.htm gives the help command a page to
    // open; the search roots are reset once the help window is gone.
    QTemporaryDir help;
    QDir(help.path()).mkpath(QStringLiteral("aureng"));
    QFile(QDir(help.path()).filePath(QStringLiteral("aureng/index.htm"))).open(QIODevice::WriteOnly);
    SetHelpSearchRoots({help.path()});
    main().Menus()->Entry(QStringLiteral("mnuHelpItem_0"))->trigger();
    ASSERT_NE(HelpWindow(), nullptr);
    check("help");
    // The help window is deleted directly so it does not outlive the test as a visible top-level
    // window.
    delete HelpWindow();
    SetHelpSearchRoots({});

    // Every kind of window was looked at.
    for (const char* name : {"frmMain", "frmKeyboard", "frmScore", "frmICOptions", "frmICTest",
                             "frmICTool", "frmProgress", "frmOptions", "frmAbout", "frmHelp",
                             "frmMessBox"})
        EXPECT_TRUE(seen.count(QLatin1String(name))) << name;
}

} // namespace
