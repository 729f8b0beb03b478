#include "score/CScore.h"

#include "score/CLevelBuilder.h"

void CScore::Value(qint32 lNotes, qint32 lHits, qint32 lErrors, double dDateTime, qint32 lDuration,
                   qint32 lRepeat) {
    m_notes = lNotes;
    m_hits = lHits;
    m_errors = lErrors;
    m_dateTime = dDateTime;
    m_testDuration = lDuration;
    m_repeat = lRepeat;
}

void CScore::setProperties(const QVariantList& colProps) {
    if (colProps.isEmpty()) {
        m_level.clear();
        return;
    }
    const QVariant& type = colProps.first();
    // A type that is not a number cannot be taken; the description then fails as well.
    if (CLevelBuilder::IsWholeNumber(type))
        m_testType = CLevelBuilder::WholeNumber(type);
    m_level = CLevelBuilder::Build(colProps);
}
