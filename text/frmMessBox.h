#pragma once

#include "text/CScreenPointer.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The plain message box with a single Close button.
class frmMessBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMessBox(QWidget* parent = nullptr);
    void setMessage(const QString& message);

private:
    CScreenPointer m_pointer;
    QLabel* m_lblMess;
    QPushButton* m_cmdOK;
};
