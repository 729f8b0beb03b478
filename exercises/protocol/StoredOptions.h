#pragma once

#include <QString>

#include <memory>

class CAllExeOpts;
class CExeOpts;

// The stored options of an exercise type in the profile's AllExeOpts.
namespace StoredOptions {

// The record key of a type: its decimal number.
QString Key(int testType);

// Booleans are stored as -1 and 0; any non-zero value reads as true.
constexpr qint32 FromBool(bool value)
{
    return value ? -1 : 0;
}
constexpr bool ToBool(qint32 value)
{
    return value != 0;
}

// The record of key, or none.
std::shared_ptr<CExeOpts> Find(const CAllExeOpts& all, const QString& key);
// Puts record in place of the one with the same key (if any); the new one goes last.
void Replace(CAllExeOpts& all, std::shared_ptr<CExeOpts> record);

} // namespace StoredOptions
