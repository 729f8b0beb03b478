/*
 * A plain record of one input device's description. Every setter stores its value unchecked and
 * nothing is derived, so the record shows only what its filler put in.
 */
#pragma once

#include <QString>

// One MIDI input device as the platform describes it.
class CMIDIInDev {
public:
    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    qint32 ID() const { return m_id; }
    void setID(qint32 v) { m_id = v; }
    qint32 Manufacturer() const { return m_manufacturer; }
    void setManufacturer(qint32 v) { m_manufacturer = v; }
    qint16 ProductID() const { return m_productID; }
    void setProductID(qint16 v) { m_productID = v; }
    qint32 DriverVer() const { return m_driverVer; }
    void setDriverVer(qint32 v) { m_driverVer = v; }

private:
    QString m_name;
    qint32 m_id = 0;
    qint32 m_manufacturer = 0;
    // Kept 16-bit like MidiInCaps::productID, so the value passes through CMIDIInDevs::Add without
    // narrowing.
    qint16 m_productID = 0;
    qint32 m_driverVer = 0;
};
