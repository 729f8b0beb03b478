/*
 * Plays a CSequence one step at a time: PlaySequence sends and draws the first step at once, may
 * hand the later steps' messages to a CSendSchedule through postAfter, and arms a single-shot
 * timer whose tick sends or draws each following step and re-arms itself through scheduleAfter.
 * m_due carries the due time from step to step, so lateness is not added up. Every start and stop
 * bumps m_generation; code that runs after calling a receiver compares it to learn whether the
 * receiver started or ended a playback, and then leaves the player alone. EndSequence, finish and
 * stopSchedule share the teardown, and report shows at most one error per playback.
 */
#include "midi/keyboard/CSeqPlayer.h"

#include "base/CError.h"
#include "base/CTimeSource.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/CSendSchedule.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/keyboard/KeyboardSequences.h"
#include "midi/piano/CKeyboard.h"
#include "midi/sounds/BuiltInSequence.h"
#include "midi/sounds/CErrSound.h"
#include "midi/sounds/ChordInContext.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace {

// Built-in sequences are written around middle C.
constexpr int kWrittenAround = 60;

// Anything a step can throw, as the numbered error the report shows.
CError asError(std::exception_ptr failure)
{
    // Rethrowing is the only way to inspect the type of an exception_ptr.
    try {
        std::rethrow_exception(failure);
    } catch (const CError& error) {
        return error;
    } catch (const std::exception& error) {
        // A standard exception becomes error number 0, with its what() text decoded as local 8-bit
        // and no source.
        return CError(0, QString::fromLocal8Bit(error.what()), QString());
    } catch (...) {
        // Anything else becomes a default CError.
        return CError();
    }
}

} // namespace

CSeqPlayer::CSeqPlayer(CKeyboard& keyboard)
    : m_keyboard(keyboard), m_timer(CTimeSource::current().createTimer())
{
    // Single shot: each step arms the timer again with its own wait.
    m_timer->setSingleShot(true);
    // The lambda captures this, which is why the destructor clears it first.
    m_timer->onTimeout = [this] { tick(); };
}

CSeqPlayer::~CSeqPlayer()
{
    // Cleared before stopping, so a timeout already pending cannot call into a player being
    // destroyed.
    m_timer->onTimeout = nullptr;
    m_timer->stop();
}

void CSeqPlayer::setMIDI(CMIDI* midi)
{
    // The schedule's sender belongs to the old output.
    stopSchedule();
    // Only the pointer is kept; the schedule was cancelled first, so nothing still sends through
    // the old output.
    m_midi = midi;
}

void CSeqPlayer::setSendSchedule(std::unique_ptr<CSendSchedule> schedule)
{
    // The old schedule is cancelled before it is destroyed, so its queued messages do not outlive
    // it.
    stopSchedule();
    m_schedule = std::move(schedule);
}

bool CSeqPlayer::PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep,
                              int lLastStep)
{
    if (!seq)
        return false;
    // A new playback may report again even if the previous one already did.
    m_reported = false;
    try {
        // Read before m_playing is set below: replacing a running playback keeps the new
        // sequence's own note-on velocities.
        m_volumeOverride = !m_playing;
        if (bSetVolChan)
            seq->setChannel(m_keyboard.Channel());
        // Kept so that, after the step receiver runs, the code can see whether it started or ended
        // another playback.
        const quint64 generation = ++m_generation;
        m_playing = true;
        m_current = lStep;
        // For example, lLastStep -1 on an eight-step sequence gives m_last 8.
        m_last = lLastStep == -1 ? seq->SeqSteps() : lLastStep;
        m_seq = seq;
        // SeqStep can throw on a bad lStep; the catch below tears the playback down and reports
        // it.
        CSeqStep& step = seq->SeqStep(lStep);
        const int duration = step.Duration();
        // The first step is due now; scheduleAfter and postAfter add durations from here.
        m_due = CTimeSource::current().elapsedMs();
        // This also clears m_timed, so the first step is always sent from this thread.
        stopSchedule();
        playStep(step);
        // Steps after lStep go to the schedule when there is one; m_timed then tells tick only to
        // draw them.
        m_timed = postAfter(lStep);
        if (m_notifyStep)
            m_notifyStep->NotifySeqStep(lStep);
        // If the receiver started or ended a playback, this one must not arm the timer.
        if (generation == m_generation)
            scheduleAfter(duration);
        return true;
    } catch (...) {
        // Converted while the exception is still current; finish then stops the timer and schedule
        // before the report, which may be modal.
        const CError error = asError(std::current_exception());
        finish();
        report(error, QStringLiteral("PlaySequence"));
        return false;
    }
}

