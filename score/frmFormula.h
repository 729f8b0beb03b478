#pragma once

#include <QDialog>
#include <QList>

class CScores;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The wizard that edits one exercise type's score formula. It works on its own copy of the
// formula's values and stores them in the CScores only on Finish.
class frmFormula : public QDialog {
    Q_OBJECT
public:
    // Page numbers; the repeats page is left out for types without repeats.
    enum Page { Intro = 1, ErrorsPage = 2, RepeatsPage = 3, DeductionPage = 4 };

    explicit frmFormula(QWidget* parent = nullptr);

    // Takes the type's current formula from scs (which must outlive the window) and shows
    // the first page; the caller then runs the window modally.
    void Value(qint32 lTestType, CScores& scs);
    // True after Finish, false after Cancel.
    bool Accepted() const { return m_accepted; }
    // The pages in the order shown, and the one showing now.
    const QList<int>& Pages() const { return m_pages; }
    int CurrentPage() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeControls();
    void applyCaptions();
    void connectControls();
    QGroupBox* frameOf(int page) const;

    void enterPage(int page);
    bool leavePage(int page);
    void fillErrorsPage();
    void fillRepeatsPage();
    void fillDeductionPage();

    bool validateErrors();
    bool validateRepeat();
    bool validateMinNotes();
    bool validateDeduction();
    bool readBox(QLineEdit* box, qint32& value) const;
    void refuse(QLineEdit* box, int textId);

    void txtErrors_Change();
    void txtRepeat_Change();
    void txtMinNotes_Change();
    void txtDeduction_Change();
    void chkErrors_Click();
    void chkRepeat_Click();
    void chkDeduction_Click();
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdClose_Click();
    void cmdCancel_Click();
    void cmdDefault_Click();
    void cmdHelp_Click();
    void drawPreview();

    QLabel* m_Label1;
    QLabel* m_lblTest;
    QLabel* m_Label2;
    QLabel* m_lblFormula;
    QLabel* m_lblText;
    QGroupBox* m_fErrors;
    QLabel* m_lblErrors;
    QLineEdit* m_txtErrors;
    QCheckBox* m_chkErrors;
    QGroupBox* m_fRepeat;
    QLabel* m_lblRepeat;
    QLineEdit* m_txtRepeat;
    QCheckBox* m_chkRepeat;
    QGroupBox* m_fDeduction;
    QLabel* m_lblMinNotes;
    QLineEdit* m_txtMinNotes;
    QLabel* m_lblDeduction;
    QLineEdit* m_txtDeduction;
    QCheckBox* m_chkDeduction;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdBack;
    QPushButton* m_cmdNext;
    QPushButton* m_cmdClose;
    QPushButton* m_cmdDefault;
    QPushButton* m_cmdHelp;

    qint32 m_testType = 0;
    CScores* m_scores = nullptr;
    qint32 m_errors = 0;
    qint32 m_repeat = 0;
    qint32 m_minNotes = 0;
    bool m_useDeduction = false;
    qint32 m_deduction = 0;
    QList<int> m_pages;
    qsizetype m_position = 0;
    bool m_accepted = false;
};
