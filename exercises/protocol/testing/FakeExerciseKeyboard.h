/*
 * A fake keyboard window that records every call in log and simulates playback. Each play call
 * sets playing unless refuse is set. Playing then lasts until finish() or EndSequence(). finish()
 * stands for a natural end and notifies the end receiver; EndSequence() is a stop asked for by the
 * exercise and notifies no one. The MIDI range 53..89, volume 100 and channel 0 are fixed.
 */
#pragma once

#include "exercises/protocol/IExerciseKeyboard.h"
#include "midi/keyboard/ISeqReceiver.h"

#include <QStringList>

#include <memory>

// The keyboard window: playing lasts until the test calls finish().
struct FakeKeyboard : IExerciseKeyboard {
    void PlayInterval(const CInterval*) override { play(QStringLiteral("PlayInterval")); }
    void PlayChord(const CChord*) override { play(QStringLiteral("PlayChord")); }
    void PlayScale(const CScale*, int, int) override { play(QStringLiteral("PlayScale")); }
    bool PlaySequence(std::shared_ptr<CSequence>, bool, int, int) override
    {
        play(QStringLiteral("PlaySequence"));
        // Returns playing, so with refuse set the sequence reports that it did not start.
        return playing;
    }
    bool LoadPlaySequence(int, const CNote&, bool) override
    {
        play(QStringLiteral("LoadPlaySequence"));
        return playing;
    }
    void PlayChordInContext(int, int, const CChord*) override { play(QStringLiteral("PlayCtx")); }
    void PlayError() override { play(QStringLiteral("PlayError")); }
    void EndSequence() override
    {
        // Unlike finish(), this notifies no end receiver.
        log << QStringLiteral("EndSequence");
        playing = false;
    }
    bool Playing() const override { return playing; }
    void ClearKeys() override { log << QStringLiteral("ClearKeys"); }
    void ShowNote(int, bool) override {}
    void HoldKey(int) override {}
    void HiRegister() override {}
    void LowRegister() override {}
    int MinMIDIVal() const override { return 53; }
    int MaxMIDIVal() const override { return 89; }
    int KBMode() const override { return mode; }
    void setKBMode(int m) override { mode = m; }
    void setHoldNotes(bool h) override { hold = h; }
    int Volume() const override { return 100; }
    int Channel() const override { return 0; }
    CMIDI* MIDI() const override { return nullptr; }
    void setNotifyNote(IKbdNoteReceiver* r) override { noteReceiver = r; }
    void setNotifySeqStep(ISeqReceiver* r) override { stepReceiver = r; }
    void setNotifySeqEnd(ISeqReceiver* r) override { endReceiver = r; }

    // Every play method goes through here: the call is logged first, then playing becomes true, or
    // stays false when refuse is set.
    void play(const QString& what)
    {
        log << what;
        playing = !refuse;
    }
    // The playback ends by itself.
    void finish()
    {
        playing = false;
        // endReceiver stays null until the exercise calls setNotifySeqEnd, so a finish() before
        // that only stops playing.
        if (endReceiver)
            endReceiver->NotifySeqEnd();
    }
    // Counts exact log entries; for example, after two PlayError calls, count("PlayError") is 2.
    int count(const QString& what) const { return int(log.count(what)); }

    QStringList log;
    bool playing = false;
    bool refuse = false;
    int mode = -1;
    bool hold = false;
    IKbdNoteReceiver* noteReceiver = nullptr;
    ISeqReceiver* stepReceiver = nullptr;
    ISeqReceiver* endReceiver = nullptr;
};
