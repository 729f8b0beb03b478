#pragma once

#include "midi/IMidiPlatform.h"

#include <functional>
#include <mutex>

// The forwarding of one input to one output (MIDI Thru). forward() runs on the MIDI thread;
// disconnect() returns only once no forward is in flight, so the output may then be closed.
class CMidiThruLink {
public:
    using Sender = std::function<void(quint32 message)>;

    void connect(MidiHandle out, Sender send);
    void disconnect();
    bool connected() const;
    // The output handle forwarded to, 0 when not connected.
    MidiHandle target() const;
    void forward(quint32 message);

private:
    mutable std::mutex m_mutex;
    MidiHandle m_target = 0;
    Sender m_send;
};
