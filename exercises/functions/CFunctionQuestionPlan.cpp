/*
 * Builds one harmonic-function question per Next call by drawing a tonic, a scale type and family
 * from the lists given at construction, and a degree from 1 to 7. It passes them with the stored
 * options to MakeFunctionQuestion. Each draw uses its own CAleaIndex, so the four draws keep
 * separate histories.
 */
#include "exercises/functions/CFunctionQuestionPlan.h"

namespace {

const QList<qint32> kDegrees{1, 2, 3, 4, 5, 6, 7};

} // namespace

CFunctionQuestionPlan::CFunctionQuestionPlan(const QList<qint32>& scaleTypes,
                                             const QList<qint32>& families,
                                             FunctionQuestionOptions options)
    : m_scaleTypes(scaleTypes), m_families(families), m_options(options)
{
}

qint32 CFunctionQuestionPlan::pick(CAleaIndex& alea, const QList<qint32>& list)
{
    if (list.size() == 1)
        return list.first();
    return alea.Index(list);
}

FunctionQuestion CFunctionQuestionPlan::Next()
{
    const CNote tonic = m_tonics.Note();
    const int scaleType = pick(m_scaleAlea, m_scaleTypes);
    const int family = pick(m_familyAlea, m_families);
    // The degree list always has seven entries, so it goes straight to the index draw without
    // pick's single-entry shortcut.
    const int degree = m_degreeAlea.Index(kDegrees);
    return MakeFunctionQuestion(scaleType, tonic, family, degree, m_options);
}
