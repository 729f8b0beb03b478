#pragma once

#include "midi/keyboard/CSeqPlayer.h"

#include <QWidget>

#include <functional>
#include <memory>

class CError;
class CKbdView;
class CMIDI;
class CNote;
class IKbdNoteReceiver;
class ISeqReceiver;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The keyboard window: a 37-key piano, the program's MIDI devices and the one player of
// sequences. Exercise windows play through it, register for its notifications and read the
// volume and channel everything is played with. Works standalone and as the widget of a
// QMdiSubWindow; its place, visibility and close box then act on the sub-window.
// The owner applies the stored place (UpdateWPos) once the profile is read, then InitMIDI.
class frmKeyboard : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kWindowKey = "WKeyb";

    explicit frmKeyboard(QWidget* parent = nullptr);
    ~frmKeyboard() override;

    // Playback; see CSeqPlayer. PlayError plays the profile's error sound.
    bool PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep = 1,
                      int lLastStep = -1);
    bool LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan);
    void EndSequence();
    void PlayInterval(const CInterval* interval);
    void PlayChord(const CChord* chord);
    void PlayScale(const CScale* scale, int lShow, int lSpeed);
    void PlayError();
    void PlayChordInContext(int label, int scaleType, const CChord* chord);
    bool Playing() const;

    // The keyboard picture and its input.
    void ShowNote(int lMIDIVal, bool bShow);
    void HoldKey(int lMIDIVal);
    void ClearKeys();
    void HiRegister();
    void LowRegister();
    int MinMIDIVal() const;
    int MaxMIDIVal() const;
    int KBMode() const;
    void setKBMode(int mode);
    bool HoldNotes() const;
    void setHoldNotes(bool hold);

    // Registered receivers, not owned; nullptr unregisters. Exercises unregister on unload.
    void setNotifyNote(IKbdNoteReceiver* receiver);
    void setNotifySeqStep(ISeqReceiver* receiver);
    void setNotifySeqEnd(ISeqReceiver* receiver);

    // (Re)opens the devices named in the system settings with the profile's MIDI settings;
    // false when a device failed to open (already reported).
    bool InitMIDI();
    // None before the first InitMIDI.
    CMIDI* MIDI() const { return m_midi.get(); }
    // The velocity everything is played with.
    int Volume() const;
    // 0-15.
    int Channel() const;
    // Into the profile's MIDI options and the system settings' device names.
    void SaveMIDISettings();
    // Rebuilds the instrument list after the names were edited, keeping the choice.
    void UpdatePrgNames();

    void ChangeLang();
    void SaveWPos();
    void UpdateWPos();
    void ArrangeWPos();
    // Stores the place and the settings, then closes the window for good.
    void Unload();

    // Keys typed here go first to the running exercise; the router returns true when it took
    // the key. Without a router every key goes to the keyboard's note entry.
    // What the Options button opens; the button is usable only while one is set and the main
    // window allows it (EnableMIDI: no exercise or tool runs).
    void setOptionsDialog(std::function<void()> open);
    void EnableMIDI(bool enabled);
    void setKeyRouter(std::function<bool(QKeyEvent*)> router) { m_keyRouter = std::move(router); }

    CSeqPlayer& Player() { return *m_player; }
    CKbdView& KbdView() { return *m_picKbd; }

signals:
    // The close box hid the window; the main window brings its menus and toolbar up to date.
    void hiddenByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    // A new CMIDI with both device lists, nothing open.
    void newMIDI();
    // Fills and enables the instrument list and sliders when the output is open (program
    // chosen and sent), else empties and disables them.
    void showOutput(int program);
    bool openOut(const QString& name);
    bool openIn(const QString& name);
    void fillPrograms(const QString& devName, int selected);
    void enableSettings(bool enabled);
    void sldVolume_Change(int value);
    void sldChannel_Change(int value);
    void cboProgram_Click();
    void reportPlayback(const CError& error, int textId, const QString& proc);

    QLabel* m_lblVolume;
    QSlider* m_sldVolume;
    QLabel* m_lblChannel;
    QSlider* m_sldChannel;
    QLabel* m_lblChannelNum;
    QLabel* m_lblProgram;
    QComboBox* m_cboProgram;
    QPushButton* m_cmdMIDI;
    CKbdView* m_picKbd;

    std::unique_ptr<CMIDI> m_midi;
    std::unique_ptr<CSeqPlayer> m_player;
    std::function<bool(QKeyEvent*)> m_keyRouter;
    std::function<void()> m_optionsDialog;
    bool m_midiAllowed = true;
    bool m_unloading = false;
};
