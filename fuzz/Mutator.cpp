/*
 * Produces mutated inputs from a seed corpus using one 64-bit Mersenne Twister stream. Next picks
 * a corpus entry, applies one to four mutations through mutateOnce and caps the result at kMaxSize
 * bytes. position gives a random offset that leaves room for a given number of bytes, and
 * putInteger writes an edge value from kInteresting low byte first. Every choice draws from
 * m_random, so a given seed number and corpus give the same inputs in the same order.
 */
#include "fuzz/Mutator.h"

namespace {

// Values at the edges of the 16- and 32-bit fields, and small counts.
const qint64 kInteresting[] = {0,
                               1,
                               2,
                               -1,
                               12,
                               127,
                               128,
                               255,
                               256,
                               0x7FFF,
                               0x8000,
                               0xFFFF,
                               0x7FFFFFFF,
                               qint64(0x80000000),
                               qint64(0xFFFFFFFF),
                               32767 * 2};

} // namespace

Mutator::Mutator(quint64 seed, QList<QByteArray> corpus)
    : m_random(seed), m_corpus(std::move(corpus))
{
    // An empty corpus gets one empty entry, so the modulo in Next never divides by zero and
    // mutations grow inputs from nothing.
    if (m_corpus.isEmpty())
        m_corpus << QByteArray();
}

QByteArray Mutator::Next()
{
    QByteArray data = m_corpus[qsizetype(m_random() % quint64(m_corpus.size()))];
    const int count = 1 + int(m_random() % 4);
    for (int i = 0; i < count; ++i)
        mutateOnce(data);
    if (data.size() > kMaxSize)
        data.truncate(kMaxSize);
    return data;
}

qsizetype Mutator::position(const QByteArray& data, qsizetype room)
{
    // Offsets range over 0..size-room, so room bytes fit after the offset. For example, size 10
    // and room 4 give 0..6, and room 0 allows the offset to equal the size, an append point. Data
    // shorter than room clamps span to 1, so the offset is 0.
    const qsizetype span = qMax<qsizetype>(1, data.size() - room + 1);
    return qsizetype(m_random() % quint64(span));
}

void Mutator::putInteger(QByteArray& data)
{
    const int width = m_random() % 2 ? 4 : 2;
    // Short data gets width zero bytes appended, so it holds at least width bytes and the write
    // below stays in bounds.
    if (data.size() < width) {
        data.append(QByteArray(width, '\0'));
    }
    // Written low byte first, so 0x8000 at width 2 gives 0x00, 0x80. Wider values are cut to the
    // width, so 0xFFFFFFFF at width 2 gives 0xFF, 0xFF.
    const qint64 value = kInteresting[m_random() % std::size(kInteresting)];
    const qsizetype at = position(data, width);
    for (int i = 0; i < width; ++i)
        data[at + i] = char((value >> (8 * i)) & 0xFF);
}

void Mutator::mutateOnce(QByteArray& data)
{
    // Cases 4 and 5 both write an integer, so that mutation comes up twice as often as each of the
    // others.
    switch (m_random() % 8) {
    case 0: // one bit
        if (!data.isEmpty())
            data[position(data, 1)] ^= char(1 << (m_random() % 8));
        break;
    case 1: // one byte
        if (!data.isEmpty())
            data[position(data, 1)] = char(m_random());
        break;
    case 2: { // stray bytes
        QByteArray bytes;
        for (int i = 0, n = 1 + int(m_random() % 8); i < n; ++i)
            bytes += char(m_random());
        data.insert(position(data), bytes);
        break;
    }
    case 3: // a stretch gone
        if (!data.isEmpty()) {
            const qsizetype at = position(data, 1);
            // Removes from 1 to min(64, bytes left) bytes, so the removal never runs past the end.
            data.remove(at,
                        1 + qsizetype(m_random() % quint64(qMin<qsizetype>(64, data.size() - at))));
        }
        break;
    case 4:
    case 5:
        putInteger(data);
        break;
    case 6: // a stretch repeated
        if (!data.isEmpty()) {
            const qsizetype at = position(data, 1);
            const qsizetype length =
                1 + qsizetype(m_random() % quint64(qMin<qsizetype>(256, data.size() - at)));
            // A copy of at most 256 bytes is inserted at a fresh offset, which may be the end.
            data.insert(position(data), data.mid(at, length));
        }
        break;
    default: { // cut, or spliced onto another seed
        const QByteArray& other = m_corpus[qsizetype(m_random() % quint64(m_corpus.size()))];
        // Always cuts at a random offset. Half the time, when the other entry is non-empty, the
        // tail of that entry from its own random offset is joined on.
        data.truncate(position(data));
        if (m_random() % 2 && !other.isEmpty())
            data += other.mid(position(other));
        break;
    }
    }
}
