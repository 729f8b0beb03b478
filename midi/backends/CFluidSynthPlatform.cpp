/*
 * Presents the built-in synthesizer as a MIDI service with one output, at id -1. Opening checks
 * that the soundfont file is readable. In Desktop mode the first handle also takes the audio
 * output, and every open starts the background load. Short messages go straight to the
 * synthesizer, and closing the last handle gives the audio output back. The synthesizer is created
 * lazily and lives as long as this object, so loaded sounds survive a close and reopen. fail()
 * keeps the last failure's code and text for errorText.
 */
#include "midi/backends/CFluidSynthPlatform.h"

#include "midi/MidiResult.h"

#include <QFileInfo>

#include <fluidsynth.h>

namespace {
constexpr qint32 SoftwareSynth = 7;
constexpr qint32 AllChannels = 0xFFFF;
} // namespace

CFluidSynthPlatform::CFluidSynthPlatform(Audio audio, QString soundFont)
    : m_audio(audio), m_soundFont(std::move(soundFont))
{
}

QString CFluidSynthPlatform::DeviceName()
{
    return QStringLiteral("Built-in Synthesizer (FluidSynth)");
}

// Created on first use from m_soundFont; every later call returns the same object, so the
// soundfont path only matters the first time.
CFluidSynth& CFluidSynthPlatform::synth()
{
    if (!m_synth)
        m_synth = std::make_unique<CFluidSynth>(m_soundFont);
    return *m_synth;
}

// Returns the code so callers can write return fail(...); a later failure overwrites the stored
// text.
quint32 CFluidSynthPlatform::fail(quint32 code, const QString& text)
{
    m_lastCode = code;
    m_lastText = text;
    return code;
}

quint32 CFluidSynthPlatform::outGetDevCaps(qint32 id, MidiOutCaps& caps)
{
    if (id != -1)
        return MidiResult::BadDeviceId;
    int major = 0, minor = 0, micro = 0;
    fluid_version(&major, &minor, &micro);
    caps = MidiOutCaps();
    caps.name = DeviceName();
    // The library version packs major into the high byte and minor into the low byte, e.g. 2.3
    // gives 0x0203.
    caps.driverVer = (major << 8) | minor;
    caps.technology = SoftwareSynth;
    caps.voices = 256;
    caps.notes = 256;
    caps.channelMask = AllChannels;
    return MidiResult::NoError;
}

quint32 CFluidSynthPlatform::outOpen(qint32 id, MidiHandle& handle)
{
    if (id != -1)
        return MidiResult::BadDeviceId;
    // This is checked before any audio is touched, so a missing soundfont fails without opening an
    // output.
    if (!QFileInfo(m_soundFont).isReadable())
        return fail(MidiResult::NoDriver,
                    QStringLiteral("The built-in synthesizer cannot read its sounds from %1")
                        .arg(m_soundFont));
    // Only the first handle opens the audio output; later ones share it. If it fails, no handle is
    // issued and loading does not start.
    if (m_open.empty() && m_audio == Audio::Desktop && !synth().startAudio())
        return fail(MidiResult::NoDriver,
                    QStringLiteral("The built-in synthesizer found no audio output "
                                   "(PulseAudio, PipeWire, ALSA or JACK); it stays silent"));
    // This is called on every Desktop open, not only the first.
    if (m_audio == Audio::Desktop)
        synth().closeWhenIdle();
    // Repeated opens do not reload, since later startLoading calls do nothing.
    synth().startLoading();
    // Handles start at 1 and are never reused after a close.
    handle = m_nextHandle++;
    m_open.insert(handle);
    return MidiResult::NoError;
}

quint32 CFluidSynthPlatform::outShortMsg(MidiHandle handle, quint32 message)
{
    if (!m_open.count(handle))
        return MidiResult::InvalidHandle;
    synth().send(message);
    return MidiResult::NoError;
}

quint32 CFluidSynthPlatform::outClose(MidiHandle handle)
{
    // erase returns 0 for a handle never issued or already closed.
    if (!m_open.erase(handle))
        return MidiResult::InvalidHandle;
    // The audio device is given back with the last handle; the loaded sounds stay.
    if (m_open.empty() && m_synth)
        m_synth->stopAudio();
    return MidiResult::NoError;
}

std::function<void(quint32)> CFluidSynthPlatform::threadSafeSender(MidiHandle out)
{
    if (!m_open.count(out))
        return {};
    // The sender captures the synthesizer, not the handle.
    return [synth = &synth()](quint32 message) { synth->send(message); };
}

QString CFluidSynthPlatform::errorText(quint32 code) const
{
    // The stored text is only given when the code asked about is the last failure's code; any
    // other code gets the generic sentence.
    if (code == m_lastCode && !m_lastText.isEmpty())
        return m_lastText;
    return QStringLiteral("The built-in synthesizer failed");
}
