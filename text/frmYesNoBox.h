#pragma once

#include "text/CScreenPointer.h"

#include <QDialog>

class QLabel;
class QPushButton;

// A yes/no question; y/Y/s/S answer yes and n/N answer no, whatever button has the focus.
class frmYesNoBox : public QDialog {
    Q_OBJECT
public:
    explicit frmYesNoBox(QWidget* parent = nullptr);
    void setMessage(const QString& question);

    // True only when the user answered yes; any other way out leaves it false.
    bool Yes() const { return m_yes; }
    // Which button has the focus when the box shows, so Enter gives that answer.
    void setYesDefault(bool yesDefault) { m_yesDefault = yesDefault; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool answerKey(const QKeyEvent* event);
    void cmdYes_Click();

    CScreenPointer m_pointer;
    QLabel* m_lblMess;
    QPushButton* m_cmdYes;
    QPushButton* m_cmdNo;
    bool m_yes = false;
    bool m_yesDefault = true;
};
