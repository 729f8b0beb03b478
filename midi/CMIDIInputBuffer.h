#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>

// The program's one ring of received key numbers. Put runs on the MIDI thread, Get and Clear on
// the UI thread; every shared field is atomic and there is no lock.
class CMIDIInputBuffer {
public:
    static constexpr int Slots = 32;

    static CMIDIInputBuffer& instance();

    // Stores a key and empties the slot after it, unless a clear is under way.
    void Put(qint32 key);
    // The key at the read position (consumed), or 0 when none waits.
    qint32 Get();
    // Drops everything received so far.
    void Clear();

    bool clearing() const { return m_clearing.load(); }

private:
    std::array<std::atomic<qint32>, Slots> m_slots{};
    std::atomic<int> m_write{0};
    std::atomic<int> m_read{0};
    std::atomic<bool> m_clearing{false};
};
