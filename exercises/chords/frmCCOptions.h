#pragma once

#include "exercises/chords/CChordTheoryRecord.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class CChordList;
class CChordTree;
class CInversionBoxes;
class QButtonGroup;
class QGroupBox;
class QRadioButton;

// Options of chord construction and identification (types 11..20): the family's chords in the
// list lwChords or the tree twChords, the inversions the family allows, the accidentals, and
// the level presets of each type.
class frmCCOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmCCOptions(QWidget* owner = nullptr);

    // Checked chord IDs and inversion numbers, as last collected (loading, presets, cmdOK).
    const QList<qint32>& Chords() const { return m_chords; }
    const QList<qint32>& Inversions() const { return m_inversions; }
    // 1 sharps and flats, 2 any accidental.
    qint32 Accidentals() const;
    void setAccidentals(qint32 rule);
    // The options as they stand, as stored and as the exercise receives them.
    CChordTheoryRecord Record() const;

    CChordList* ChordList() const { return m_lwChords; }
    CChordTree* ChordTree() const { return m_twChords; }
    CInversionBoxes* InversionBoxes() const { return m_inversionBoxes; }

protected:
    void CaptionFamily() override;
    void TestTypeChanged(int type) override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;
    void CheckAllItems(bool checked) override;
    QWidget* ValidationFocus() const override;

private:
    void buildFamily();
    bool usesTree() const;
    void collect();

    QList<qint32> m_chords;
    QList<qint32> m_inversions;
    QGroupBox* m_fraChords;
    CChordList* m_lwChords;
    CChordTree* m_twChords;
    CInversionBoxes* m_inversionBoxes;
    QGroupBox* m_frAcc;
    QButtonGroup* m_accGroup;
    QRadioButton* m_optAcc1;
    QRadioButton* m_optAcc2;
};
