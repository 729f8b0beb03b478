#pragma once

#include "text/CScreenPointer.h"

#include <QDialog>

#include <memory>

class CMIDI;
class CMIDIInput;
class CRunState;
class CTimer;
class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

// The configuration wizard: asks for the interface language, then lets the user pick and
// test the MIDI output and input devices, and leaves the choices in the run's program
// options and system settings. Pages are numbered 1 (language), 6 (output) and 7 (input).
// Its own CMIDI is closed when it goes.
class frmInitWiz : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLanguagePage = 1;
    static constexpr int kOutputPage = 6;
    static constexpr int kInputPage = 7;
    // How often the input test looks for received notes.
    static constexpr int kPollMs = 250;

    explicit frmInitWiz(CRunState& state, QWidget* parent = nullptr);
    // Shows the wait pointer again; start-up restores it.
    ~frmInitWiz() override;

    // False only when the user pressed Finish on the input page.
    bool Cancel() const { return m_cancel; }
    int Page() const { return m_page; }
    CMIDI& MIDI() const { return *m_midi; }

public slots:
    // Escape, Cancel and the close box: the wizard hides, cancelled.
    void reject() override;

private:
    void buildControls();
    void applyCaptions();
    void showPage(int page);
    void fillOutDevs();
    void fillInDevs();
    void fillList(QListWidget* list, const QStringList& names, const QString& stored);
    QString selectedName(const QListWidget* list) const;
    void setButtonsEnabled(bool enabled);
    void closeOut();
    void closeIn();

    void cmdNext_Click();
    void cmdBack_Click();
    void cmdTestOut_Click();
    void cmdTestIn_Click();
    void Timer1_Timer();

    CScreenPointer m_pointer;
    CRunState& m_state;
    std::unique_ptr<CMIDI> m_midi;
    std::unique_ptr<CMIDIInput> m_input;
    std::unique_ptr<CTimer> m_timer;
    QString m_pFile;
    QString m_pFilePath;
    bool m_cancel = true;
    bool m_langChosen = false;
    int m_page = kLanguagePage;
    QString m_testedIn;

    QFrame* m_fraLang;
    QFrame* m_fraOut;
    QFrame* m_fraIn;
    QRadioButton* m_optLang[2];
    QListWidget* m_lwOutDevs;
    QPushButton* m_cmdTestOut;
    QLabel* m_lblOut;
    QListWidget* m_lwInDevs;
    QPushButton* m_cmdTestIn;
    QLabel* m_lblIn;
    QLabel* m_Image1;
    QPushButton* m_cmdBack;
    QPushButton* m_cmdNext;
    QPushButton* m_cmdCancel;
};
