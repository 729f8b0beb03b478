/*
 * Builds an output device record from the platform's fuller description, including the synthesizer
 * capability numbers, and files it in the keyed output list.
 */
#include "midi/CMIDIOutDevs.h"

std::shared_ptr<CMIDIOutDev> CMIDIOutDevs::Add(const QString& name, qint32 id, qint32 manufacturer,
                                               qint16 productID, qint32 driverVer,
                                               qint32 technology, qint32 voices, qint32 notes,
                                               qint32 channelMask, qint32 support)
{
    auto dev = std::make_shared<CMIDIOutDev>();
    dev->setName(name);
    dev->setID(id);
    dev->setManufacturer(manufacturer);
    dev->setProductID(productID);
    dev->setDriverVer(driverVer);
    dev->setTechnology(technology);
    dev->setVoices(voices);
    dev->setNotes(notes);
    dev->setChannelMask(channelMask);
    dev->setSupport(support);
    // The list and the caller share one object, so a later setter call through the returned
    // pointer also shows in the list.
    insert(dev);
    return dev;
}
