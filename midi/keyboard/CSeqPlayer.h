#pragma once

#include "midi/sequence/CSequence.h"
#include "text/TextIds.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class CChord;
class CError;
class CInterval;
class CKeyboard;
class CMIDI;
class CNote;
class CScale;
class CSendSchedule;
class CSeqEvent;
class CTimer;
class ISeqReceiver;

// The keyboard window's player: sends a sequence one step at a time on a timer from the
// current time source, draws its keys on the keyboard and tells the registered windows.
// Each step is due when the previous one's duration has passed since the previous one was
// due, so timer lateness never adds up over a long sequence. Notes sound through the CMIDI it
// is given (none: silent) with the keyboard's volume and channel. Steps are 1-based.
// With a send schedule, the messages of the steps after the first are handed to it when the
// playback starts and go out at their due times whatever the window thread is doing; the
// timer then only draws and notifies.
class CSeqPlayer {
public:
    // Text of every report about a failed playback.
    static constexpr int kPlayErrTextId = TextId::ErrorPlayingNoteSToMIDI;
    // Lateness beyond this is a stalled program, not a late timer: timing starts afresh.
    static constexpr qint64 kResyncMs = 250;

    // How failures reach the user: the error, the text to show and the procedure's name.
    using ErrorReporter = std::function<void(const CError& error, int textId, const QString& proc)>;

    explicit CSeqPlayer(CKeyboard& keyboard);
    ~CSeqPlayer();
    CSeqPlayer(const CSeqPlayer&) = delete;
    CSeqPlayer& operator=(const CSeqPlayer&) = delete;

    // Not owned; the window gives it again whenever it opens the devices anew.
    void setMIDI(CMIDI* midi);
    // Owned; none sends every step from the timer.
    void setSendSchedule(std::unique_ptr<CSendSchedule> schedule);
    void setErrorReporter(ErrorReporter reporter) { m_report = std::move(reporter); }
    // Receivers are not owned; nullptr clears. They may start or end playbacks when notified.
    void setNotifySeqStep(ISeqReceiver* receiver) { m_notifyStep = receiver; }
    void setNotifySeqEnd(ISeqReceiver* receiver) { m_notifyEnd = receiver; }
    ISeqReceiver* NotifySeqStep() const { return m_notifyStep; }
    ISeqReceiver* NotifySeqEnd() const { return m_notifyEnd; }

    // Plays steps lStep..lLastStep of seq (-1: to its last step), replacing any playback in
    // progress. With bSetVolChan the sequence's notes take the keyboard's channel; a playback
    // started while none runs gives its note-ons the keyboard's volume. Both change the
    // sequence itself. Returns false when seq is none or starting failed (reported).
    bool PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep = 1,
                      int lLastStep = -1);
    // Stops the playback and sends only the note-offs of the step after the range; no
    // NotifySeqEnd follows.
    void EndSequence();
    bool Playing() const { return m_playing; }

    // Built-in playbacks with the keyboard's volume and channel; none plays nothing.
    void PlayInterval(const CInterval* interval);
    void PlayChord(const CChord* chord);
    // lShow: 0 draw every note, 1 only the first, 2 none; lSpeed: ms per note.
    void PlayScale(const CScale* scale, int lShow, int lSpeed);
    // The error sound errSound (0-7) at the keyboard's volume, on its own channel.
    void PlayError(int errSound);
    // Built-in sequence lSequence moved from middle C to note; false when there is no such
    // sequence or it could not start.
    bool LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan);
    // A chord of the harmonic-function exercises with its resolution, or the bare chord (its
    // first keys held) when label names no context; the chord's first note sets the key.
    void PlayChordInContext(int label, int scaleType, const CChord* chord);

    // The sequence being played, none when idle.
    const std::shared_ptr<CSequence>& Sequence() const { return m_seq; }
    int CurrentStep() const { return m_current; }
    int LastStep() const { return m_last; }

private:
    bool playBuilt(const std::function<std::shared_ptr<CSequence>()>& build);
    // Sends (unless the schedule does) and draws the step's events.
    void playStep(CSeqStep& step, bool send = true);
    void sendNoteOffs(CSeqStep& step, bool send = true);
    // The note an event sounds with, the keyboard's volume applied when it overrides.
    const CNote& outgoing(CSeqEvent& event);
    // Hands the messages of the steps after step to the schedule; false without one.
    bool postAfter(int step);
    // The schedule stops; what is due goes out first. Returns the last step sent in full.
    int stopSchedule();
    void tick();
    void scheduleAfter(int durationMs);
    void finish();
    void notifyEnd();
    void report(const CError& error, const QString& proc);

    CKeyboard& m_keyboard;
    CMIDI* m_midi = nullptr;
    ErrorReporter m_report;
    ISeqReceiver* m_notifyStep = nullptr;
    ISeqReceiver* m_notifyEnd = nullptr;
    std::unique_ptr<CTimer> m_timer;
    std::unique_ptr<CSendSchedule> m_schedule;
    // This playback's later steps are the schedule's to send.
    bool m_timed = false;

    std::shared_ptr<CSequence> m_seq;
    int m_current = 0;
    int m_last = 0;
    bool m_playing = false;
    bool m_volumeOverride = false;
    // Time-source milliseconds when the step being sent was due; once scheduled, when the
    // next one is.
    qint64 m_due = 0;
    // Changes with every start and stop, so a tick can tell that a receiver took over.
    quint64 m_generation = 0;
    // One report per playback: a device that fails every step must not pile up reports.
    bool m_reported = false;
    bool m_reporting = false;
};
