/*
 * Sends each call of the MIDI service to one of two inner services. Output id -1 goes to the
 * mapper; every other output id and all inputs go to the ports. Each open gets a handle from one
 * counter shared by inputs and outputs, mapped to the inner service and that service's own handle,
 * so handles of the two services never clash. For inputs, the inner service calls receive with the
 * In record. receive reports the message under the mux handle and the caller's instance, then
 * forwards data messages through the thru link to an output of either service. note() remembers
 * which service failed last, so errorText can ask that one.
 */
#include "midi/backends/CMidiPlatformMux.h"

#include "midi/MidiResult.h"

CMidiPlatformMux::CMidiPlatformMux(std::shared_ptr<IMidiPlatform> mapper,
                                   std::shared_ptr<IMidiPlatform> ports)
    : m_mapper(std::move(mapper)), m_ports(std::move(ports))
{
}

CMidiPlatformMux::~CMidiPlatformMux()
{
    // Each thru link is cut before its inner input closes, and inputs close before outputs, so
    // nothing forwards into an output already closed.
    for (auto& [handle, in] : m_ins) {
        in->thru.disconnect();
        m_ports->inClose(in->inner);
    }
    for (auto& [handle, out] : m_outs)
        out.platform->outClose(out.inner);
}

quint32 CMidiPlatformMux::note(IMidiPlatform& platform, quint32 result)
{
    // Only failures are recorded; a success leaves the last failed service as it was.
    if (result != MidiResult::NoError)
        m_lastFailed = &platform;
    return result;
}

quint32 CMidiPlatformMux::outGetNumDevs()
{
    // Only the ports' numbered outputs are counted; the mapper's -1 is not among them.
    return m_ports->outGetNumDevs();
}

quint32 CMidiPlatformMux::outGetDevCaps(qint32 id, MidiOutCaps& caps)
{
    IMidiPlatform& platform = id == -1 ? *m_mapper : *m_ports;
    return note(platform, platform.outGetDevCaps(id, caps));
}

quint32 CMidiPlatformMux::outOpen(qint32 id, MidiHandle& handle)
{
    IMidiPlatform& platform = id == -1 ? *m_mapper : *m_ports;
    MidiHandle inner = 0;
    // On failure no mux handle is used up, because the counter only advances on success.
    if (const quint32 result = platform.outOpen(id, inner))
        return note(platform, result);
    handle = m_nextHandle++;
    m_outs[handle] = {&platform, inner};
    return MidiResult::NoError;
}

quint32 CMidiPlatformMux::outShortMsg(MidiHandle handle, quint32 message)
{
    const auto it = m_outs.find(handle);
    if (it == m_outs.end())
        return MidiResult::InvalidHandle;
    // A send failure is noted too, so errorText describes it.
    return note(*it->second.platform, it->second.platform->outShortMsg(it->second.inner, message));
}

quint32 CMidiPlatformMux::outClose(MidiHandle handle)
{
    const auto it = m_outs.find(handle);
    if (it == m_outs.end())
        return MidiResult::InvalidHandle;
    // Forwarding stops before the inner output goes, never after.
    for (auto& [inHandle, in] : m_ins)
        if (in->thru.target() == handle)
            in->thru.disconnect();
    // If the inner close fails, the entry stays and the handle remains usable, but its thru links
    // are already cut.
    if (const quint32 result = it->second.platform->outClose(it->second.inner))
        return note(*it->second.platform, result);
    m_outs.erase(it);
    return MidiResult::NoError;
}

quint32 CMidiPlatformMux::inGetNumDevs()
{
    return m_ports->inGetNumDevs();
}

quint32 CMidiPlatformMux::inGetDevCaps(qint32 id, MidiInCaps& caps)
{
    // Inputs always come from the ports service, whatever the id.
    return note(*m_ports, m_ports->inGetDevCaps(id, caps));
}

quint32 CMidiPlatformMux::inOpen(qint32 id, MidiHandle& handle, MidiInProc callback,
                                 quintptr instance)
{
    // The In lives on the heap, so the address passed to the inner service as its instance stays
    // fixed while the map changes.
    auto in = std::make_unique<In>();
    // receive reports this value; nothing advances the counter before the handle is given out
    // below, so the two match.
    in->handle = m_nextHandle;
    in->callback = callback;
    in->instance = instance;
    // If the inner open fails, the In is destroyed here and no handle is used up.
    if (const quint32 result = m_ports->inOpen(id, in->inner, &CMidiPlatformMux::receive,
                                               reinterpret_cast<quintptr>(in.get())))
        return note(*m_ports, result);
    handle = m_nextHandle++;
    m_ins[handle] = std::move(in);
    return MidiResult::NoError;
}

void CMidiPlatformMux::receive(MidiHandle, quint32 kind, quintptr instance, quint32 param1,
                               quint32 param2)
{
    // Runs on the inner service's callback thread. The caller's callback sees every kind of
    // message, but only data messages (param1 is the packed message) go through the thru link.
    auto* in = reinterpret_cast<In*>(instance);
    in->callback(in->handle, kind, in->instance, param1, param2);
    if (kind == MidiResult::MimData)
        in->thru.forward(param1);
}

quint32 CMidiPlatformMux::inStart(MidiHandle handle)
{
    const auto it = m_ins.find(handle);
    if (it == m_ins.end())
        return MidiResult::InvalidHandle;
    return note(*m_ports, m_ports->inStart(it->second->inner));
}

quint32 CMidiPlatformMux::inStop(MidiHandle handle)
{
    const auto it = m_ins.find(handle);
    if (it == m_ins.end())
        return MidiResult::InvalidHandle;
    return note(*m_ports, m_ports->inStop(it->second->inner));
}

quint32 CMidiPlatformMux::inClose(MidiHandle handle)
{
    const auto it = m_ins.find(handle);
    if (it == m_ins.end())
        return MidiResult::InvalidHandle;
    // Forwarding stops before the inner input goes.
    it->second->thru.disconnect();
    if (const quint32 result = m_ports->inClose(it->second->inner))
        return note(*m_ports, result);
    m_ins.erase(it);
    return MidiResult::NoError;
}

quint32 CMidiPlatformMux::connect(MidiHandle in, MidiHandle out)
{
    const auto it = m_ins.find(in);
    // The sender comes from whichever service owns the output, which is how an input of one
    // service can feed an output of the other. An unknown output gives an empty function.
    auto send = threadSafeSender(out);
    if (it == m_ins.end() || !send)
        return MidiResult::InvalidHandle;
    it->second->thru.connect(out, std::move(send));
    return MidiResult::NoError;
}

quint32 CMidiPlatformMux::disconnect(MidiHandle in, MidiHandle out)
{
    const auto it = m_ins.find(in);
    // Only the link currently aimed at out can be cut; any other target gives InvalidHandle.
    if (it == m_ins.end() || it->second->thru.target() != out)
        return MidiResult::InvalidHandle;
    it->second->thru.disconnect();
    return MidiResult::NoError;
}

std::function<void(quint32)> CMidiPlatformMux::threadSafeSender(MidiHandle out)
{
    // An unknown handle returns an empty function, which connect treats as invalid.
    const auto it = m_outs.find(out);
    if (it == m_outs.end())
        return {};
    return it->second.platform->threadSafeSender(it->second.inner);
}

QString CMidiPlatformMux::errorText(quint32 code) const
{
    // Before any failure has been noted, the ports service answers.
    return m_lastFailed ? m_lastFailed->errorText(code) : m_ports->errorText(code);
}
