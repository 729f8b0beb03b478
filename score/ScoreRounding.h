#pragma once

#include <QtGlobal>

// The whole number nearest to num / den, a half going to the even neighbour (87.5 -> 88,
// 86.5 -> 86). Worked on the exact fraction, so 60 * n / seconds never suffers binary noise.
// den must not be 0.
qint64 RoundHalfEven(qint64 num, qint64 den);
