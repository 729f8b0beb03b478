#include "score/ScoreRounding.h"

qint64 RoundHalfEven(qint64 num, qint64 den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // Floor division, so the remainder is always in 0..den-1.
    qint64 q = num / den;
    qint64 r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    const qint64 twice = 2 * r;
    if (twice > den || (twice == den && q % 2 != 0))
        ++q;
    return q;
}
