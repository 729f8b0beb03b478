/*
 * Wraps a MIDI platform interface. It lists output and input devices, opens one of each, links
 * them with thru, sends short messages out, and feeds note-on keys from the input callback into a
 * shared buffer. The query methods rebuild the device lists, and devices are found either by
 * 1-based position or by name. Opening needs a prior query, because an empty list makes the open
 * methods return without doing anything. Each platform call that returns anything but NoError
 * raises a MidiError, and handles, devices and flags are recorded only after the call succeeds.
 * Closing either side first drops thru, since the link needs both ends.
 */
#include "midi/CMIDI.h"

#include "midi/CMIDIInputBuffer.h"
#include "midi/MidiError.h"
#include "midi/MidiResult.h"

namespace {
// The platform's name field ends at the first NUL.
QString deviceName(const QString& raw)
{
    // With no NUL the whole string is kept. Otherwise everything from the first NUL on is cut.
    const qsizetype nul = raw.indexOf(QChar(0));
    return nul < 0 ? raw : raw.left(nul);
}
} // namespace

// Delegates to the platform constructor with the platform's current instance.
CMIDI::CMIDI() : CMIDI(IMidiPlatform::current()) {}

CMIDI::CMIDI(std::shared_ptr<IMidiPlatform> platform) : m_platform(std::move(platform)) {}

CMIDI::~CMIDI()
{
    // Each step has its own try, so a failure in one still lets the next close run, and no
    // exception leaves the destructor.
    try {
        setMIDIThru(false);
    } catch (const CError&) {
        // The devices still close: the platform drops a thru link with either of its ends.
        m_midiThru = false;
    }
    try {
        CloseMIDIOut();
    } catch (const CError&) {
    }
    try {
        CloseMIDIIn();
    } catch (const CError&) {
    }
}

void CMIDI::raise(quint32 code, const QString& detail) const
{
    // The message text comes from the platform for the code, and the detail names the device or
    // index.
    throw MidiError(code, m_platform->errorText(code), detail);
}

int CMIDI::QueryMIDIOutDevs()
{
    // The old list is dropped first, so a failing query leaves a fresh, shorter list rather than
    // stale entries.
    m_outDevs = CMIDIOutDevs();
    const quint32 count = m_platform->outGetNumDevs();
    MidiOutCaps caps;
    // The mapper's place holds the built-in synthesizer, so it is asked for even with no devices.
    if (m_platform->outGetDevCaps(-1, caps) == MidiResult::NoError)
        m_outDevs.Add(deviceName(caps.name), -1, caps.manufacturer, caps.productID, caps.driverVer,
                      caps.technology, caps.voices, caps.notes, caps.channelMask, caps.support);
    for (quint32 id = 0; id < count; ++id) {
        // Each read starts from default values, not the previous device's.
        caps = MidiOutCaps();
        // The first device whose caps can't be read ends the listing, and later ids are not tried.
        if (m_platform->outGetDevCaps(static_cast<qint32>(id), caps) != MidiResult::NoError)
            break;
        m_outDevs.Add(deviceName(caps.name), static_cast<qint32>(id), caps.manufacturer,
                      caps.productID, caps.driverVer, caps.technology, caps.voices, caps.notes,
                      caps.channelMask, caps.support);
    }
    // The count includes the mapper entry when its caps were read, so with two devices this
    // returns 3.
    return m_outDevs.Count();
}

int CMIDI::QueryMIDIInDevs()
{
    m_inDevs = CMIDIInDevs();
    const quint32 count = m_platform->inGetNumDevs();
    for (quint32 id = 0; id < count; ++id) {
        MidiInCaps caps;
        if (m_platform->inGetDevCaps(static_cast<qint32>(id), caps) != MidiResult::NoError)
            break;
        m_inDevs.Add(deviceName(caps.name), static_cast<qint32>(id), caps.manufacturer,
                     caps.productID, caps.driverVer);
    }
    return m_inDevs.Count();
}

void CMIDI::QueryMIDIDevices()
{
    QueryMIDIOutDevs();
    QueryMIDIInDevs();
}

std::shared_ptr<CMIDIOutDev> CMIDI::OutDeviceFromIndex(int index) const
{
    // Item returns null for a position outside 1..Count, and that becomes NoDevice with the index
    // as detail.
    auto dev = m_outDevs.Item(index);
    if (!dev)
        raise(MidiResult::NoDevice, QString::number(index));
    return dev;
}

std::shared_ptr<CMIDIInDev> CMIDI::InDeviceFromIndex(int index) const
{
    auto dev = m_inDevs.Item(index);
    if (!dev)
        raise(MidiResult::NoDevice, QString::number(index));
    return dev;
}

std::shared_ptr<CMIDIOutDev> CMIDI::OutDeviceFromID(const QString& name) const
{
    // Names must match exactly once the collection appends its suffix. An unknown name raises
    // BadDeviceId.
    auto dev = m_outDevs.Item(name);
    if (!dev)
        raise(MidiResult::BadDeviceId, name);
    return dev;
}

std::shared_ptr<CMIDIInDev> CMIDI::InDeviceFromID(const QString& name) const
{
    auto dev = m_inDevs.Item(name);
    if (!dev)
        raise(MidiResult::BadDeviceId, name);
    return dev;
}

