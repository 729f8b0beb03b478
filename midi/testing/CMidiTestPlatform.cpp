/*
 * Implements an in-memory IMidiPlatform for tests, where device lists, the mapper, open handles
 * and injected failures live in member containers that every platform call reads. Each call first
 * asks failure(), which looks up the operation for the given device and falls back to the
 * AnyDevice entry, so a test can fail one device or all of them. Inputs and outputs take their
 * handles from one shared counter. Successful opens, closes, starts, stops and thru changes each
 * append a name to the call log. Played messages go to every started input's callback and, for
 * short data, through its thru link into outShortMsg, which stamps each send with the current
 * CTimeSource time.
 */
#include "midi/testing/CMidiTestPlatform.h"

#include "base/CTimeSource.h"
#include "midi/MidiResult.h"

#include <algorithm>

// Builds caps with only the name set, so every other field keeps the MidiOutCaps default.
void CMidiTestPlatform::addOutDevice(const QString& name)
{
    MidiOutCaps caps;
    caps.name = name;
    addOutDevice(caps);
}

void CMidiTestPlatform::addOutDevice(const MidiOutCaps& caps)
{
    // Device ids are positions in m_outDevs, so the first device added is id 0 and the next is id
    // 1.
    m_outDevs.push_back(caps);
}

void CMidiTestPlatform::addInDevice(const QString& name)
{
    MidiInCaps caps;
    caps.name = name;
    addInDevice(caps);
}

void CMidiTestPlatform::addInDevice(const MidiInCaps& caps)
{
    m_inDevs.push_back(caps);
}

// Passing std::nullopt still counts as a call, so mapper() then reports no mapper even while
// outputs exist.
void CMidiTestPlatform::setMapper(std::optional<MidiOutCaps> caps)
{
    m_mapper = std::move(caps);
    m_mapperSet = true;
}

void CMidiTestPlatform::removeOutDevice(const QString& name)
{
    // Removes every device with that name and shifts the ids of later devices down by one. Handles
    // that are already open keep their stored name, so outShortMsg no longer finds that device.
    std::erase_if(m_outDevs, [&](const MidiOutCaps& caps) { return caps.name == name; });
}

void CMidiTestPlatform::failWith(MidiOp op, quint32 code, qint32 deviceId)
{
    // A later call for the same operation and device replaces the code. A code of 0 behaves as no
    // failure, because callers only act on a non-zero result.
    m_failures[{op, deviceId}] = code;
}

void CMidiTestPlatform::clearFailures()
{
    m_failures.clear();
}

quint32 CMidiTestPlatform::failure(MidiOp op, qint32 id) const
{
    // An exact device match wins over AnyDevice. For example, if OutOpen fails with 4 for device 1
    // and with 5 for AnyDevice, opening device 1 gives 4 and opening device 0 gives 5.
    auto it = m_failures.find({op, id});
    if (it == m_failures.end())
        it = m_failures.find({op, AnyDevice});
    return it == m_failures.end() ? MidiResult::NoError : it->second;
}

std::optional<MidiOutCaps> CMidiTestPlatform::mapper() const
{
    // m_mapperSet decides, not m_mapper, because a mapper that was set on purpose may itself be
    // empty.
    if (m_mapperSet)
        return m_mapper;
    if (m_outDevs.empty())
        return std::nullopt;
    // The default mapper has only a name; all other caps fields keep their defaults.
    MidiOutCaps caps;
    caps.name = QStringLiteral("MIDI Mapper");
    return caps;
}

void CMidiTestPlatform::playMessage(quint32 kind, quint32 param1, quint32 param2)
{
    // Stopped inputs are skipped but stay open. Each started input receives its own handle and
    // instance value.
    for (auto& [handle, in] : m_ins) {
        if (!in->started)
            continue;
        in->callback(handle, kind, in->instance, param1, param2);
        // Only short data messages go through thru, and only after the callback has run. Other
        // kinds reach the callback only.
        if (kind == MidiResult::MimData)
            in->thru.forward(param1);
    }
}

