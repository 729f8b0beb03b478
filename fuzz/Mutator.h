#pragma once

#include <QByteArray>
#include <QList>

#include <random>

// Turns a seed into a nearby input the way a damaged or hostile file differs from a real one:
// flipped bits, stray bytes, counts set to the edges of their width, cut, repeated or spliced
// stretches. Deterministic for a given seed number.
class Mutator {
public:
    static constexpr qsizetype kMaxSize = 64 * 1024;

    Mutator(quint64 seed, QList<QByteArray> corpus);

    QByteArray Next();

private:
    void mutateOnce(QByteArray& data);
    qsizetype position(const QByteArray& data, qsizetype room = 0);
    void putInteger(QByteArray& data);

    std::mt19937_64 m_random;
    QList<QByteArray> m_corpus;
};
