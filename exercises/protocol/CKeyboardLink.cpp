/*
 * Forwards each exercise-keyboard call either to the sequence player (playing and sequence
 * notifications) or to the keyboard (keys, register, mode, volume, channel and note notification).
 * Only the error sound and the MIDI devices come from the callbacks given at construction.
 */
#include "exercises/protocol/CKeyboardLink.h"

#include "midi/keyboard/CSeqPlayer.h"
#include "midi/piano/CKeyboard.h"
#include "store/CRunState.h"

namespace {

// The default error sound is the current user profile's setting, or 0 when no profile is loaded.
int profileErrSound()
{
    const auto profile = RunState().CurrentUserProf();
    return profile ? profile->ErrSound() : 0;
}

} // namespace

// An empty errSound falls back to profileErrSound, while an empty midi callback stays empty.
CKeyboardLink::CKeyboardLink(CSeqPlayer& player, CKeyboard& keyboard, std::function<CMIDI*()> midi,
                             std::function<int()> errSound)
    : m_player(player), m_keyboard(keyboard), m_midi(std::move(midi)),
      m_errSound(errSound ? std::move(errSound) : profileErrSound)
{
}

void CKeyboardLink::PlayInterval(const CInterval* interval)
{
    m_player.PlayInterval(interval);
}

void CKeyboardLink::PlayChord(const CChord* chord)
{
    m_player.PlayChord(chord);
}

void CKeyboardLink::PlayScale(const CScale* scale, int lShow, int lSpeed)
{
    m_player.PlayScale(scale, lShow, lSpeed);
}

bool CKeyboardLink::PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep,
                                 int lLastStep)
{
    return m_player.PlaySequence(std::move(seq), bSetVolChan, lStep, lLastStep);
}

bool CKeyboardLink::LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan)
{
    return m_player.LoadPlaySequence(lSequence, note, bSetVolChan);
}

void CKeyboardLink::PlayChordInContext(int label, int scaleType, const CChord* chord)
{
    m_player.PlayChordInContext(label, scaleType, chord);
}

void CKeyboardLink::PlayError()
{
    // The sound is asked for at each error, so a profile change made after construction is heard
    // on the next error.
    m_player.PlayError(m_errSound());
}

void CKeyboardLink::EndSequence()
{
    m_player.EndSequence();
}

bool CKeyboardLink::Playing() const
{
    return m_player.Playing();
}

void CKeyboardLink::ClearKeys()
{
    m_keyboard.ClearKeys();
}

void CKeyboardLink::ShowNote(int lMIDIVal, bool bShow)
{
    m_keyboard.ShowNote(lMIDIVal, bShow);
}

void CKeyboardLink::HoldKey(int lMIDIVal)
{
    m_keyboard.HoldKey(lMIDIVal);
}

void CKeyboardLink::HiRegister()
{
    m_keyboard.HiRegister();
}

void CKeyboardLink::LowRegister()
{
    m_keyboard.LowRegister();
}

int CKeyboardLink::MinMIDIVal() const
{
    return m_keyboard.MinMIDIVal();
}

int CKeyboardLink::MaxMIDIVal() const
{
    return m_keyboard.MaxMIDIVal();
}

int CKeyboardLink::KBMode() const
{
    return m_keyboard.KBMode();
}

void CKeyboardLink::setKBMode(int mode)
{
    m_keyboard.setKBMode(mode);
}

void CKeyboardLink::setHoldNotes(bool hold)
{
    m_keyboard.setHoldNotes(hold);
}

int CKeyboardLink::Volume() const
{
    return m_keyboard.Volume();
}

int CKeyboardLink::Channel() const
{
    return m_keyboard.Channel();
}

CMIDI* CKeyboardLink::MIDI() const
{
    // Without a callback there are no devices, so nullptr is returned rather than an empty
    // function being called.
    return m_midi ? m_midi() : nullptr;
}

// Note notifications belong to the keyboard; sequence step and end notifications belong to the
// player and are set separately.
void CKeyboardLink::setNotifyNote(IKbdNoteReceiver* receiver)
{
    m_keyboard.setNotifyNote(receiver);
}

void CKeyboardLink::setNotifySeqStep(ISeqReceiver* receiver)
{
    m_player.setNotifySeqStep(receiver);
}

void CKeyboardLink::setNotifySeqEnd(ISeqReceiver* receiver)
{
    m_player.setNotifySeqEnd(receiver);
}
