#pragma once

#include "midi/CKeyedDevices.h"
#include "midi/CMIDIInDev.h"

// The input devices in the order listed; keys are the names followed by "i".
class CMIDIInDevs : public CKeyedDevices<CMIDIInDev> {
public:
    CMIDIInDevs() : CKeyedDevices(QLatin1Char('i')) {}

    std::shared_ptr<CMIDIInDev> Add(const QString& name, qint32 id, qint32 manufacturer,
                                    qint16 productID, qint32 driverVer);
};
