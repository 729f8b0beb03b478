#pragma once

#include <QString>

class IArchive;

// The scoring rule of one exercise type. UseDeduction only steers the formula editor:
// the mark and FormulaString look at Deduction alone.
class CFormula {
public:
    qint16 TestType() const { return m_testType; }
    void setTestType(qint16 v) { m_testType = v; }
    // Divisor of the error term; 0 = no error term.
    qint16 Errors() const { return m_errors; }
    void setErrors(qint16 v) { m_errors = v; }
    // Divisor of the repeat term; 0 = none, -1 = the type has no repeats.
    qint16 Repeat() const { return m_repeat; }
    void setRepeat(qint16 v) { m_repeat = v; }
    // Minimum exercises per minute.
    qint16 MinNotes() const { return m_minNotes; }
    void setMinNotes(qint16 v) { m_minNotes = v; }
    bool UseDeduction() const { return m_useDeduction; }
    void setUseDeduction(bool v) { m_useDeduction = v; }
    // Points per exercise missing from the minimum; 0 or less = no deduction.
    qint16 Deduction() const { return m_deduction; }
    void setDeduction(qint16 v) { m_deduction = v; }

    // "Score = Hits - Errors / 4 - Deductions" in the current language.
    QString FormulaString() const;

    // Six 16-bit fields. Archive errors stay here: false tells the caller the fields
    // written or read are incomplete (a read leaves what it got).
    bool Serialize(IArchive& arch) const;
    bool Deserialize(IArchive& arch);

private:
    qint16 m_testType = 0;
    qint16 m_errors = 0;
    qint16 m_repeat = 0;
    qint16 m_minNotes = 0;
    bool m_useDeduction = false;
    qint16 m_deduction = 0;
};
