/*
 * Tests the widget side of storing and applying places. A child's place is that of the frame
 * QMdiArea wraps it in, and a fixed-size child keeps its size. A maximized window keeps its normal
 * place in the record, and a top-level window round trips. Every fixture shares one QApplication
 * and gets a fresh profile.
 */
#include "store/WinPosWidget.h"
#include "store/CUserProf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

QApplication& app()
{
    // argc and argv are static because QApplication refers to them for its whole life; the
    // instance is made once and never deleted, so later fixtures reuse it.
    static int argc = 1;
    static char name[] = "store_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

class WinPosWidget : public ::testing::Test {
protected:
    void SetUp() override
    {
        main.resize(800, 600);
        main.setCentralWidget(mdi);
        main.show();
    }

    // A child window in its MDI frame; a fixed-size one cannot be sized by the user.
    QWidget* child(bool fixed)
    {
        // addSubWindow wraps the widget in a frame; the tests move and show that frame, found
        // through PlaceFrame.
        auto* window = new QWidget;
        if (fixed)
            window->setFixedSize(300, 100);
        mdi->addSubWindow(window);
        return window;
    }

    // Declared before main, so the application exists before any widget is constructed.
    QApplication& application = app();
    QMainWindow main;
    // Owned by main once setCentralWidget takes it.
    QMdiArea* mdi = new QMdiArea;
    CUserProf profile;
};

TEST_F(WinPosWidget, AChildWindowsPlaceIsItsFramesInTheMdiArea)
{
    QWidget* score = child(false);
    QWidget* frame = PlaceFrame(score);
    ASSERT_NE(frame, score);
    frame->setGeometry(20, 30, 400, 200);
    frame->show();
    StoreWinPos(score, QStringLiteral("WScore"), &profile);
    frame->setGeometry(0, 0, 150, 150);
    frame->hide();
    // 20 pixels is 300 twips and 200 pixels is 3000, recorded before the frame was moved and
    // hidden.
    EXPECT_EQ(profile.WinOpts("WScore").LeftPos(), 300);
    EXPECT_EQ(profile.WinOpts("WScore").SizeY(), 3000);

    ApplyWinPos(score, QStringLiteral("WScore"), &profile);
    EXPECT_EQ(frame->geometry(), QRect(20, 30, 400, 200));
    EXPECT_TRUE(frame->isVisibleTo(mdi));
}

TEST_F(WinPosWidget, AFixedSizeChildKeepsItsSizeAndTakesItsPositionAndVisibility)
{
    QWidget* keyboard = child(true);
    QWidget* frame = PlaceFrame(keyboard);
    frame->move(0, 0);
    frame->show();
    EXPECT_FALSE(PlaceOf(frame).sizable);
    StoreWinPos(keyboard, QStringLiteral("WKeyb"), &profile);
    // A new record for a fixed-size window stores no size, so SizeX is 0.
    EXPECT_EQ(profile.WinOpts("WKeyb").SizeX(), 0);

    const QSize size = frame->size();
    frame->move(90, 90);
    frame->hide();
    ApplyWinPos(keyboard, QStringLiteral("WKeyb"), &profile);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(frame->size(), size);
    EXPECT_TRUE(frame->isVisibleTo(mdi));
}

TEST_F(WinPosWidget, AMaximizedWindowIsStoredWithItsNormalPlaceAndRestoredMaximized)
{
    QWidget* score = child(false);
    QWidget* frame = PlaceFrame(score);
    frame->setGeometry(10, 10, 300, 200);
    frame->show();
    StoreWinPos(score, QStringLiteral("WScore"), &profile);
    frame->showMaximized();
    StoreWinPos(score, QStringLiteral("WScore"), &profile);
    const CWOpts& stored = profile.WinOpts("WScore");
    EXPECT_EQ(stored.WState(), CWOpts::kMaximized);
    // The first store wrote the normal place 10, 10, 300, 200. The second, made while maximized,
    // kept that place as 150 and 4500 twips and changed only the state.
    EXPECT_EQ(stored.SizeX(), 4500);
    EXPECT_EQ(stored.LeftPos(), 150);

    frame->showNormal();
    ApplyWinPos(score, QStringLiteral("WScore"), &profile);
    EXPECT_TRUE(frame->windowState() & Qt::WindowMaximized);
}

TEST_F(WinPosWidget, NothingHappensWithoutARecordOrAProfile)
{
    QWidget* score = child(false);
    QWidget* frame = PlaceFrame(score);
    frame->setGeometry(10, 10, 300, 200);
    ApplyWinPos(score, QStringLiteral("WScore"), &profile);
    EXPECT_EQ(frame->geometry(), QRect(10, 10, 300, 200));
    // The frame was never shown, and with no record the apply must not show it.
    EXPECT_FALSE(frame->isVisibleTo(mdi));
    StoreWinPos(nullptr, QStringLiteral("WScore"), &profile);
    EXPECT_EQ(profile.WinOptsCount(), 0);
}

TEST_F(WinPosWidget, ATopLevelWindowRoundTrips)
{
    StoreWinPos(&main, QStringLiteral("WMain"), &profile);
    const QPoint pos = main.pos();
    const QSize size = main.size();
    main.move(pos + QPoint(40, 25));
    main.resize(500, 400);
    ApplyWinPos(&main, QStringLiteral("WMain"), &profile);
    EXPECT_EQ(main.pos(), pos);
    EXPECT_EQ(main.size(), size);
    // main is shown in SetUp, so the record stores it as visible.
    EXPECT_TRUE(profile.WinOpts("WMain").Visible());
}

} // namespace
