/*
 * Builds an input device record from the platform's description, files it in the keyed list and
 * hands back the same shared record.
 */
#include "midi/CMIDIInDevs.h"

std::shared_ptr<CMIDIInDev> CMIDIInDevs::Add(const QString& name, qint32 id, qint32 manufacturer,
                                             qint16 productID, qint32 driverVer)
{
    auto dev = std::make_shared<CMIDIInDev>();
    dev->setName(name);
    dev->setID(id);
    dev->setManufacturer(manufacturer);
    dev->setProductID(productID);
    dev->setDriverVer(driverVer);
    insert(dev);
    return dev;
}
