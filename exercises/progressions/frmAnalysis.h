#pragma once

#include <QDialog>
#include <QMap>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The answer dialog of the progression exercise: one option per chord the loaded libraries can
// ask, in rows by family, and the inversion when the libraries ask inversions.
class frmAnalysis : public QDialog {
    Q_OBJECT
public:
    // What the loaded libraries ask, read once when the dialog is made.
    struct Families {
        bool sevenths = false;
        bool secondaryDominants = false;
        bool secondaryDiminished = false;
        bool sixths = false;
        bool inversions = false;
    };

    explicit frmAnalysis(Families families, QWidget* parent = nullptr);

    qint32 Analysis() const { return m_analysis; }
    // 1 root position .. 4 third inversion; 1 whenever inversions are not asked.
    qint32 Inversion() const { return m_inversion; }
    QString AnalysisText() const { return m_analysisText; }
    bool Cancel() const { return m_cancel; }
    // Chooses "I" in root position.
    void Reset();
    void ChangeLang();
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildRows(const Families& families);
    void buildInversions();
    void chooseChord(qint32 code);
    void finish(bool cancelled);

    Families m_families;
    qint32 m_analysis = 1;
    qint32 m_inversion = 1;
    QString m_analysisText;
    bool m_cancel = false;
    QGroupBox* m_fraChord;
    QGroupBox* m_fraInversion = nullptr;
    QButtonGroup* m_chords;
    QButtonGroup* m_inversions;
    QMap<qint32, QRadioButton*> m_optChord;
    QList<QPair<QLabel*, int>> m_headings;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
};
