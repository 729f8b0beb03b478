/*
 * Picks list elements while keeping a history of positions half the list's size. Up to Max
 * attempts each draw a 1-based position and return the first one not in the history, recording it;
 * for example, a list of 6 remembers 3 positions and tries 3 times. A one-element list gives Max
 * 0, so no draw happens and position 1 is returned.
 */
#include "generate/CAleaIndex.h"

#include "generate/CRandomSource.h"

CAleaIndex::CAleaIndex()
{
    CRandomSource::ReseedFromClock();
}

qint32 CAleaIndex::Index(const QList<qint32>& list)
{
    const int count = static_cast<int>(list.size());
    if (count == 0)
        return 0;
    m_history.setMax(count / 2);
    int position = 1;
    for (qint32 attempt = 0; attempt < m_history.Max(); ++attempt) {
        position = CRandomSource::Between(count);
        if (!m_history.Duplicate(position)) {
            m_history.Add(position);
            return list[position - 1];
        }
    }
    return list[position - 1];
}
