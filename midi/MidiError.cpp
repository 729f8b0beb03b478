/*
 * Turns a platform result code into a CError from "sonvek.CMIDI". Codes with a fixed text keep
 * their own number, and all others are raised as MidiResult::Other with the platform's text.
 */
#include "midi/MidiError.h"

#include "midi/MidiResult.h"

namespace {
// Returns nullptr for codes that have no text of their own, which sends MidiError down its
// fallback path.
const char* fixedDescription(quint32 code)
{
    switch (code) {
    case MidiResult::BadDeviceId:
        return "The specified device identifier is out of range.";
    case MidiResult::Allocated:
        return "The specified resource is already allocated.";
    case MidiResult::InvalidHandle:
        return "The specified device handle is invalid.";
    case MidiResult::NoMem:
        return "The system was unable to allocate or lock memory for MIDI device";
    case MidiResult::NotReady:
        return "The hardware is busy with other data.";
    case MidiResult::NoDevice:
        return "A port in the current MIDI map doesn't exist.";
    // Both Thru codes share one text but stay separate numbers in the raised error.
    case MidiResult::ThruNoOutput:
    case MidiResult::ThruNoInput:
        return "You must first open MIDI In and MIDI Out before setting MIDI Thru ON";
    case MidiResult::InvalidDeviceId:
        return "The specified device ID is invalid";
    default:
        return nullptr;
    }
}
} // namespace

CError MidiError(quint32 code, const QString& platformText, const QString& detail)
{
    const QString source = QStringLiteral("sonvek.CMIDI");
    if (const char* text = fixedDescription(code))
        return CError(static_cast<qint32>(code), QString::fromLatin1(text), source, detail);
    // For example, NoDriver 6 with platform text "X" becomes "X (6)", raised as Other, so the
    // original number survives only inside the description.
    const QString description = platformText + QStringLiteral(" (") + QString::number(code) + ')';
    return CError(static_cast<qint32>(MidiResult::Other), description, source, detail);
}
