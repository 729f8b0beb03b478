#include "text/CScreenPointer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

CScreenPointer::CScreenPointer()
{
    const QCursor* current = QGuiApplication::overrideCursor();
    if (!current || current->shape() == Qt::ArrowCursor)
        return;
    m_remembered = current->shape();
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    m_replaced = true;
    // Lets the pointer change reach the screen before the box takes over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

CScreenPointer::~CScreenPointer()
{
    if (m_replaced)
        QGuiApplication::restoreOverrideCursor();
}
