#pragma once

#include "notation/CNotation.h"

#include <QImage>
#include <QWidget>

#include <functional>

class CKeybNote;
class CNoteMenu;
class INoteReceiver;
class QKeyEvent;

// A staff picture any exercise or tool window can embed. It keeps the clef's background and the
// notes drawn over it, and follows the mouse protocol of note entry: a double click arms entry and
// the release that ends it (any button but the right) enters the natural note at that height;
// a right-button release opens the note menu there. Notes go to the receiver given at
// InitNotation; without one the staff only shows.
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
    // The picture as drawn so far, background included.
    const QImage& Picture() const { return m_picture; }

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

    QSize sizeHint() const override { return m_picture.deviceIndependentSize().toSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void makePicture(QSize size);
    void enterNote(int y);

    CNotation m_notation;
    QImage m_picture;
    CNoteMenu* m_ownMenu = nullptr;
    bool m_armed = false;
    bool m_doubleClickEntry = true;
    bool m_menuEntry = true;
    std::function<int(const CNote&)> m_defaultItem;
};