void CMIDI::OpenMIDIOut(const QString& name)
{
    // With no queried devices, nothing opens and no error is raised.
    if (m_outDevs.Count() == 0)
        return;
    auto dev = name.isEmpty() ? m_outDevs.Item(1) : OutDeviceFromID(name);
    // The current output is closed, and thru dropped, before opening, so a failing open leaves no
    // output open.
    CloseMIDIOut();
    MidiHandle handle = 0;
    const quint32 result = m_platform->outOpen(dev->ID(), handle);
    if (result != MidiResult::NoError)
        raise(result, dev->Name());
    m_outHandle = handle;
    m_outDevice = dev;
    m_midiOut = true;
}

void CMIDI::OpenMIDIIn(const QString& name)
{
    if (m_inDevs.Count() == 0)
        return;
    auto dev = name.isEmpty() ? m_inDevs.Item(1) : InDeviceFromID(name);
    CloseMIDIIn();
    MidiHandle handle = 0;
    quint32 result =
        m_platform->inOpen(dev->ID(), handle, &CMIDI::callback, reinterpret_cast<quintptr>(this));
    if (result != MidiResult::NoError)
        raise(result, dev->Name());
    result = m_platform->inStart(handle);
    if (result != MidiResult::NoError) {
        // A device that cannot start is given back rather than left half open.
        m_platform->inClose(handle);
        raise(result, dev->Name());
    }
    m_inHandle = handle;
    m_inDevice = dev;
    m_midiIn = true;
}

void CMIDI::CloseMIDIOut()
{
    setMIDIThru(false);
    if (!m_midiOut)
        return;
    // If outClose fails, the error is raised with the handle and flag still set, so a later close
    // tries again.
    const quint32 result = m_platform->outClose(m_outHandle);
    if (result != MidiResult::NoError)
        raise(result, m_outDevice ? m_outDevice->Name() : QString());
    m_outHandle = 0;
    m_outDevice.reset();
    m_midiOut = false;
}

void CMIDI::CloseMIDIIn()
{
    setMIDIThru(false);
    if (!m_midiIn)
        return;
    const QString name = m_inDevice ? m_inDevice->Name() : QString();
    // Input is stopped before it is closed. A failure at either step raises with m_midiIn still
    // true.
    quint32 result = m_platform->inStop(m_inHandle);
    if (result != MidiResult::NoError)
        raise(result, name);
    result = m_platform->inClose(m_inHandle);
    if (result != MidiResult::NoError)
        raise(result, name);
    m_inHandle = 0;
    m_inDevice.reset();
    m_midiIn = false;
}

void CMIDI::setMIDIThru(bool on)
{
    // Turning thru on needs both ends open. Turning it off never checks them.
    if (on && !m_midiIn)
        raise(MidiResult::ThruNoInput, QString());
    if (on && !m_midiOut)
        raise(MidiResult::ThruNoOutput, QString());
    // A call that asks for the current state makes no platform call, which is what lets the close
    // methods call this every time.
    if (on == m_midiThru)
        return;
    const quint32 result = on ? m_platform->connect(m_inHandle, m_outHandle)
                              : m_platform->disconnect(m_inHandle, m_outHandle);
    if (result != MidiResult::NoError)
        raise(result, QString());
    m_midiThru = on;
}

void CMIDI::OutMess(int status, int data1, int data2)
{
    // With no output open, the message is dropped silently.
    if (!m_midiOut)
        return;
    const quint32 result = m_platform->outShortMsg(m_outHandle, ShortMessage(status, data1, data2));
    if (result != MidiResult::NoError)
        raise(result, m_outDevice ? m_outDevice->Name() : QString());
}

void CMIDI::ProgramChange(int program, int channel)
{
    // 0xC0 is the program-change status and the channel (0–15) is added to it. The second data
    // byte is unused.
    OutMess(0xC0 + channel, program, 0);
}

CMIDI::Sender CMIDI::OutSender() const
{
    return m_midiOut ? m_platform->threadSafeSender(m_outHandle) : Sender();
}

quint32 CMIDI::ShortMessage(int status, int data1, int data2)
{
    // Status goes in the low byte, data1 in the next and data2 in the third. For example, status
    // 0x90, key 60 and velocity 100 give 0x643C90.
    return static_cast<quint32>(status) + static_cast<quint32>(data1) * 256u +
           static_cast<quint32>(data2) * 65536u;
}

void CMIDI::callback(MidiHandle, quint32 kind, quintptr, quint32 param1, quint32)
{
    CMIDIInputBuffer& buffer = CMIDIInputBuffer::instance();
    // Input is ignored while the buffer is clearing, and only data messages are read.
    if (buffer.clearing() || kind != MidiResult::MimData)
        return;
    // The fields are unpacked in the same byte positions ShortMessage packs them.
    const quint32 status = param1 & 0xFFu;
    const quint32 velocity = (param1 >> 16) & 0xFFu;
    const quint32 key = (param1 >> 8) & 0xFFu;
    // Key 0 reads as an empty slot and would halt the reader until the ring wrapped round.
    if (status < 0x90u || status > 0x9Fu || velocity == 0 || key == 0)
        return;
    buffer.Put(static_cast<qint32>(key));
}