void CMidiTestPlatform::playNoteOn(int key, int velocity, int channel)
{
    // The status goes in the low byte, the key in the next byte and the velocity in the third. Key
    // 64, velocity 80 on channel 1 gives 0x91 | 0x4000 | 0x500000 = 0x504091.
    playMessage(MidiResult::MimData,
                static_cast<quint32>((0x90 + channel) | (key << 8) | (velocity << 16)));
}

void CMidiTestPlatform::playNoteOff(int key, int channel)
{
    // The third byte stays 0, so the note-off carries velocity 0.
    playMessage(MidiResult::MimData, static_cast<quint32>((0x80 + channel) | (key << 8)));
}

bool CMidiTestPlatform::inputStarted() const
{
    // True if any open input is started, whatever its handle.
    return std::any_of(m_ins.begin(), m_ins.end(),
                       [](const auto& in) { return in.second->started; });
}

bool CMidiTestPlatform::thruConnected() const
{
    return std::any_of(m_ins.begin(), m_ins.end(),
                       [](const auto& in) { return in.second->thru.connected(); });
}

quint32 CMidiTestPlatform::outGetNumDevs()
{
    // The count leaves out the mapper, which is reached only through id -1.
    return static_cast<quint32>(m_outDevs.size());
}

quint32 CMidiTestPlatform::outGetDevCaps(qint32 id, MidiOutCaps& caps)
{
    // The injected failure is checked before the id, so a failure set for id -1 hides the mapper
    // even when one exists.
    if (const quint32 code = failure(MidiOp::OutGetDevCaps, id))
        return code;
    // Id -1 means the mapper. It gives BadDeviceId when mapper() reports none.
    if (id == -1) {
        const auto mapperCaps = mapper();
        if (!mapperCaps)
            return MidiResult::BadDeviceId;
        caps = *mapperCaps;
        return MidiResult::NoError;
    }
    if (id < 0 || id >= static_cast<qint32>(m_outDevs.size()))
        return MidiResult::BadDeviceId;
    caps = m_outDevs[static_cast<size_t>(id)];
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::outOpen(qint32 id, MidiHandle& handle)
{
    // An OutOpen failure comes first, then any OutGetDevCaps failure or bad id. Each is returned
    // unchanged, and no handle is issued.
    if (const quint32 code = failure(MidiOp::OutOpen, id))
        return code;
    MidiOutCaps caps;
    if (const quint32 code = outGetDevCaps(id, caps))
        return code;
    // Handles come from the counter shared with inputs, so each open gets a number distinct from
    // every earlier one.
    handle = m_nextHandle++;
    // Only the device name is kept for each handle. outShortMsg uses it to check that the device
    // still exists and to label each recorded message.
    m_outs[handle] = caps.name;
    record(QStringLiteral("outOpen %1").arg(id));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::outShortMsg(MidiHandle handle, quint32 message)
{
    const auto it = m_outs.find(handle);
    if (it == m_outs.end())
        return MidiResult::InvalidHandle;
    // The handle is checked before the injected failure, so a closed handle reports InvalidHandle
    // even while OutShortMsg is set to fail. Sends only look up AnyDevice, so a failure set for
    // one device has no effect here.
    if (const quint32 code = failure(MidiOp::OutShortMsg, AnyDevice))
        return code;
    // The handle's device counts as present while it is the current mapper or still in the device
    // list.
    const bool present =
        it->second == mapper().value_or(MidiOutCaps()).name ||
        std::any_of(m_outDevs.begin(), m_outDevs.end(),
                    [&](const MidiOutCaps& caps) { return caps.name == it->second; });
    if (!present)
        return MidiResult::NoDevice;
    // Each accepted message is stamped with the elapsed milliseconds of the installed time source.
    m_messages.push_back({CTimeSource::current().elapsedMs(), it->second, message});
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::outClose(MidiHandle handle)
{
    if (!m_outs.count(handle))
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::OutClose, AnyDevice))
        return code;
    // Any thru link aimed at this handle is cut before the handle is dropped, so later played
    // notes are not forwarded to a closed output.
    for (auto& [inHandle, in] : m_ins)
        if (in->thru.target() == handle)
            in->thru.disconnect();
    m_outs.erase(handle);
    record(QStringLiteral("outClose"));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::inGetNumDevs()
{
    return static_cast<quint32>(m_inDevs.size());
}

quint32 CMidiTestPlatform::inGetDevCaps(qint32 id, MidiInCaps& caps)
{
    if (const quint32 code = failure(MidiOp::InGetDevCaps, id))
        return code;
    // Inputs have no mapper, so -1 is out of range like any other negative id.
    if (id < 0 || id >= static_cast<qint32>(m_inDevs.size()))
        return MidiResult::BadDeviceId;
    caps = m_inDevs[static_cast<size_t>(id)];
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::inOpen(qint32 id, MidiHandle& handle, MidiInProc callback,
                                  quintptr instance)
{
    if (const quint32 code = failure(MidiOp::InOpen, id))
        return code;
    MidiInCaps caps;
    if (const quint32 code = inGetDevCaps(id, caps))
        return code;
    // The callback and instance are stored unchanged and passed back on every played message. The
    // input stays stopped until inStart.
    auto in = std::make_unique<OpenIn>();
    in->name = caps.name;
    in->callback = callback;
    in->instance = instance;
    handle = m_nextHandle++;
    m_ins[handle] = std::move(in);
    record(QStringLiteral("inOpen %1").arg(id));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::inStart(MidiHandle handle)
{
    const auto it = m_ins.find(handle);
    if (it == m_ins.end())
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::InStart, AnyDevice))
        return code;
    // Starting an input that is already started still succeeds and is logged again.
    it->second->started = true;
    record(QStringLiteral("inStart"));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::inStop(MidiHandle handle)
{
    const auto it = m_ins.find(handle);
    if (it == m_ins.end())
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::InStop, AnyDevice))
        return code;
    it->second->started = false;
    record(QStringLiteral("inStop"));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::inClose(MidiHandle handle)
{
    if (!m_ins.count(handle))
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::InClose, AnyDevice))
        return code;
    // Erasing the OpenIn also destroys its thru link.
    m_ins.erase(handle);
    record(QStringLiteral("inClose"));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::connect(MidiHandle in, MidiHandle out)
{
    const auto it = m_ins.find(in);
    // in must be an open input and out an open output.
    if (it == m_ins.end() || !m_outs.count(out))
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::Connect, AnyDevice))
        return code;
    // The link gets a sender bound to out that routes each forwarded message through outShortMsg,
    // so thru notes are recorded like any other send.
    it->second->thru.connect(out, threadSafeSender(out));
    record(QStringLiteral("connect"));
    return MidiResult::NoError;
}

quint32 CMidiTestPlatform::disconnect(MidiHandle in, MidiHandle out)
{
    const auto it = m_ins.find(in);
    // Returns InvalidHandle unless this input's link currently targets out, so a pair that was
    // never connected is rejected.
    if (it == m_ins.end() || it->second->thru.target() != out)
        return MidiResult::InvalidHandle;
    if (const quint32 code = failure(MidiOp::Disconnect, AnyDevice))
        return code;
    it->second->thru.disconnect();
    record(QStringLiteral("disconnect"));
    return MidiResult::NoError;
}

std::function<void(quint32)> CMidiTestPlatform::threadSafeSender(MidiHandle out)
{
    // Returns an empty function when the output handle is not open.
    if (!m_outs.count(out))
        return {};
    // Tests play notes on their own thread, so recording directly is safe here.
    return [this, out](quint32 message) { outShortMsg(out, message); };
}

QString CMidiTestPlatform::errorText(quint32 code) const
{
    // The code appears in decimal: code 6 gives "Test platform failure 6".
    return QStringLiteral("Test platform failure %1").arg(code);
}