void CSeqPlayer::EndSequence()
{
    // No-op when idle, so a second EndSequence sends nothing.
    if (!m_playing)
        return;
    m_timer->stop();
    // m_current now names the step after the last one drawn; that step's note-offs release what is
    // sounding.
    ++m_current;
    const std::shared_ptr<CSequence> seq = std::move(m_seq);
    m_seq.reset();
    m_playing = false;
    // Bumped so a tick that called a receiver which called EndSequence returns without touching
    // the player.
    ++m_generation;
    // Read before stopSchedule clears it.
    const bool timed = m_timed;
    // The number of the last step the schedule sent in full; 0 without a schedule.
    const int sent = stopSchedule();
    if (!seq)
        return;
    // With a schedule (timed) this only clears the drawn keys; the device is released from the
    // schedule's position below.
    if (m_current >= 1 && m_current <= seq->SeqSteps())
        sendNoteOffs(seq->SeqStep(m_current), !timed);
    // The schedule may be a step ahead of the drawing: what it sounded last is released.
    const int release = sent + 1;
    // Worked case: the schedule has sent step 4 in full while the drawing is at step 3; m_current
    // becomes 4 and its keys are undrawn, and release 5 sends step 5's note-offs, as long as 5 is
    // within m_last + 1 and the sequence.
    if (timed && release <= std::min(m_last + 1, seq->SeqSteps()))
        for (int e = 1; e <= seq->SeqStep(release).SeqEvents(); ++e) {
            const CSeqEvent& event = seq->SeqStep(release).SeqEvent(e);
            if (event.EventType() == CSeqEvent::kNoteOff && m_midi)
                RunStep({lcMidi(), "CSeqPlayer", "NoteOff"},
                        [&] { m_midi->NoteOff(event.Note()); });
        }
}

void CSeqPlayer::PlayInterval(const CInterval* interval)
{
    // The builder runs inside playBuilt, so a throw while building is reported like a failed
    // start.
    playBuilt([&] {
        return KeyboardSequences::IntervalSequence(interval, m_keyboard.Volume(),
                                                   m_keyboard.Channel());
    });
}

void CSeqPlayer::PlayChord(const CChord* chord)
{
    playBuilt([&] {
        return KeyboardSequences::ChordSequence(chord, m_keyboard.Volume(), m_keyboard.Channel());
    });
}

void CSeqPlayer::PlayScale(const CScale* scale, int lShow, int lSpeed)
{
    playBuilt([&] {
        return KeyboardSequences::ScaleSequence(scale, lShow, lSpeed, m_keyboard.Volume(),
                                                m_keyboard.Channel());
    });
}

void CSeqPlayer::PlayError(int errSound)
{
    std::shared_ptr<CSequence> seq;
    // A wrong answer goes on without its sound.
    if (!RunStep({lcMidi(), "CSeqPlayer", "PlayError"}, [&] {
            CErrSound sound;
            sound.setID(errSound);
            sound.setVolume(m_keyboard.Volume());
            seq = std::make_shared<CSequence>(sound.ErrSeq());
        }))
        return;
    // bSetVolChan is false: the error sound keeps the channel it was built with.
    PlaySequence(std::move(seq), false, 1, -1);
}

bool CSeqPlayer::LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan)
{
    std::shared_ptr<CSequence> seq;
    if (!RunStep({lcMidi(), "CSeqPlayer", "LoadPlaySequence"},
                 [&] {
                     // An unknown lSequence gives no sequence; seq stays null and the function
                     // returns false without a report.
                     std::optional<CSequence> built = BuiltInSequence(lSequence);
                     if (!built)
                         return;
                     // For example, a note with MIDI value 67 moves every note up 7 semitones.
                     if (note.MIDIVal() != kWrittenAround)
                         built->Transpose(note.MIDIVal() - kWrittenAround);
                     seq = std::make_shared<CSequence>(std::move(*built));
                 }) ||
        !seq)
        return false;
    return PlaySequence(std::move(seq), bSetVolChan, 1, -1);
}

