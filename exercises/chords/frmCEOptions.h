#pragma once

#include "exercises/chords/CChordEarRecord.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class CChordList;
class CChordTree;
class CInversionBoxes;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;

// Options of chord ear training (types 21..25): the family's chords in the list lwChords or
// the tree twChords, the inversions the family allows, arpeggiated or block chords, the first
// note given, how long the chord sounds, and the level presets of each type.
class frmCEOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmCEOptions(QWidget* owner = nullptr);

    // Checked chord IDs and inversion numbers, as last collected (loading, presets, cmdOK).
    const QList<qint32>& Chords() const { return m_chords; }
    const QList<qint32>& Inversions() const { return m_inversions; }
    bool Arpeggio() const;
    bool Reference() const;
    // How long the chord sounds, in ms.
    qint32 Tempo() const;
    // The options as they stand, as stored and as the exercise receives them.
    CChordEarRecord Record() const;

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
    QGroupBox* buildPlayback();
    bool usesTree() const;
    void collect();

    QList<qint32> m_chords;
    QList<qint32> m_inversions;
    QGroupBox* m_frame3;
    CChordList* m_lwChords;
    CChordTree* m_twChords;
    CInversionBoxes* m_inversionBoxes;
    QCheckBox* m_chkArp;
    QCheckBox* m_chkReference;
    QLabel* m_label1;
    QSlider* m_sldSpeed;
};
