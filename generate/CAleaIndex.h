#pragma once

#include "generate/CIndexHistory.h"

#include <QList>
#include <QtGlobal>

// Picks elements of a list at random while avoiding recently picked positions.
class CAleaIndex {
public:
    // Reseeds the random source from the clock.
    CAleaIndex();

    // One element of list; 0 for an empty list. The history remembers positions, half as
    // many as the list holds; when every try hits it, the last drawn element is returned
    // unrecorded.
    qint32 Index(const QList<qint32>& list);

    const CIndexHistory& History() const { return m_history; }

private:
    CIndexHistory m_history;
};