void CSeqPlayer::PlayChordInContext(int label, int scaleType, const CChord* chord)
{
    std::optional<CSequence> context;
    if (!RunStep({lcMidi(), "CSeqPlayer", "PlayChordInContext"}, [&] {
            // Without a chord, context stays empty and the bare-chord path below plays nothing.
            if (chord)
                context = ChordInContextSequence(label, scaleType, *chord);
        }))
        return;
    if (context) {
        PlaySequence(std::make_shared<CSequence>(std::move(*context)), true, 1, -1);
        return;
    }
    // An exercise that holds notes for its whole run keeps doing so afterwards.
    const bool held = m_keyboard.HoldNotes();
    // Hold is on only while PlayChord starts the playback and sends its first step, then the
    // caller's setting is restored.
    m_keyboard.setHoldNotes(true);
    PlayChord(chord);
    m_keyboard.setHoldNotes(held);
}

bool CSeqPlayer::playBuilt(const std::function<std::shared_ptr<CSequence>()>& build)
{
    std::shared_ptr<CSequence> seq;
    // Reset here too, since a failing build reports before PlaySequence would reset it.
    m_reported = false;
    try {
        seq = build();
    } catch (...) {
        report(asError(std::current_exception()), QStringLiteral("PlaySequence"));
        return false;
    }
    // A builder that returns null plays nothing and reports nothing.
    return seq && PlaySequence(std::move(seq), true, 1, -1);
}

const CNote& CSeqPlayer::outgoing(CSeqEvent& event)
{
    // The note-on's velocity is rewritten in the sequence itself, so the stored event keeps the
    // keyboard's volume.
    if (m_volumeOverride && event.EventType() == CSeqEvent::kNoteOn) {
        CNote note = event.Note();
        note.setVolume(m_keyboard.Volume());
        event.setNote(note);
    }
    return event.Note();
}

bool CSeqPlayer::postAfter(int step)
{
    if (!m_schedule || !m_midi || !m_seq)
        return false;
    // An empty sender leaves the steps to the timer; m_timed then stays false.
    CMIDI::Sender send = m_midi->OutSender();
    if (!send)
        return false;
    std::vector<CSendSchedule::Timed> timed;
    // Starts at the first step's due time; adding each step's duration gives the due time of the
    // step after it.
    qint64 due = m_due;
    const int last = std::min(m_last, m_seq->SeqSteps());
    // The bound s < SeqSteps keeps next inside the sequence, so no step beyond the last is read.
    for (int s = step; s <= last && s < m_seq->SeqSteps(); ++s) {
        due += m_seq->SeqStep(s).Duration();
        const int next = s + 1;
        CSeqStep& events = m_seq->SeqStep(next);
        for (int e = 1; e <= events.SeqEvents(); ++e) {
            CSeqEvent& event = events.SeqEvent(e);
            const bool on = event.EventType() == CSeqEvent::kNoteOn;
            // The step after the range only releases what the range left sounding.
            if ((!on && event.EventType() != CSeqEvent::kNoteOff) || (on && next > last))
                continue;
            const CNote& note = outgoing(event);
            // 0x90 and 0x80 plus the channel are the MIDI note-on and note-off status bytes;
            // note-offs go with velocity 0.
            timed.push_back({due, next,
                             on ? CMIDI::ShortMessage(0x90 + note.Channel(), note.MIDIVal(),
                                                      note.Volume())
                                : CMIDI::ShortMessage(0x80 + note.Channel(), note.MIDIVal(), 0)});
        }
    }
    // Each message carries its step number, which is what flushThrough and cancel count by.
    m_schedule->post(std::move(timed), std::move(send), step);
    return true;
}

int CSeqPlayer::stopSchedule()
{
    m_timed = false;
    // Without a schedule it returns 0, so EndSequence then works from step 1.
    return m_schedule ? m_schedule->cancel() : 0;
}

void CSeqPlayer::playStep(CSeqStep& step, bool send)
{
    try {
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            CSeqEvent& event = step.SeqEvent(e);
            if (event.EventType() == CSeqEvent::kNoteOn) {
                // Applied even when not sending, so the drawn note and a later send match what the
                // schedule sent.
                outgoing(event);
                if (m_midi && send)
                    m_midi->NoteOn(event.Note());
                if (event.Show())
                    m_keyboard.ShowNote(event.Note().MIDIVal(), true);
            } else if (event.EventType() == CSeqEvent::kNoteOff) {
                if (m_midi && send)
                    m_midi->NoteOff(event.Note());
                // Held notes stay drawn after their note-off.
                if (event.Show() && !m_keyboard.HoldNotes())
                    m_keyboard.ShowNote(event.Note().MIDIVal(), false);
            }
        }
    } catch (...) {
        // A throw stops the rest of this step's events; the report is shown once per playback.
        report(asError(std::current_exception()), QStringLiteral("PlayStep"));
    }
}

