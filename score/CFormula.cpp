/*
 * Renders a scoring formula as text in the current language, and writes or reads its six fields in
 * one fixed order that Serialize and Deserialize must keep the same.
 */
#include "score/CFormula.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

QString CFormula::FormulaString() const {
    QString s = LoadText(TextId::ScoreHits);
    if (m_errors != 0)
        s += LoadText(TextId::Errors) + QString::number(m_errors);
    // A negative repeat divisor marks a type without repeats. Like zero, it adds nothing to the
    // text.
    if (m_repeat > 0)
        s += LoadText(TextId::Repeats) + QString::number(m_repeat);
    if (m_deduction > 0)
        s += LoadText(TextId::Deductions);
    return s;
}

bool CFormula::Serialize(IArchive& arch) const {
    try {
        arch.setArcInt(m_testType);
        arch.setArcInt(m_errors);
        arch.setArcInt(m_repeat);
        arch.setArcInt(m_minNotes);
        // The flag is stored as -1 or 0. Reading takes any nonzero value as true.
        arch.setArcInt(m_useDeduction ? -1 : 0);
        arch.setArcInt(m_deduction);
    } catch (const CError&) {
        return false;
    }
    return true;
}

bool CFormula::Deserialize(IArchive& arch) {
    try {
        m_testType = arch.arcInt();
        m_errors = arch.arcInt();
        m_repeat = arch.arcInt();
        m_minNotes = arch.arcInt();
        m_useDeduction = arch.arcInt() != 0;
        m_deduction = arch.arcInt();
    } catch (const CError&) {
        return false;
    }
    return true;
}
