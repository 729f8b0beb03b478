#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Keeps a window, and the main window's frame around it, at least as large as its contents
// need: the captions arrive after the frame took its first size, and they change with the language.
class CContentsFit : public QObject {
public:
    // Called when the window shows or its frame had to grow: the moments the frame may no
    // longer fit where it was placed.
    using Resized = std::function<void()>;

    // The window must already have its layout; the helper lives as the window's child.
    static void Install(QWidget* window, Resized resized = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CContentsFit(QWidget* window, Resized resized);
    // True when the window or its frame had to grow.
    bool fit();

    QWidget* m_window;
    Resized m_resized;
};
