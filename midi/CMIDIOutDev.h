/*
 * A plain record of one output device as the platform reported it. Each setter stores its value
 * unchecked, and nothing here interprets the numbers, so every meaning comes from the platform
 * that filled them.
 */
#pragma once

#include <QString>

// One MIDI output device as the platform describes it; ID -1 is the mapper's place.
class CMIDIOutDev {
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
    qint32 Technology() const { return m_technology; }
    void setTechnology(qint32 v) { m_technology = v; }
    qint32 Voices() const { return m_voices; }
    void setVoices(qint32 v) { m_voices = v; }
    qint32 Notes() const { return m_notes; }
    void setNotes(qint32 v) { m_notes = v; }
    qint32 ChannelMask() const { return m_channelMask; }
    void setChannelMask(qint32 v) { m_channelMask = v; }
    qint32 Support() const { return m_support; }
    void setSupport(qint32 v) { m_support = v; }

private:
    QString m_name;
    qint32 m_id = 0;
    qint32 m_manufacturer = 0;
    // Kept 16-bit like MidiOutCaps::productID, while the other numbers are 32-bit.
    qint16 m_productID = 0;
    qint32 m_driverVer = 0;
    // Technology, voices, notes, channel mask and support are carried through unchanged for
    // callers that show or test them.
    qint32 m_technology = 0;
    qint32 m_voices = 0;
    qint32 m_notes = 0;
    qint32 m_channelMask = 0;
    qint32 m_support = 0;
};
