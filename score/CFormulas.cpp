/*
 * Keeps one shared formula per exercise type in a list kept in insertion order, and fills it from
 * the exercise catalogue's defaults on construction. Add both creates and replaces: it moves the
 * entry to the end but keeps the same object, so pointers callers already hold see the new values.
 * Formula looks an entry up by type and falls back to an unstored default, while Item looks it up
 * by 1-based position. Serialize writes the count and then each formula, and Deserialize rebuilds
 * the list to match what repeated Add calls would give.
 */
#include "score/CFormulas.h"

#include "base/CError.h"
#include "base/IArchive.h"
#include "exercises/ExerciseCatalogue.h"

#include <QHash>

CFormulas::CFormulas() {
    // The outputs carry over from one type to the next, so types without a row
    // start with the formula of the type before them.
    qint32 errors = 0, repeats = 0, minNotes = 0, deduction = 0;
    bool useDeduction = false;
    // Every type from First to Last gets an entry, keyed by its own number cast to 16 bits.
    for (qint32 type = TestTypes::First; type <= TestTypes::Last; ++type) {
        GetDefaults(type, errors, repeats, minNotes, useDeduction, deduction);
        Add(qint16(type), qint16(errors), qint16(repeats), qint16(minNotes), useDeduction,
            qint16(deduction));
    }
}

void CFormulas::GetDefaults(qint32 lTest, qint32& lErrors, qint32& lRepeats, qint32& lMinNotes,
                            bool& bUseDeduction, qint32& lDeduction) {
    bUseDeduction = false;
    const CatalogueEntry* entry = CatalogueEntryOf(lTest);
    // A missing catalogue entry, or one whose errors divisor is 0, counts as having no default
    // row.
    if (!entry || entry->formula.errors == 0)
        return;
    const FormulaDefaults& row = entry->formula;
    lErrors = row.errors;
    lRepeats = row.repeat;
    lMinNotes = row.minNotes;
    lDeduction = row.deduction;
}

qsizetype CFormulas::indexOf(qint32 key) const {
    for (qsizetype i = 0; i < m_formulas.size(); ++i)
        if (m_formulas[i].key == key)
            return i;
    return -1;
}

std::shared_ptr<CFormula> CFormulas::Add(qint16 iType, qint16 iErrors, qint16 iRepeat,
                                         qint16 iMinNotes, bool bUseDeductions, qint16 iDeduction) {
    std::shared_ptr<CFormula> formula;
    const qsizetype existing = indexOf(iType);
    // Removing and re-appending keeps each key unique and puts a replaced type last, where a new
    // one would also go.
    if (existing >= 0) {
        formula = m_formulas[existing].formula;
        m_formulas.remove(existing);
    } else {
        formula = std::make_shared<CFormula>();
    }
    formula->setTestType(iType);
    formula->setErrors(iErrors);
    formula->setRepeat(iRepeat);
    formula->setMinNotes(iMinNotes);
    formula->setUseDeduction(bUseDeductions);
    formula->setDeduction(iDeduction);
    m_formulas.append({iType, formula});
    return formula;
}

std::shared_ptr<CFormula> CFormulas::Formula(qint32 iTest) const {
    const qsizetype existing = indexOf(iTest);
    if (existing >= 0)
        return m_formulas[existing].formula;
    qint32 errors = 0, repeats = 0, minNotes = 0, deduction = 0;
    bool useDeduction = false;
    GetDefaults(iTest, errors, repeats, minNotes, useDeduction, deduction);
    auto formula = std::make_shared<CFormula>();
    formula->setTestType(qint16(iTest));
    formula->setErrors(qint16(errors));
    formula->setRepeat(qint16(repeats));
    formula->setMinNotes(qint16(minNotes));
    formula->setUseDeduction(useDeduction);
    formula->setDeduction(qint16(deduction));
    return formula;
}

std::shared_ptr<CFormula> CFormulas::Item(qint32 index) const {
    // Position 1 is the first entry. Zero, negatives and anything past Count give nullptr.
    if (index < 1 || index > m_formulas.size())
        return nullptr;
    return m_formulas[index - 1].formula;
}

bool CFormulas::Serialize(IArchive& arch) const {
    try {
        arch.setArcLong(qint32(m_formulas.size()));
    } catch (const CError&) {
        return false;
    }
    for (const Entry& entry : m_formulas)
        if (!entry.formula->Serialize(arch))
            return false;
    return true;
}

bool CFormulas::Deserialize(IArchive& arch) {
    qint32 count = 0;
    try {
        count = arch.arcLong();
    } catch (const CError&) {
        return false;
    }
    // The set is emptied only after the count has been read, so a failed count read leaves the old
    // formulas in place.
    m_formulas.clear();
    // One record at a time: a corrupt count ends at the first failed read, never allocates.
    QList<CFormula> read;
    bool whole = true;
    for (qint32 i = 0; i < count && whole; ++i) {
        CFormula formula;
        whole = formula.Deserialize(arch);
        if (whole)
            read.append(formula);
    }
    // Records read before a failure are still kept and deduplicated. The false return reports that
    // reading stopped early.
    keepLastOfEachType(read);
    return whole;
}

// What adding each record in turn gives (a repeated type moves to the end with its last
// values), in one pass instead of a search per record.
void CFormulas::keepLastOfEachType(const QList<CFormula>& read) {
    // Maps each type to the index of its last record. For types read as 3, 5, 3 the map holds 3 at
    // index 2 and 5 at index 1, so index 0 is skipped and the list becomes 5 then 3, the same
    // order three Add calls would leave.
    QHash<qint16, qsizetype> last;
    for (qsizetype i = 0; i < read.size(); ++i)
        last[read[i].TestType()] = i;
    for (qsizetype i = 0; i < read.size(); ++i) {
        const CFormula& f = read[i];
        if (last.value(f.TestType()) != i)
            continue;
        auto formula = std::make_shared<CFormula>(f);
        m_formulas.append({f.TestType(), formula});
    }
}
