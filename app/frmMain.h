#pragma once

#include <QMainWindow>

class QMdiArea;

// The frame window: every other window of the program lives in its MDI area.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    QMdiArea* mdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
