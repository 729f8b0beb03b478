#include "exercises/protocol/CContentsFit.h"

#include <QEvent>
#include <QLayout>
#include <QMdiSubWindow>
#include <QWidget>

CContentsFit::CContentsFit(QWidget* window, Resized resized)
    : QObject(window), m_window(window), m_resized(std::move(resized))
{
}

void CContentsFit::Install(QWidget* window, Resized resized)
{
    // The window itself then never gets less than its layout's minimum, framed or not.
    window->layout()->setSizeConstraint(QLayout::SetMinimumSize);
    window->installEventFilter(new CContentsFit(window, std::move(resized)));
}

bool CContentsFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    const bool shown = event->type() == QEvent::Show;
    if (shown || event->type() == QEvent::LayoutRequest) {
        const bool grown = fit();
        if ((shown || grown) && m_resized)
            m_resized();
    }
    return false;
}

bool CContentsFit::fit()
{
    m_window->layout()->activate();
    QWidget* frame = qobject_cast<QMdiSubWindow*>(m_window->parentWidget());
    QWidget* outer = frame ? frame : m_window;
    if (frame && frame->layout())
        frame->layout()->activate();
    const QSize least = outer->minimumSizeHint().expandedTo(outer->minimumSize());
    // Grown to the preferred size only when something would be clipped, so a user's size stays.
    if (outer->width() >= least.width() && outer->height() >= least.height())
        return false;
    outer->resize(outer->size().expandedTo(outer->sizeHint()));
    return true;
}
