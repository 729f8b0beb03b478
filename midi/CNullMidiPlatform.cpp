/*
 * Fails every call the way a service with no devices would.
 */
#include "midi/CNullMidiPlatform.h"

#include "midi/MidiResult.h"

// With no devices, any identifier, including the mapper's -1, is out of range.
quint32 CNullMidiPlatform::outGetDevCaps(qint32, MidiOutCaps&)
{
    return MidiResult::BadDeviceId;
}

quint32 CNullMidiPlatform::outOpen(qint32, MidiHandle&)
{
    return MidiResult::BadDeviceId;
}

// No open ever succeeds, so every handle passed in is one this service never gave out.
quint32 CNullMidiPlatform::outShortMsg(MidiHandle, quint32)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::outClose(MidiHandle)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::inGetDevCaps(qint32, MidiInCaps&)
{
    return MidiResult::BadDeviceId;
}

quint32 CNullMidiPlatform::inOpen(qint32, MidiHandle&, MidiInProc, quintptr)
{
    return MidiResult::BadDeviceId;
}

quint32 CNullMidiPlatform::inStart(MidiHandle)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::inStop(MidiHandle)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::inClose(MidiHandle)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::connect(MidiHandle, MidiHandle)
{
    return MidiResult::InvalidHandle;
}

quint32 CNullMidiPlatform::disconnect(MidiHandle, MidiHandle)
{
    return MidiResult::InvalidHandle;
}

// The code is ignored. MidiError uses this text only for codes that lack a fixed description, and
// neither 2 nor 5 is such a code.
QString CNullMidiPlatform::errorText(quint32) const
{
    return QStringLiteral("No MIDI service is available.");
}
