#pragma once

#include <Qt>

// Held by a box for its lifetime: a busy pointer gives way to the normal one while the box
// is up and comes back when it goes.
class CScreenPointer {
public:
    CScreenPointer();
    ~CScreenPointer();
    CScreenPointer(const CScreenPointer&) = delete;
    CScreenPointer& operator=(const CScreenPointer&) = delete;

    // The pointer that was showing when the box loaded; Qt::ArrowCursor for the default one.
    Qt::CursorShape Remembered() const { return m_remembered; }

private:
    Qt::CursorShape m_remembered = Qt::ArrowCursor;
    bool m_replaced = false;
};
