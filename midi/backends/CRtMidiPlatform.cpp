/*
 * Lists, opens and drives MIDI ports through RtMidi, using ALSA when the sequencer device exists
 * and JACK otherwise. Counting ports opens a short-lived RtMidi client, lists the ports without
 * the program's own, gives duplicate shown names a numbered suffix, and stores the list. Later
 * device ids index that stored list, so a count must come before caps or open. Each open creates
 * its own RtMidi client, finds the port again by its raw name, and stores it under a handle from
 * one counter shared by inputs and outputs. Inputs pack messages of up to three bytes into one
 * integer, report them only while started, and forward them through a thru link. Thru reaches an
 * output's mutex-guarded sender. Errors keep code and text for errorText.
 */
#include "midi/backends/CRtMidiPlatform.h"

#include "midi/CMidiThruLink.h"
#include "midi/MidiResult.h"

#include <RtMidi.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <vector>

namespace {

// A port as listed: the shown name, and the name RtMidi gives it (to find it again).
struct Port {
    // The shown name, with duplicates given a numbered suffix.
    QString name;
    // The RtMidi name; ports are matched by it, not by position, because positions shift as ports
    // come and go.
    std::string raw;
};

// The mutex serialises sends from the caller's thread and from thru senders running on input
// threads.
struct OutPort {
    std::unique_ptr<RtMidiOut> out;
    std::string raw;
    // The port's last known position in RtMidi's list; present() refreshes it.
    unsigned int index = 0;
    std::mutex mutex;

    // The caller must hold the mutex. The message is unpacked low byte first: 0x00403C90 gives
    // 0x90, 0x3C, 0x40, and since 0x90 is below 0xC0 all three bytes are sent.
    void sendLocked(quint32 message)
    {
        const unsigned char bytes[3] = {static_cast<unsigned char>(message & 0xFFu),
                                        static_cast<unsigned char>((message >> 8) & 0xFFu),
                                        static_cast<unsigned char>((message >> 16) & 0xFFu)};
        out->sendMessage(bytes, messageLength(bytes[0]));
    }

    // Whether the port we send to still exists; checks its last place first.
    bool present()
    {
        // Fast path: the port is still where it was last seen.
        if (index < out->getPortCount() && out->getPortName(index) == raw)
            return true;
        // Otherwise every position is scanned by raw name, and the new position is remembered for
        // the next send.
        for (unsigned int i = 0; i < out->getPortCount(); ++i) {
            if (out->getPortName(i) == raw) {
                index = i;
                return true;
            }
        }
        return false;
    }

    // Statuses below 0xC0, 0xE0 to 0xEF and 0xF2 take 3 bytes; 0xC0 to 0xDF, 0xF1 and 0xF3 take 2;
    // the rest take 1. For example, 0xC5 is not below 0xC0 and not in the E range, but is below
    // 0xE0, so it gives 2.
    static size_t messageLength(unsigned char status)
    {
        if (status < 0xC0 || (status >= 0xE0 && status < 0xF0) || status == 0xF2)
            return 3;
        if (status < 0xE0 || status == 0xF1 || status == 0xF3)
            return 2;
        return 1;
    }
};

struct InPort {
    std::unique_ptr<RtMidiIn> in;
    MidiHandle handle = 0;
    MidiInProc callback = nullptr;
    quintptr instance = 0;
    // Atomic because inStart and inStop write it on the caller's thread while receive reads it on
    // RtMidi's thread.
    std::atomic<bool> started{false};
    CMidiThruLink thru;

    // Runs on RtMidi's input thread.
    static void receive(double, std::vector<unsigned char>* message, void* user)
    {
        auto* port = static_cast<InPort*>(user);
        // Messages are dropped before inStart or after inStop, and when empty. Messages longer
        // than 3 bytes are dropped because they cannot be packed into one quint32.
        if (!port->started.load() || message->empty() || message->size() > 3)
            return;
        // The first byte lands lowest: {0x90, 0x3C, 0x40} becomes 0x00403C90, the same layout
        // outShortMsg takes.
        quint32 packed = 0;
        for (size_t i = 0; i < message->size(); ++i)
            packed |= static_cast<quint32>((*message)[i]) << (8 * i);
        port->callback(port->handle, MidiResult::MimData, port->instance, packed, 0);
        port->thru.forward(packed);
    }
};

quint32 codeOf(const RtMidiError& error)
{
    // Error types not listed here become the generic Error code.
    switch (error.getType()) {
    case RtMidiError::INVALID_DEVICE:
    case RtMidiError::INVALID_PARAMETER:
        return MidiResult::BadDeviceId;
    case RtMidiError::NO_DEVICES_FOUND:
        return MidiResult::NoDevice;
    case RtMidiError::MEMORY_ERROR:
        return MidiResult::NoMem;
    default:
        return MidiResult::Error;
    }
}

} // namespace

