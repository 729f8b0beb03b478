#pragma once

#include "score/CFormula.h"

#include <QList>

#include <memory>

class IArchive;

// The formula of every exercise type, keyed by type number, in insertion order.
// Formulas are shared objects: replacing one updates the object callers already hold.
class CFormulas {
public:
    // Fills itself with the defaults of types 1..28 (see GetDefaults for 14, 19 and 24).
    CFormulas();

    // Overwrites and moves to the end the formula of iType, or appends a new one.
    std::shared_ptr<CFormula> Add(qint16 iType, qint16 iErrors, qint16 iRepeat, qint16 iMinNotes,
                                  bool bUseDeductions, qint16 iDeduction);
    // The stored formula, or a new unstored one holding the type's defaults.
    std::shared_ptr<CFormula> Formula(qint32 iTest) const;
    qint32 Count() const { return qint32(m_formulas.size()); }
    // The formula at a 1-based position in the set's order, or nullptr.
    std::shared_ptr<CFormula> Item(qint32 index) const;

    // The default formula of a type. bUseDeduction is always set false; a type with no
    // default (14, 19, 24 and anything outside 1..28) leaves the other four as they were.
    static void GetDefaults(qint32 lTest, qint32& lErrors, qint32& lRepeats, qint32& lMinNotes,
                            bool& bUseDeduction, qint32& lDeduction);

    // Count (32-bit), then each formula. Reading replaces the whole set by what it reads,
    // each through Add; a read error stops there, keeping the formulas read so far.
    bool Serialize(IArchive& arch) const;
    bool Deserialize(IArchive& arch);

private:
    qsizetype indexOf(qint32 key) const;
    void keepLastOfEachType(const QList<CFormula>& read);

    // The key is the type given to Add; a formula's TestType may be changed by its holders.
    struct Entry {
        qint16 key;
        std::shared_ptr<CFormula> formula;
    };
    QList<Entry> m_formulas;
};
