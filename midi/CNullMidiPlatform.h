/*
 * Stands in for the operating system's MIDI service when none is installed. Both counts are zero,
 * so device queries find nothing to list.
 */
#pragma once

#include "midi/IMidiPlatform.h"

// A MIDI service with no devices at all: the program runs silently on it.
class CNullMidiPlatform : public IMidiPlatform {
public:
    // A zero count gives device loops nothing to visit.
    quint32 outGetNumDevs() override { return 0; }
    quint32 outGetDevCaps(qint32 id, MidiOutCaps& caps) override;
    quint32 outOpen(qint32 id, MidiHandle& handle) override;
    quint32 outShortMsg(MidiHandle handle, quint32 message) override;
    quint32 outClose(MidiHandle handle) override;
    quint32 inGetNumDevs() override { return 0; }
    quint32 inGetDevCaps(qint32 id, MidiInCaps& caps) override;
    quint32 inOpen(qint32 id, MidiHandle& handle, MidiInProc callback, quintptr instance) override;
    quint32 inStart(MidiHandle handle) override;
    quint32 inStop(MidiHandle handle) override;
    quint32 inClose(MidiHandle handle) override;
    quint32 connect(MidiHandle in, MidiHandle out) override;
    quint32 disconnect(MidiHandle in, MidiHandle out) override;
    // An empty sender, so CMIDI::OutSender stays empty on this platform.
    std::function<void(quint32)> threadSafeSender(MidiHandle) override { return {}; }
    QString errorText(quint32 code) const override;
};
