#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The welcome box shown once, after the configuration wizard set the program up.
class frmBienvenido : public QDialog {
    Q_OBJECT
public:
    explicit frmBienvenido(QWidget* parent = nullptr);

private:
    QLabel* m_Label1;
    QLabel* m_Label2;
    QLabel* m_Label3;
    QLabel* m_Label4;
    QPushButton* m_cmdOK;
};
