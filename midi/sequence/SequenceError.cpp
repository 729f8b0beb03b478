/*
 * Raises the two CError kinds used by the sequence classes and turns a number into a checked
 * 16-bit step duration.
 */
#include "midi/sequence/SequenceError.h"

#include "base/CError.h"

#include <cmath>
#include <limits>

namespace SequenceError {

void ThrowInvalidIndex(const char* source, qint64 index, qint64 count)
{
    throw CError(kInvalidIndex, QStringLiteral("Subscript out of range"), QLatin1String(source),
                 QStringLiteral("index %1 of %2").arg(index).arg(count));
}

void ThrowOverflow(const char* source, double value)
{
    throw CError(kOverflow, QStringLiteral("Overflow"), QLatin1String(source),
                 QStringLiteral("duration %1").arg(value));
}

qint16 CheckedDuration(const char* source, double value)
{
    // Written as a negated range test so that NaN fails both comparisons and throws as an
    // overflow.
    if (!(value >= std::numeric_limits<qint16>::min() &&
          value <= std::numeric_limits<qint16>::max()))
        ThrowOverflow(source, value);
    // In range, the cast drops any fraction toward zero, so 2.7 becomes 2 and -2.7 becomes -2.
    return static_cast<qint16>(value);
}

} // namespace SequenceError
