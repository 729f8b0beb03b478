/*
 * Declares the modal score details dialog. Construct it, call Value with a score list and a
 * 1-based position, then show it. No member holds the list, so it is read only while Value runs.
 */
#pragma once

#include <QDialog>

class CScores;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Everything known about one score: its level, counters in percent, and its formula's parts.
class frmScoreDetails : public QDialog {
    Q_OBJECT
public:
    explicit frmScoreDetails(QWidget* parent = nullptr);

    // Shows the score at a 1-based position of scs.
    void Value(const CScores& scs, qint32 position);

protected:
    // Overridden only to turn F1 into help.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* addBox(const char* name);
    QLabel* addLabel(const char* name);
    void placeControls();
    void applyCaptions();
    void cmdHelp_Click();

    // The one multi-line box, for the level text; every other value sits in a one-line box.
    QPlainTextEdit* m_txtLevel;
    QLabel* m_lblLevel;
    QLabel* m_lblDate;
    QLabel* m_lblStart;
    QLabel* m_lblMinutes;
    QLabel* m_lblExercises;
    QLabel* m_lblHits;
    QLabel* m_lblErrors;
    QLabel* m_lblRepeats;
    QLabel* m_lblPerMinute;
    QLabel* m_lblScore;
    QLabel* m_lblDeductions;
    QLabel* m_lblMinNotes;
    QLabel* m_lblDeduction;
    QLabel* m_lblFormula1;
    QLabel* m_lblFormula;
    QLabel* m_lblHitsPercent;
    QLabel* m_lblErrorsPercent;
    QLabel* m_lblRepeatsPercent;
    QLineEdit* m_txtDate;
    QLineEdit* m_txtStart;
    QLineEdit* m_txtMinutes;
    QLineEdit* m_txtExercises;
    QLineEdit* m_txtHits;
    QLineEdit* m_txtErrors;
    QLineEdit* m_txtRepeats;
    QLineEdit* m_txtPerMinute;
    QLineEdit* m_txtScore;
    QLineEdit* m_txtDeductions;
    QLineEdit* m_txtMinNotes;
    QLineEdit* m_txtDeduction;
    QPushButton* m_cmdHelp;
    QPushButton* m_cmdExit;
};
