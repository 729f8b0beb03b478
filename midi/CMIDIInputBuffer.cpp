/*
 * A lock-free ring of received keys, where a zero slot marks the end of what waits.
 */
#include "midi/CMIDIInputBuffer.h"

CMIDIInputBuffer& CMIDIInputBuffer::instance()
{
    static CMIDIInputBuffer buffer;
    return buffer;
}

void CMIDIInputBuffer::Put(qint32 key)
{
    if (m_clearing.load())
        return;
    const int write = m_write.load();
    m_slots[static_cast<size_t>(write)].store(key);
    const int next = (write + 1) % Slots;
    m_write.store(next);
    // Zeroing the slot after the newest key makes Get stop there; at write 31, next wraps to 0.
    m_slots[static_cast<size_t>(next)].store(0);
}

qint32 CMIDIInputBuffer::Get()
{
    const int read = m_read.load();
    const qint32 key = m_slots[static_cast<size_t>(read)].load();
    if (key <= 0)
        return 0;
    m_slots[static_cast<size_t>(read)].store(0);
    m_read.store((read + 1) % Slots);
    return key;
}

void CMIDIInputBuffer::Clear()
{
    m_clearing.store(true);
    // Read jumps to write, whose slot Put left zero, so Get returns 0 until the next key arrives.
    m_read.store(m_write.load());
    m_clearing.store(false);
}
