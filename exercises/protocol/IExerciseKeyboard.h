#pragma once

#include <memory>

class CChord;
class CInterval;
class CMIDI;
class CNote;
class CScale;
class CSequence;
class IKbdNoteReceiver;
class ISeqReceiver;

// What an exercise window asks of the keyboard window: playing questions, answers and the
// error sound, marking keys, the keyboard's mode and register, and where its notifications go.
// Receivers are not owned; nullptr clears.
class IExerciseKeyboard {
public:
    // KBMode values.
    static constexpr int kModePlay = 0;
    static constexpr int kModeSilent = 1;
    static constexpr int kModeShow = 2;

    virtual ~IExerciseKeyboard() = default;

    virtual void PlayInterval(const CInterval* interval) = 0;
    virtual void PlayChord(const CChord* chord) = 0;
    // lShow: 0 every key drawn, 1 only the first, 2 none; lSpeed: ms a note.
    virtual void PlayScale(const CScale* scale, int lShow, int lSpeed) = 0;
    // lLastStep -1: to the sequence's end. False when nothing could start.
    virtual bool PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep,
                              int lLastStep) = 0;
    virtual bool LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan) = 0;
    virtual void PlayChordInContext(int label, int scaleType, const CChord* chord) = 0;
    // The user's error sound.
    virtual void PlayError() = 0;
    // Stops the playback without a NotifySeqEnd.
    virtual void EndSequence() = 0;
    virtual bool Playing() const = 0;

    virtual void ClearKeys() = 0;
    virtual void ShowNote(int lMIDIVal, bool bShow) = 0;
    virtual void HoldKey(int lMIDIVal) = 0;
    virtual void HiRegister() = 0;
    virtual void LowRegister() = 0;
    virtual int MinMIDIVal() const = 0;
    virtual int MaxMIDIVal() const = 0;
    virtual int KBMode() const = 0;
    virtual void setKBMode(int mode) = 0;
    virtual void setHoldNotes(bool hold) = 0;
    virtual int Volume() const = 0;
    virtual int Channel() const = 0;
    // The devices, for windows that read the MIDI input; none when not open.
    virtual CMIDI* MIDI() const = 0;

    virtual void setNotifyNote(IKbdNoteReceiver* receiver) = 0;
    virtual void setNotifySeqStep(ISeqReceiver* receiver) = 0;
    virtual void setNotifySeqEnd(ISeqReceiver* receiver) = 0;
};
