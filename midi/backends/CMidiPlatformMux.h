#pragma once

#include "midi/CMidiThruLink.h"
#include "midi/IMidiPlatform.h"

#include <map>
#include <memory>

// Joins two MIDI services: the mapper's place (-1) from one (the built-in synthesizer), the
// numbered outputs and all inputs from the other (the system's ports). MIDI Thru works across
// them: an input of one may feed an output of the other.
class CMidiPlatformMux : public IMidiPlatform {
public:
    CMidiPlatformMux(std::shared_ptr<IMidiPlatform> mapper, std::shared_ptr<IMidiPlatform> ports);
    ~CMidiPlatformMux() override;

    IMidiPlatform& mapper() const { return *m_mapper; }
    IMidiPlatform& ports() const { return *m_ports; }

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
    struct Out {
        IMidiPlatform* platform;
        MidiHandle inner;
    };
    struct In {
        MidiHandle handle = 0;
        MidiHandle inner = 0;
        MidiInProc callback = nullptr;
        quintptr instance = 0;
        CMidiThruLink thru;
    };

    static void receive(MidiHandle inner, quint32 kind, quintptr instance, quint32 param1,
                        quint32 param2);
    quint32 note(IMidiPlatform& platform, quint32 result);

    std::shared_ptr<IMidiPlatform> m_mapper;
    std::shared_ptr<IMidiPlatform> m_ports;
    std::map<MidiHandle, Out> m_outs;
    std::map<MidiHandle, std::unique_ptr<In>> m_ins;
    MidiHandle m_nextHandle = 1;
    IMidiPlatform* m_lastFailed = nullptr;
};
