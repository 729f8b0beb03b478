#pragma once

#include "midi/CMIDIInDevs.h"
#include "midi/CMIDIOutDevs.h"
#include "midi/IMidiPlatform.h"

#include <functional>
#include <memory>

// The program's gateway to MIDI devices: lists them, opens one output and one input, sends
// short messages and connects the input to the output (MIDI Thru). Failures are raised as
// CError with the source "sonvek.CMIDI". Device positions are 1-based.
class CMIDI {
public:
    // Works on the installed platform (IMidiPlatform::current()).
    CMIDI();
    explicit CMIDI(std::shared_ptr<IMidiPlatform> platform);
    // Thru off, output closed, input closed; failures are swallowed.
    ~CMIDI();
    CMIDI(const CMIDI&) = delete;
    CMIDI& operator=(const CMIDI&) = delete;

    // Replaces the output list: the mapper's place first when the platform has one, then
    // devices 0..n-1 up to the first that cannot be described. Returns the new count.
    int QueryMIDIOutDevs();
    int QueryMIDIInDevs();
    void QueryMIDIDevices();

    int OutDevices() const { return m_outDevs.Count(); }
    int InDevices() const { return m_inDevs.Count(); }
    const CMIDIOutDevs& OutDevs() const { return m_outDevs; }
    const CMIDIInDevs& InDevs() const { return m_inDevs; }
    std::shared_ptr<CMIDIOutDev> OutDevice() const { return m_outDevice; }
    std::shared_ptr<CMIDIInDev> InDevice() const { return m_inDevice; }
    bool MIDIOut() const { return m_midiOut; }
    bool MIDIIn() const { return m_midiIn; }

    // Raises 68 when there is no device at that position.
    std::shared_ptr<CMIDIOutDev> OutDeviceFromIndex(int index) const;
    std::shared_ptr<CMIDIInDev> InDeviceFromIndex(int index) const;
    // Raises 2 when no device has that name.
    std::shared_ptr<CMIDIOutDev> OutDeviceFromID(const QString& name) const;
    std::shared_ptr<CMIDIInDev> InDeviceFromID(const QString& name) const;

    // Opens the named device, or the first listed one when name is empty; nothing happens
    // when the list is empty. A device already open is closed first.
    void OpenMIDIOut(const QString& name);
    void OpenMIDIIn(const QString& name);
    void CloseMIDIOut();
    void CloseMIDIIn();

    bool MIDIThru() const { return m_midiThru; }
    void setMIDIThru(bool on);

    // Sends one short message when the output is open; does nothing otherwise.
    void OutMess(int status, int data1, int data2);
    // Note is anything with Channel(), MIDIVal() and Volume() (CNote).
    template <class Note> void NoteOn(const Note& note)
    {
        OutMess(0x90 + note.Channel(), note.MIDIVal(), note.Volume());
    }
    template <class Note> void NoteOff(const Note& note)
    {
        OutMess(0x80 + note.Channel(), note.MIDIVal(), 0);
    }
    void ProgramChange(int program, int channel);

    using Sender = std::function<void(quint32 message)>;
    // A sender for another thread while the output stays open (failures are not reported);
    // empty when no output is open or the platform has none.
    Sender OutSender() const;
    // status + data1 * 256 + data2 * 65536, as the platform takes it.
    static quint32 ShortMessage(int status, int data1, int data2);

    IMidiPlatform& platform() const { return *m_platform; }

    // The input callback: keeps the keys of note-ons in the ring buffer; runs on the MIDI thread.
    static void callback(MidiHandle handle, quint32 kind, quintptr instance, quint32 param1,
                         quint32 param2);

private:
    [[noreturn]] void raise(quint32 code, const QString& detail) const;

    std::shared_ptr<IMidiPlatform> m_platform;
    CMIDIOutDevs m_outDevs;
    CMIDIInDevs m_inDevs;
    std::shared_ptr<CMIDIOutDev> m_outDevice;
    std::shared_ptr<CMIDIInDev> m_inDevice;
    MidiHandle m_outHandle = 0;
    MidiHandle m_inHandle = 0;
    bool m_midiOut = false;
    bool m_midiIn = false;
    bool m_midiThru = false;
};
