#pragma once

// The platform operations a test can make fail.
enum class MidiOp {
    OutGetDevCaps,
    OutOpen,
    OutShortMsg,
    OutClose,
    InGetDevCaps,
    InOpen,
    InStart,
    InStop,
    InClose,
    Connect,
    Disconnect,
};
