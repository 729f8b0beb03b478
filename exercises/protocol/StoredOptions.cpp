/*
 * Looks up and replaces a type's options record in the profile's AllExeOpts, keyed by the record's
 * own key.
 */
#include "exercises/protocol/StoredOptions.h"

#include "store/CAllExeOpts.h"

namespace StoredOptions {

QString Key(int testType)
{
    return QString::number(testType);
}

std::shared_ptr<CExeOpts> Find(const CAllExeOpts& all, const QString& key)
{
    return all.Contains(key) ? all.Item(key) : nullptr;
}

void Replace(CAllExeOpts& all, std::shared_ptr<CExeOpts> record)
{
    // A null record leaves the collection unchanged.
    if (!record)
        return;
    const QString key = record->Key();
    all.Remove(key);
    all.Add(key, std::move(record));
}

} // namespace StoredOptions
