/*
 * Raises the three collection errors as CError exceptions. Each carries the fixed number and
 * description from the header, the calling class as source, and a detail naming the key or
 * position; none of them returns.
 */
#include "store/CollectionErrors.h"

#include "base/CError.h"

namespace CollectionErrors {

void InvalidKey(const char* source, const QString& key)
{
    // E.g. InvalidKey("CUsers", "7") gives the detail: no item with the key "7".
    throw CError(kInvalidKey, QStringLiteral("Invalid procedure call or argument"),
                 QLatin1String(source), QStringLiteral("no item with the key \"%1\"").arg(key));
}

void Subscript(const char* source, qint32 position)
{
    throw CError(kSubscript, QStringLiteral("Subscript out of range"), QLatin1String(source),
                 QStringLiteral("no item at position %1").arg(position));
}

void DuplicateKey(const char* source, const QString& key)
{
    throw CError(kDuplicateKey,
                 QStringLiteral("This key is already associated with an element of this "
                                "collection"),
                 QLatin1String(source), QStringLiteral("the key \"%1\" is taken").arg(key));
}

} // namespace CollectionErrors
