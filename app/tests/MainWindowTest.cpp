#include "app/frmMain.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>

TEST(MainWindow, OpensTitledWithTheProgramTitleAroundAnMdiArea)
{
    int argc = 1;
    char name[] = "app_tests";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    LoadAppTitle();
    frmMain w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("aurilo"));
    EXPECT_EQ(w.objectName(), QStringLiteral("frmMain"));
    EXPECT_NE(w.findChild<QMdiArea*>(QStringLiteral("mdiArea")), nullptr);
}
