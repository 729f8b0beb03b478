#pragma once

#include <QWidget>

class QLabel;

// The splash shown while the main window and the user's profile load: the program's name,
// version, picture and notice, centred on the screen, without a control box.
class frmStart : public QWidget {
    Q_OBJECT
public:
    explicit frmStart(QWidget* owner = nullptr);

private:
    QLabel* m_Image1;
    QLabel* m_lblName;
    QLabel* m_lblVersion;
    QLabel* m_lblCpr;
};
