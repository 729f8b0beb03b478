#pragma once

#include "exercises/protocol/IExerciseKeyboard.h"

#include <functional>

class CKeyboard;
class CSeqPlayer;

// The exercises' view of the keyboard window, over its player and its keyboard: the one place
// where the keyboard window's parts are adapted to what the exercises need.
class CKeyboardLink : public IExerciseKeyboard {
public:
    // errSound gives the user's error sound (the current profile's when none is given); midi
    // gives the open devices (none when not given).
    CKeyboardLink(CSeqPlayer& player, CKeyboard& keyboard, std::function<CMIDI*()> midi = nullptr,
                  std::function<int()> errSound = nullptr);

    void PlayInterval(const CInterval* interval) override;
    void PlayChord(const CChord* chord) override;
    void PlayScale(const CScale* scale, int lShow, int lSpeed) override;
    bool PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep,
                      int lLastStep) override;
    bool LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan) override;
    void PlayChordInContext(int label, int scaleType, const CChord* chord) override;
    void PlayError() override;
    void EndSequence() override;
    bool Playing() const override;

    void ClearKeys() override;
    void ShowNote(int lMIDIVal, bool bShow) override;
    void HoldKey(int lMIDIVal) override;
    void HiRegister() override;
    void LowRegister() override;
    int MinMIDIVal() const override;
    int MaxMIDIVal() const override;
    int KBMode() const override;
    void setKBMode(int mode) override;
    void setHoldNotes(bool hold) override;
    int Volume() const override;
    int Channel() const override;
    CMIDI* MIDI() const override;

    void setNotifyNote(IKbdNoteReceiver* receiver) override;
    void setNotifySeqStep(ISeqReceiver* receiver) override;
    void setNotifySeqEnd(ISeqReceiver* receiver) override;

private:
    CSeqPlayer& m_player;
    CKeyboard& m_keyboard;
    std::function<CMIDI*()> m_midi;
    std::function<int()> m_errSound;
};
