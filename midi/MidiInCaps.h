#pragma once

#include <QString>

// What the platform reports about one input device.
struct MidiInCaps {
    QString name;
    qint32 manufacturer = 0;
    qint16 productID = 0;
    qint32 driverVer = 0;
};
