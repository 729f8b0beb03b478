#pragma once

#include <QString>
#include <QtGlobal>

// The two ways a sequence operation fails to its caller; both throw CError.
namespace SequenceError {

inline constexpr qint32 kInvalidIndex = 9;
inline constexpr qint32 kOverflow = 6;

[[noreturn]] void ThrowInvalidIndex(const char* source, qint64 index, qint64 count);
[[noreturn]] void ThrowOverflow(const char* source, double value);

// The value as a step duration, or the overflow error when it does not fit 16 bits.
qint16 CheckedDuration(const char* source, double value);

} // namespace SequenceError