void CSeqPlayer::sendNoteOffs(CSeqStep& step, bool send)
{
    for (int e = 1; e <= step.SeqEvents(); ++e) {
        const CSeqEvent& event = step.SeqEvent(e);
        if (event.EventType() != CSeqEvent::kNoteOff)
            continue;
        // Stopping must release every key it can even when the device refuses one.
        RunStep({lcMidi(), "CSeqPlayer", "NoteOff"}, [&] {
            if (m_midi && send)
                m_midi->NoteOff(event.Note());
        });
        if (event.Show() && !m_keyboard.HoldNotes())
            m_keyboard.ShowNote(event.Note().MIDIVal(), false);
    }
}

void CSeqPlayer::tick()
{
    // A tick that arrives after a stop does nothing more.
    if (!m_playing || !m_seq) {
        m_timer->stop();
        return;
    }
    const quint64 generation = m_generation;
    try {
        // The range is done: EndSequence releases through the step after it, then the end receiver
        // is told.
        if (m_current == m_last) {
            EndSequence();
            notifyEnd();
            return;
        }
        const qint64 now = CTimeSource::current().elapsedMs();
        // Worked case: the step was due at 1000 and it is now 1400; 400 is over kResyncMs, so
        // timing restarts at 1400 instead of sending the next steps at once.
        m_due = now - m_due > kResyncMs ? now : m_due;
        ++m_current;
        CSeqStep& step = m_seq->SeqStep(m_current);
        const int duration = step.Duration();
        // The step is told as sent: if the schedule's thread has not got to it yet, it goes now.
        if (m_timed)
            m_schedule->flushThrough(m_current);
        playStep(step, !m_timed);
        if (m_notifyStep)
            m_notifyStep->NotifySeqStep(m_current);
        // A receiver started or ended a playback; that one now owns the timer and the state.
        if (generation != m_generation)
            return;
        // The sequence's last step has no step after it to release, so the playback stops without
        // EndSequence.
        if (m_current == m_seq->SeqSteps()) {
            finish();
            notifyEnd();
            return;
        }
        scheduleAfter(duration);
    } catch (...) {
        // Logged, not reported; the playback is stopped and the end receiver told unless a
        // receiver already took over.
        StepFailed({lcMidi(), "CSeqPlayer", "nextStep"}, std::current_exception());
        if (generation != m_generation)
            return;
        finish();
        notifyEnd();
    }
}

// m_due holds when the step just sent was due; the next one is due its duration later.
void CSeqPlayer::scheduleAfter(int durationMs)
{
    // Worked case: due 2000 and a 500 ms step give 2500; at 2450 the timer waits 50 ms, and if
    // already past, 0.
    m_due += durationMs;
    const qint64 wait = m_due - CTimeSource::current().elapsedMs();
    m_timer->start(int(std::max<qint64>(0, wait)));
}

void CSeqPlayer::finish()
{
    // Same teardown as EndSequence, but no step's note-offs are sent.
    stopSchedule();
    m_timer->stop();
    m_playing = false;
    m_seq.reset();
    ++m_generation;
}

void CSeqPlayer::notifyEnd()
{
    // Without an end receiver there is nothing to tell.
    if (!m_notifyEnd)
        return;
    // The receiver's trouble is its own; the player is already idle.
    RunStep({lcMidi(), "CSeqPlayer", "NotifySeqEnd"}, [this] { m_notifyEnd->NotifySeqEnd(); });
}

void CSeqPlayer::report(const CError& error, const QString& proc)
{
    // A report is modal: ticks that fire while it is open must not open another.
    if (!m_report || m_reporting || m_reported)
        return;
    // Set before the reporter runs, so a failure while it is open is not reported again.
    m_reported = true;
    m_reporting = true;
    RunStep({lcMidi(), "CSeqPlayer", "report"}, [&] { m_report(error, kPlayErrTextId, proc); });
    m_reporting = false;
}
