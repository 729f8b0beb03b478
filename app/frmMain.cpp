#include "app/frmMain.h"

#include "app/help/HelpFiles.h"
#include "text/MainWindowRef.h"
#include "text/TextTable.h"

#include <QMdiArea>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMain"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    setWindowTitle(AppTitle());
    resize(900, 650);
    SetMainWindow(this);
    SetHelpFile();
}
