#pragma once

#include "midi/CNullMidiPlatform.h"
#include "midi/backends/CFluidSynth.h"

#include <QString>

#include <memory>
#include <set>

// The built-in synthesizer as a MIDI service: one output in the mapper's place (-1), no
// devices 0..n-1 and no inputs (those answer as on the null service). Opening it needs a
// desktop audio output unless offline.
class CFluidSynthPlatform : public CNullMidiPlatform {
public:
    // Offline: no audio output is opened; sound is taken with synth().render().
    enum class Audio { Desktop, Offline };

    explicit CFluidSynthPlatform(Audio audio = Audio::Desktop,
                                 QString soundFont = CFluidSynth::DefaultSoundFont());

    static QString DeviceName();
    // The synthesizer, created on first use and kept for the platform's life.
    CFluidSynth& synth();

    quint32 outGetNumDevs() override { return 0; }
    quint32 outGetDevCaps(qint32 id, MidiOutCaps& caps) override;
    quint32 outOpen(qint32 id, MidiHandle& handle) override;
    quint32 outShortMsg(MidiHandle handle, quint32 message) override;
    quint32 outClose(MidiHandle handle) override;
    std::function<void(quint32)> threadSafeSender(MidiHandle out) override;
    QString errorText(quint32 code) const override;

private:
    quint32 fail(quint32 code, const QString& text);

    Audio m_audio;
    QString m_soundFont;
    std::unique_ptr<CFluidSynth> m_synth;
    std::set<MidiHandle> m_open;
    MidiHandle m_nextHandle = 1;
    quint32 m_lastCode = 0;
    QString m_lastText;
};
