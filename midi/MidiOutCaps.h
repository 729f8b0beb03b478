#pragma once

#include <QString>

// What the platform reports about one output device.
struct MidiOutCaps {
    QString name;
    qint32 manufacturer = 0;
    qint16 productID = 0;
    qint32 driverVer = 0;
    qint32 technology = 0;
    qint32 voices = 0;
    qint32 notes = 0;
    qint32 channelMask = 0;
    qint32 support = 0;
};