struct CRtMidiPlatform::Impl {
    QString clientName;
    // JACK is the default; the constructor switches to ALSA when the sequencer device exists.
    RtMidi::Api api = RtMidi::UNIX_JACK;
    // Rewritten by every count; ids given out before a recount refer to the new list.
    std::vector<Port> outPorts;
    std::vector<Port> inPorts;
    std::map<MidiHandle, std::unique_ptr<OutPort>> outs;
    std::map<MidiHandle, std::unique_ptr<InPort>> ins;
    MidiHandle nextHandle = 1;
    quint32 lastCode = 0;
    QString lastText;

    quint32 fail(quint32 code, const QString& text)
    {
        lastCode = code;
        lastText = text;
        return code;
    }
    quint32 fail(const RtMidiError& error)
    {
        return fail(codeOf(error), QString::fromStdString(error.getMessage()));
    }

    // Our own clients: the client name, or the numbered twins JACK makes of it.
    bool ours(const QString& raw) const
    {
        // The client part is what comes before the first colon. With the client name "aurilo",
        // "aurilo-2:out" gives "aurilo-2", which matches, so the port is left out.
        const QString client = raw.section(QLatin1Char(':'), 0, 0);
        // The client name is escaped so that any regex characters in it match literally.
        const QRegularExpression twin(QLatin1Char('^') + QRegularExpression::escape(clientName) +
                                      QStringLiteral("(-\\d+)?$"));
        return twin.match(client).hasMatch();
    }

    // ALSA appends "client:port" numbers that change between sessions; names must not.
    QString shownName(const std::string& raw) const
    {
        QString name = QString::fromStdString(raw);
        if (api == RtMidi::LINUX_ALSA)
            name.remove(QRegularExpression(QStringLiteral("\\s+\\d+:\\d+$")));
        return name;
    }

    template <class Lister> std::vector<Port> list(Lister& lister) const
    {
        std::vector<Port> ports;
        const unsigned int count = lister.getPortCount();
        for (unsigned int i = 0; i < count; ++i) {
            const std::string raw = lister.getPortName(i);
            // Ports with an empty name and the program's own ports are skipped.
            if (raw.empty() || ours(QString::fromStdString(raw)))
                continue;
            QString name = shownName(raw);
            const QString base = name;
            // Each clash raises the suffix and checks again. Two ports shown as "Keyboard" become
            // "Keyboard" and "Keyboard (2)", and a third becomes "Keyboard (3)".
            for (int twin = 2; std::any_of(ports.begin(), ports.end(),
                                           [&](const Port& p) { return p.name == name; });
                 ++twin)
                name = QStringLiteral("%1 (%2)").arg(base).arg(twin);
            ports.push_back({name, raw});
        }
        return ports;
    }

    template <class Midi> static int indexOf(Midi& midi, const std::string& raw)
    {
        const unsigned int count = midi.getPortCount();
        for (unsigned int i = 0; i < count; ++i)
            if (midi.getPortName(i) == raw)
                return static_cast<int>(i);
        // -1 means the port is gone from the client's current list.
        return -1;
    }

    // A client of the sequencer or server lives only while it lists: a JACK client kept open
    // would wake up every period for nothing.
    template <class Lister> std::vector<Port> listPorts()
    {
        try {
            // The client lives only for this scope and is destroyed on return.
            Lister lister(api, clientName.toStdString());
            return list(lister);
        } catch (const RtMidiError& error) {
            // The error is stored for errorText, and the empty list makes the count 0.
            fail(error);
            return {};
        }
    }
};

