#pragma once

#include "notation/CNotation.h"

#include <QImage>
#include <QList>
#include <QTransform>
#include <QWidget>

#include <functional>

class CKeybNote;
class CNoteMenu;
class INoteReceiver;
class QKeyEvent;

// A staff picture any exercise or tool window can embed. Windows draw on it in picture units of
// its design size; the view keeps what was drawn and shows it scaled to its own size (staff space
// 8 x scale), so a larger window gives larger music. It follows the mouse protocol of note entry:
// a double click arms entry and the release that ends it (any button but the right) enters the
// natural note at that height; a right-button release opens the note menu there. Notes go to the
// receiver given at InitNotation; without one the staff only shows.
class CStaffView : public QWidget {
    Q_OBJECT
public:
    explicit CStaffView(QWidget* parent = nullptr, QSize size = QSize(176, 110));

    // menuWindow is the main window's note menu; without one the staff keeps a menu of its own.
    void InitNotation(int offset, CNoteMenu* menuWindow, INoteReceiver* notifyWindow, int clef);
    CNotation& Notation() { return m_notation; }
    const CNotation& Notation() const { return m_notation; }

    // Wipes the notes, leaving the clef's background.
    void Clear();
    // The picture as shown now, at the widget's size and device pixel ratio.
    QImage Picture() const;
    // Paints the staff and its notes into target, scaled as the view scales them (screen, image
    // or printer page alike).
    void Render(QPainter& painter, const QRectF& target, double pixelRatio) const;

    QSize DesignSize() const { return m_design; }
    // Picture units to widget pixels.
    QTransform StaffTransform() const;
    double StaffSpace() const { return CStaffGeometry::kSpace * StaffTransform().m11(); }
    QPointF ToStaff(QPointF widgetPos) const { return StaffTransform().inverted().map(widgetPos); }
    QPoint FromStaff(QPointF staffPos) const { return StaffTransform().map(staffPos).toPoint(); }

    bool DoubleClickEntry() const { return m_doubleClickEntry; }
    void setDoubleClickEntry(bool on) { m_doubleClickEntry = on; }
    bool MenuEntry() const { return m_menuEntry; }
    void setMenuEntry(bool on) { m_menuEntry = on; }
    // The menu item shown as default for the natural note at the clicked height (0 unless set).
    void setDefaultItemProvider(std::function<int(const CNote&)> provider)
    {
        m_defaultItem = std::move(provider);
    }

    // Hands a key press to computer-keyboard entry first; true when it took the key.
    static bool ForwardKey(CKeybNote& keybNote, const QKeyEvent* event);

    // Half as large again as the design: a staff space of 12 pixels reads well on today's screens.
    QSize sizeHint() const override { return m_design * 3 / 2; }
    QSize minimumSizeHint() const override { return m_design; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The height in picture units at a mouse position.
    int StaffY(const QMouseEvent* event) const;

private:
    QTransform transformFor(const QRectF& target, double pixelRatio) const;
    void enterNote(int y);

    CNotation m_notation;
    QSize m_design;
    QList<CNotation::Drawing> m_drawings;
    CNoteMenu* m_ownMenu = nullptr;
    bool m_armed = false;
    bool m_doubleClickEntry = true;
    bool m_menuEntry = true;
    std::function<int(const CNote&)> m_defaultItem;
};
