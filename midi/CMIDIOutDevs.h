#pragma once

#include "midi/CKeyedDevices.h"
#include "midi/CMIDIOutDev.h"

// The output devices in the order listed; keys are the names followed by "o".
class CMIDIOutDevs : public CKeyedDevices<CMIDIOutDev> {
public:
    CMIDIOutDevs() : CKeyedDevices(QLatin1Char('o')) {}

    std::shared_ptr<CMIDIOutDev> Add(const QString& name, qint32 id, qint32 manufacturer,
                                     qint16 productID, qint32 driverVer, qint32 technology,
                                     qint32 voices, qint32 notes, qint32 channelMask,
                                     qint32 support);
};
