#pragma once

#include "score/ItemReport.h"

#include <QList>

// The question cycle's record of each question's item and how it went, for the history.
class CItemLog {
public:
    void Start();
    void Miss();
    void Repeat();
    // Ends the question once: an empty item (a family that names none) is not kept.
    void End(bool told, const QString& item);
    const QList<ItemReport>& Reports() const { return m_reports; }

private:
    QList<ItemReport> m_reports;
    qint32 m_misses = 0;
    qint32 m_repeats = 0;
    bool m_open = false;
};
