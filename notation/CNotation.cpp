/*
 * Draws notes, accidentals and key signatures for one staff, and drives the note menu.
 * CStaffGeometry works out every placement, and CStaffPainter paints inside a drawing passed to
 * paint(). Each drawing goes to a recorder, an open painter or a painter opened on the picture.
 * DisplayMenu stores the note at a height and captions the menu. The menu then calls
 * NotifyNoteMenu, which completes that stored note and forwards it. InitNotation makes this object
 * the menu's receiver, and the destructor undoes that only if no other staff has taken over since.
 */
#include "notation/CNotation.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffPainter.h"
#include "notation/INoteReceiver.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QAction>
#include <QCursor>
#include <QPainter>

namespace {
constexpr int kNaturalText = TextId::Natural;
} // namespace

CNotation::~CNotation()
{
    // The menu is shared, so another staff may have registered later and must keep it. m_menu is a
    // QPointer and is null once the menu is gone.
    if (m_menu && m_menu->NotifyNoteMenu() == this)
        m_menu->setNotifyNoteMenu(nullptr);
}

void CNotation::InitNotation(QPaintDevice* picture, int offset, CNoteMenu* menuWindow,
                             INoteReceiver* notifyWindow, int clef)
{
    // Moving to another menu releases the old one only if it still points here.
    if (m_menu && m_menu != menuWindow && m_menu->NotifyNoteMenu() == this)
        m_menu->setNotifyNoteMenu(nullptr);
    m_picture = picture;
    m_geometry = CStaffGeometry(offset, clef);
    m_menu = menuWindow;
    m_notify = notifyWindow;
    if (m_menu)
        m_menu->setNotifyNoteMenu(this);
}

void CNotation::paint(Drawing draw)
{
    // A drawing that fails leaves the picture as it was; the window goes on.
    RunStep({lcNotation(), "CNotation", "paint"}, [&] {
        // Target order is recorder, then the open painter, then the picture. The recorder keeps
        // the drawing unpainted, but m_onPainted is still told.
        if (m_recorder) {
            m_recorder(std::move(draw));
        } else if (m_painter) {
            draw(*m_painter);
        } else {
            // These returns leave the lambda before m_onPainted, so no refresh follows a drawing
            // that never reached the picture.
            if (!m_picture)
                return;
            // This painter closes at the end of its block, before m_onPainted runs.
            QPainter painter(m_picture);
            if (!painter.isActive())
                return;
            draw(painter);
        }
        if (m_onPainted)
            m_onPainted();
    });
}

void CNotation::paintMarks(const QList<AccidentalMark>& marks)
{
    if (marks.isEmpty())
        return;
    // Marks and ink are copied into the drawing, so a recorded drawing repaints later with today's
    // colour even after setDrawColor changes it.
    paint([marks, ink = m_ink](QPainter& p) {
        for (const AccidentalMark& mark : marks)
            CStaffPainter::PaintAccidental(p, mark, ink);
    });
}

void CNotation::DrawNote(const CNote& note, int x, int drawAccidental)
{
    const std::optional<int> step = m_geometry.Step(note);
    // Notes outside steps -4..16 are dropped without drawing anything.
    if (!step)
        return;
    const auto mark = m_geometry.AccidentalFor(note, x, drawAccidental);
    // The geometry is copied too, so a later InitNotation does not move notes already recorded.
    paint([geometry = m_geometry, step = *step, x, mark, ink = m_ink](QPainter& p) {
        CStaffPainter::PaintNote(p, geometry, step, x, ink);
        if (mark)
            CStaffPainter::PaintAccidental(p, *mark, ink);
    });
}

int CNotation::DrawKeySignature(int keySignature, const QList<int>& letters, int x)
{
    const KeySignatureLayout layout =
        m_geometry.KeySignature(keySignature, letters, x, m_altOffset);
    // nextX is returned even when no sign could be placed, so the caller's layout still advances.
    paintMarks(layout.marks);
    return layout.nextX;
}

int CNotation::DrawCustomKeySignature(CNote& note, int x)
{
    const KeySignatureLayout layout = m_geometry.CustomKeySignature(note, x);
    paintMarks(layout.marks);
    return layout.nextX;
}

void CNotation::DisplayMenu(int y, int defaultItem)
{
    DisplayMenu(y, defaultItem, QCursor::pos());
}

void CNotation::DisplayMenu(int y, int defaultItem, const QPoint& globalPos)
{
    // The pending note is kept even without a menu.
    m_pending = Note(y);
    if (!m_menu)
        return;
    m_menu->Item(0)->setText(m_pending.Name() + u' ' + LoadText(kNaturalText));
    // Items 1..4 take accidentals 1, -1, 2 and -2 through ItemValue. The loop leaves m_pending at
    // -2, and NotifyNoteMenu overwrites that with the chosen value.
    for (int index = 1; index <= 4; ++index) {
        m_pending.setAccidental(CNoteMenu::ItemValue(index));
        m_menu->Item(index)->setText(m_pending.Name());
    }
    m_menu->Popup(globalPos, defaultItem);
}

void CNotation::NotifyNoteMenu(int value)
{
    if (!m_notify)
        return;
    // Items 0..4 pass -2..2 and are applied to the pending note. Cancel (6) and Delete (7) pass
    // their index and go out as commands.
    if (value <= 2) {
        m_pending.setAccidental(value);
        guardedNotify("CNotation", [&] { m_notify->notNotifyNote(m_pending); });
    } else {
        guardedNotify("CNotation", [&] { m_notify->notNotifyCmd(value); });
    }
}
