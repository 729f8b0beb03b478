/*
 * Every member takes the same mutex, so connect, disconnect and forward never overlap.
 */
#include "midi/CMidiThruLink.h"

void CMidiThruLink::connect(MidiHandle out, Sender send)
{
    std::lock_guard lock(m_mutex);
    m_target = out;
    m_send = std::move(send);
}

void CMidiThruLink::disconnect()
{
    std::lock_guard lock(m_mutex);
    m_target = 0;
    m_send = nullptr;
}

bool CMidiThruLink::connected() const
{
    std::lock_guard lock(m_mutex);
    return m_target != 0;
}

MidiHandle CMidiThruLink::target() const
{
    std::lock_guard lock(m_mutex);
    return m_target;
}

void CMidiThruLink::forward(quint32 message)
{
    std::lock_guard lock(m_mutex);
    // The send runs with the lock held, which is what makes disconnect wait for a forward in
    // flight.
    if (m_send)
        m_send(message);
}
