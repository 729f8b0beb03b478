#pragma once

#include "store/CDevPrgNames.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class frmKeyboard;

// The program's options: the MIDI devices, MIDI Thru and the output's instrument names; how
// exercises start, MIDI answers, each exercise's options and formula, the error sound; and the
// interface language. Works on the run-wide settings and the current profile.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    // What the dialog asks of the rest of the program.
    struct Hooks {
        // Opens the options window of an exercise type and stores what the user confirms.
        std::function<void(int testType)> EditOptions;
        // Whether the type has an options window to open.
        std::function<bool(int testType)> HasOptions;
        std::function<void(int testType)> EditFormula;
        // The main window's re-captioning of every open window.
        std::function<void()> ChangeLang;
        std::function<void()> UIChange;
        // Writes the system settings file.
        std::function<void()> SaveSysFile;
    };

    frmOptions(frmKeyboard& keyboard, Hooks hooks, QWidget* parent = nullptr);

    // True once the user pressed OK.
    bool OK() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildMidiPage();
    QWidget* buildExercisesPage();
    QWidget* buildLanguagePage();
    QWidget* buildButtons();
    void caption();
    void load();
    void loadDevices();
    void loadNames();
    void loadExercises();
    void loadLanguage();
    void fillExerciseTree();

    void midiChanged();
    void nameEdited();
    void nodeChosen(QTreeWidgetItem* item);
    void nodeExpanded(QTreeWidgetItem* item);
    int chosenType() const;
    void cmdEdit_Click();
    void cmdFormula_Click();
    void errorSoundChosen(int row);
    void cmdOK_Click();
    void cmdCancel_Click();
    void applyExercises();
    void applyLanguage();
    bool applyMidi();
    void applyNames();

    frmKeyboard& m_keyboard;
    Hooks m_hooks;
    CDevPrgNames m_devNames;
    bool m_ok = false;
    bool m_loading = false;
    bool m_midiChanged = false;
    bool m_namesChanged = false;

    QTabWidget* m_tb;
    QLabel* m_txtMIDIOut;
    QComboBox* m_cboMIDIOut;
    QLabel* m_lblPrgNames;
    QTreeWidget* m_lwNames;
    QLabel* m_lblMIDIIn;
    QComboBox* m_cboMIDIIn;
    QCheckBox* m_chkMIDIThru;
    QCheckBox* m_chkOptions;
    QCheckBox* m_chkMIDIAnswer;
    QTreeWidget* m_twExe;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdFormula;
    QLabel* m_lblErrSnd;
    QListWidget* m_lstErr;
    QRadioButton* m_optEnglish;
    QRadioButton* m_optEspanol;
    QCheckBox* m_chkLangUser;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdHelp;
};
