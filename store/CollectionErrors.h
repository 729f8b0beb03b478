#pragma once

#include <QString>

// The errors of the keyed and numbered collections the profile and the user list keep.
// Their numbers are the classic collection errors, so callers may tell them apart.
namespace CollectionErrors {

constexpr qint32 kInvalidKey = 5;
constexpr qint32 kSubscript = 9;
constexpr qint32 kDuplicateKey = 457;

[[noreturn]] void InvalidKey(const char* source, const QString& key);
[[noreturn]] void Subscript(const char* source, qint32 position);
[[noreturn]] void DuplicateKey(const char* source, const QString& key);

} // namespace CollectionErrors
