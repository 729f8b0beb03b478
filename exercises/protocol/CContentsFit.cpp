#include "exercises/intervals/CContentsFit.h"

#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QWidget>

CContentsFit::CContentsFit(QWidget* window) : QObject(window), m_window(window) {}

void CContentsFit::Install(QWidget* window)
{
    // The window itself then never gets less than its layout's minimum, framed or not.
    window->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    window->installEventFilter(new CContentsFit(window));
}

bool CContentsFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window &&
        (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest))
        fit();
    return false;
}

void CContentsFit::fit()
{
    m_window->layout()->activate();
    QWidget* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    QWidget* outer = frame ? frame : m_window;
    if (frame && frame->layout())
        frame->layout()->activate();
    const QSize least = outer->minimumSizeHint().expandedTo(outer->minimumSize());
    // Grown to the preferred size only when something would be clipped, so a user's size stays.
    if (outer->width() < least.width() || outer->height() < least.height())
        outer->resize(outer->size().expandedTo(outer->sizeHint()));
}
