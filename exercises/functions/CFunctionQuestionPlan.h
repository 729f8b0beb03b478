#pragma once

#include "exercises/functions/FunctionQuestion.h"
#include "generate/CAleaIndex.h"
#include "generate/CAleaNote.h"

#include <QList>
#include <QtGlobal>

// Draws harmonic-function questions as both exercise windows do: a tonic, then a scale type
// and a family from the chosen ones, then a degree, each avoiding recent picks.
class CFunctionQuestionPlan {
public:
    CFunctionQuestionPlan(const QList<qint32>& scaleTypes, const QList<qint32>& families,
                          FunctionQuestionOptions options);

    FunctionQuestion Next();

private:
    // With a single entry nothing is drawn.
    qint32 pick(CAleaIndex& alea, const QList<qint32>& list);

    CAleaNote m_tonics;
    CAleaIndex m_scaleAlea;
    CAleaIndex m_familyAlea;
    CAleaIndex m_degreeAlea;
    QList<qint32> m_scaleTypes;
    QList<qint32> m_families;
    FunctionQuestionOptions m_options;
};