CRtMidiPlatform::CRtMidiPlatform(QString clientName) : d(std::make_unique<Impl>())
{
    d->clientName = std::move(clientName);
    // Without a sequencer device RtMidi's ALSA layer only prints errors; JACK may still run.
    if (QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
        d->api = RtMidi::LINUX_ALSA;
}

CRtMidiPlatform::~CRtMidiPlatform()
{
    // Thru links are cut and inputs deleted before outputs, because thru senders hold raw pointers
    // into the OutPorts.
    for (auto& [handle, in] : d->ins)
        in->thru.disconnect();
    d->ins.clear();
    d->outs.clear();
}

CRtMidiPlatform::Api CRtMidiPlatform::api() const
{
    return d->api == RtMidi::LINUX_ALSA ? Api::Alsa : Api::Jack;
}

quint32 CRtMidiPlatform::outGetNumDevs()
{
    // Each count re-lists the ports and replaces the list that ids index.
    d->outPorts = d->listPorts<RtMidiOut>();
    return static_cast<quint32>(d->outPorts.size());
}

quint32 CRtMidiPlatform::outGetDevCaps(qint32 id, MidiOutCaps& caps)
{
    // Before any count the list is empty, so every id is refused.
    if (id < 0 || id >= static_cast<qint32>(d->outPorts.size()))
        return MidiResult::BadDeviceId;
    caps = MidiOutCaps();
    caps.name = d->outPorts[static_cast<size_t>(id)].name;
    caps.technology = 1; // a MIDI port
    caps.channelMask = 0xFFFF;
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::outOpen(qint32 id, MidiHandle& handle)
{
    if (id < 0 || id >= static_cast<qint32>(d->outPorts.size()))
        return MidiResult::BadDeviceId;
    const Port& target = d->outPorts[static_cast<size_t>(id)];
    try {
        auto port = std::make_unique<OutPort>();
        // A fresh client is made for each open; the port is then looked up by raw name, because
        // the list may have changed since the count.
        port->out = std::make_unique<RtMidiOut>(d->api, d->clientName.toStdString());
        const int index = Impl::indexOf(*port->out, target.raw);
        if (index < 0)
            return d->fail(
                MidiResult::NoDevice,
                QStringLiteral("The MIDI device %1 is no longer there").arg(target.name));
        port->out->openPort(static_cast<unsigned int>(index), "out");
        port->raw = target.raw;
        port->index = static_cast<unsigned int>(index);
        // A handle is used up only once the port has actually opened.
        handle = d->nextHandle++;
        d->outs[handle] = std::move(port);
        return MidiResult::NoError;
    } catch (const RtMidiError& error) {
        return d->fail(error);
    }
}

quint32 CRtMidiPlatform::outShortMsg(MidiHandle handle, quint32 message)
{
    const auto it = d->outs.find(handle);
    if (it == d->outs.end())
        return MidiResult::InvalidHandle;
    OutPort& port = *it->second;
    try {
        // The lock covers both the presence check and the send, so a thru sender cannot interleave
        // with them.
        std::lock_guard lock(port.mutex);
        // A port that vanished gives NoDevice with its shown name; one that reappeared at another
        // position is found again.
        if (!port.present())
            return d->fail(MidiResult::NoDevice,
                           QStringLiteral("The MIDI device %1 is no longer there")
                               .arg(d->shownName(port.raw)));
        port.sendLocked(message);
        return MidiResult::NoError;
    } catch (const RtMidiError& error) {
        return d->fail(error);
    }
}

quint32 CRtMidiPlatform::outClose(MidiHandle handle)
{
    const auto it = d->outs.find(handle);
    if (it == d->outs.end())
        return MidiResult::InvalidHandle;
    // Thru links aimed at this output are cut first, since their senders hold a raw pointer to the
    // OutPort about to be freed.
    for (auto& [inHandle, in] : d->ins)
        if (in->thru.target() == handle)
            in->thru.disconnect();
    // Erasing deletes the RtMidiOut along with its port.
    d->outs.erase(it);
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::inGetNumDevs()
{
    d->inPorts = d->listPorts<RtMidiIn>();
    return static_cast<quint32>(d->inPorts.size());
}

quint32 CRtMidiPlatform::inGetDevCaps(qint32 id, MidiInCaps& caps)
{
    if (id < 0 || id >= static_cast<qint32>(d->inPorts.size()))
        return MidiResult::BadDeviceId;
    caps = MidiInCaps();
    caps.name = d->inPorts[static_cast<size_t>(id)].name;
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::inOpen(qint32 id, MidiHandle& handle, MidiInProc callback,
                                quintptr instance)
{
    if (id < 0 || id >= static_cast<qint32>(d->inPorts.size()))
        return MidiResult::BadDeviceId;
    const Port& source = d->inPorts[static_cast<size_t>(id)];
    try {
        auto port = std::make_unique<InPort>();
        // The handle stored for receive equals the one given out below, since nothing advances the
        // counter in between.
        port->handle = d->nextHandle;
        port->callback = callback;
        port->instance = instance;
        port->in = std::make_unique<RtMidiIn>(d->api, d->clientName.toStdString());
        const int index = Impl::indexOf(*port->in, source.raw);
        if (index < 0)
            return d->fail(
                MidiResult::NoDevice,
                QStringLiteral("The MIDI device %1 is no longer there").arg(source.name));
        // RtMidi is told to ignore system exclusive, timing and active sensing messages.
        port->in->ignoreTypes(true, true, true);
        // The callback is set before the port opens, and points to the heap InPort, whose address
        // survives the move into the map.
        port->in->setCallback(&InPort::receive, port.get());
        port->in->openPort(static_cast<unsigned int>(index), "in");
        handle = d->nextHandle++;
        d->ins[handle] = std::move(port);
        return MidiResult::NoError;
    } catch (const RtMidiError& error) {
        return d->fail(error);
    }
}

quint32 CRtMidiPlatform::inStart(MidiHandle handle)
{
    const auto it = d->ins.find(handle);
    if (it == d->ins.end())
        return MidiResult::InvalidHandle;
    // Until this, receive drops every message.
    it->second->started.store(true);
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::inStop(MidiHandle handle)
{
    const auto it = d->ins.find(handle);
    if (it == d->ins.end())
        return MidiResult::InvalidHandle;
    it->second->started.store(false);
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::inClose(MidiHandle handle)
{
    const auto it = d->ins.find(handle);
    if (it == d->ins.end())
        return MidiResult::InvalidHandle;
    // The thru link is cut before the input thread ends, so no forward runs mid-close.
    it->second->thru.disconnect();
    // Deleting the RtMidiIn first ends its thread, so no callback sees the freed port.
    it->second->in.reset();
    d->ins.erase(it);
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::connect(MidiHandle in, MidiHandle out)
{
    const auto it = d->ins.find(in);
    // The sender is fetched first; an unknown input or output gives InvalidHandle.
    auto send = threadSafeSender(out);
    if (it == d->ins.end() || !send)
        return MidiResult::InvalidHandle;
    it->second->thru.connect(out, std::move(send));
    return MidiResult::NoError;
}

quint32 CRtMidiPlatform::disconnect(MidiHandle in, MidiHandle out)
{
    const auto it = d->ins.find(in);
    // Only the link currently aimed at out can be cut.
    if (it == d->ins.end() || it->second->thru.target() != out)
        return MidiResult::InvalidHandle;
    it->second->thru.disconnect();
    return MidiResult::NoError;
}

std::function<void(quint32)> CRtMidiPlatform::threadSafeSender(MidiHandle out)
{
    const auto it = d->outs.find(out);
    if (it == d->outs.end())
        return {};
    // No presence check here: it would ask the server from inside the MIDI thread.
    return [port = it->second.get()](quint32 message) {
        // The sender holds a raw pointer that stays valid until outClose, which cuts the links
        // using it first. Errors are swallowed because nobody on the input thread could receive
        // them.
        std::lock_guard lock(port->mutex);
        try {
            port->sendLocked(message);
        } catch (const RtMidiError&) {
        }
    };
}

QString CRtMidiPlatform::errorText(quint32 code) const
{
    // The stored text is only given for the code of the last failure.
    if (code == d->lastCode && !d->lastText.isEmpty())
        return d->lastText;
    return QStringLiteral("The MIDI port failed");
}
