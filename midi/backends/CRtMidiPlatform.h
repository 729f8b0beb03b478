#pragma once

#include "midi/IMidiPlatform.h"

#include <QString>

#include <memory>

// MIDI ports of the ALSA sequencer or, where it is missing, of a JACK server, through RtMidi.
// No sequencer, no server and no ports are normal: the lists are then empty. Our own ports
// are left out of the lists. Device ids index the lists of the last count.
class CRtMidiPlatform : public IMidiPlatform {
public:
    enum class Api { Alsa, Jack };

    explicit CRtMidiPlatform(QString clientName = QStringLiteral("aurilo"));
    ~CRtMidiPlatform() override;

    Api api() const;

    quint32 outGetNumDevs() override;
    quint32 outGetDevCaps(qint32 id, MidiOutCaps& caps) override;
    quint32 outOpen(qint32 id, MidiHandle& handle) override;
    quint32 outShortMsg(MidiHandle handle, quint32 message) override;
    quint32 outClose(MidiHandle handle) override;
    quint32 inGetNumDevs() override;
    quint32 inGetDevCaps(qint32 id, MidiInCaps& caps) override;
    quint32 inOpen(qint32 id, MidiHandle& handle, MidiInProc callback, quintptr instance) override;
    quint32 inStart(MidiHandle handle) override;
    quint32 inStop(MidiHandle handle) override;
    quint32 inClose(MidiHandle handle) override;
    quint32 connect(MidiHandle in, MidiHandle out) override;
    quint32 disconnect(MidiHandle in, MidiHandle out) override;
    std::function<void(quint32)> threadSafeSender(MidiHandle out) override;
    QString errorText(quint32 code) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
