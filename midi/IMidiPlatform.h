#pragma once

#include "midi/MidiInCaps.h"
#include "midi/MidiOutCaps.h"

#include <QString>

#include <functional>
#include <memory>

using MidiHandle = quintptr;

// Called on the platform's MIDI thread for each incoming message: handle, kind, instance, params.
using MidiInProc = void (*)(MidiHandle handle, quint32 kind, quintptr instance, quint32 param1,
                            quint32 param2);

// The operating system's MIDI service as CMIDI needs it. Every operation but the counts
// returns 0 or a MidiResult code; output identifier -1 is the mapper's place.
class IMidiPlatform {
public:
    virtual ~IMidiPlatform() = default;

    virtual quint32 outGetNumDevs() = 0;
    virtual quint32 outGetDevCaps(qint32 id, MidiOutCaps& caps) = 0;
    virtual quint32 outOpen(qint32 id, MidiHandle& handle) = 0;
    // message = status + data1 * 256 + data2 * 65536.
    virtual quint32 outShortMsg(MidiHandle handle, quint32 message) = 0;
    virtual quint32 outClose(MidiHandle handle) = 0;

    virtual quint32 inGetNumDevs() = 0;
    virtual quint32 inGetDevCaps(qint32 id, MidiInCaps& caps) = 0;
    virtual quint32 inOpen(qint32 id, MidiHandle& handle, MidiInProc callback,
                           quintptr instance) = 0;
    virtual quint32 inStart(MidiHandle handle) = 0;
    virtual quint32 inStop(MidiHandle handle) = 0;
    virtual quint32 inClose(MidiHandle handle) = 0;

    // Thru: every short message of the input is also sent to the output.
    virtual quint32 connect(MidiHandle in, MidiHandle out) = 0;
    virtual quint32 disconnect(MidiHandle in, MidiHandle out) = 0;

    // A sender that may be called from the MIDI thread while out stays open (MIDI Thru across
    // platforms); empty when out is not an open output.
    virtual std::function<void(quint32 message)> threadSafeSender(MidiHandle out) = 0;

    // Text of the last failure that returned code (or a generic text for it).
    virtual QString errorText(quint32 code) const = 0;

    // The platform new CMIDI objects use; one with no devices unless the program installed one.
    static std::shared_ptr<IMidiPlatform> current();
    static void install(std::shared_ptr<IMidiPlatform> platform);
};
