#pragma once

#include <QObject>

class QWidget;

// Keeps a window, and the main window's frame around it, at least as large as its contents
// need: the captions arrive after the frame took its first size, and they change with the language.
class CContentsFit : public QObject {
public:
    // The window must already have its layout; the helper lives as the window's child.
    static void Install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CContentsFit(QWidget* window);
    void fit();

    QWidget* m_window;
};
