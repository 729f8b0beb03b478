#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

// Asks what the printed score list includes; every part is chosen when it opens.
class frmPrintOpts : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintOpts(QWidget* parent = nullptr);

    bool Details() const;
    bool Level() const;
    bool Formula() const;
    // True after OK, false after Cancel or any other way out.
    bool OK() const { return m_ok; }

private:
    void applyCaptions();

    QGroupBox* m_fraPrint;
    QCheckBox* m_chkDetails;
    QCheckBox* m_chkLevel;
    QCheckBox* m_chkFormula;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    bool m_ok = false;
};
