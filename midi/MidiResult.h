#pragma once

#include <QtGlobal>

// Result codes of the MIDI platform; the values are the ones callers and stored errors know.
namespace MidiResult {
constexpr quint32 NoError = 0;
constexpr quint32 Error = 1;
constexpr quint32 BadDeviceId = 2;
constexpr quint32 Allocated = 4;
constexpr quint32 InvalidHandle = 5;
constexpr quint32 NoDriver = 6;
constexpr quint32 NoMem = 7;
constexpr quint32 NotReady = 67;
constexpr quint32 NoDevice = 68;
// Raised by CMIDI itself when MIDI Thru is asked for without both devices open.
constexpr quint32 ThruNoOutput = 0x80040204;
constexpr quint32 ThruNoInput = 0x80040205;
constexpr quint32 InvalidDeviceId = 0x80040207;
// Any code without a text of its own is raised under this number.
constexpr quint32 Other = 0x8004020A;

// Message kind of a short MIDI message handed to the input callback.
constexpr quint32 MimData = 963;
} // namespace MidiResult
