/*
 * Turns a double click with any button but the right into one note entry. The double click only
 * arms the view. The next release reads the note under the pointer, gives it the key's sign for
 * its letter and sends it to the notation's notify window.
 */
#include "exercises/dictation/CKeyStaffView.h"

#include "notation/INoteReceiver.h"

#include <QMouseEvent>

namespace {

// The note menu's items for a natural, a sharp and a flat.
int menuItemOf(int sign)
{
    return sign == 1 ? 1 : sign == -1 ? 2 : 0;
}

} // namespace

CKeyStaffView::CKeyStaffView(QWidget* parent, QSize size) : CStaffView(parent, size)
{
    setDoubleClickEntry(false);
    setDefaultItemProvider([this](const CNote& note) { return menuItemOf(keySign(note.Note())); });
}

void CKeyStaffView::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_armed = event->button() != Qt::RightButton;
    CStaffView::mouseDoubleClickEvent(event);
}

void CKeyStaffView::mouseReleaseEvent(QMouseEvent* event)
{
    // When the view is not armed, or on a right-button release, the base view's handling is kept.
    if (!m_armed || event->button() == Qt::RightButton) {
        CStaffView::mouseReleaseEvent(event);
        return;
    }
    m_armed = false;
    INoteReceiver* receiver = Notation().NotifyWindow();
    if (!receiver)
        return;
    CNote note = Notation().Note(StaffY(event));
    note.setAccidental(keySign(note.Note()));
    guardedNotify("CKeyStaffView", [&] { receiver->notNotifyNote(note); });
}
