#pragma once

#include "exercises/dictation/CMEStoredOptions.h"
#include "exercises/dictation/MELevels.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "theory/CScale.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// Options of melodic dictation (type 10): where the keys come from, the key chosen, the number
// of notes, the tempo, the first note shown, levels 1..24. Nothing to validate.
class frmMEOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmMEOptions(QWidget* owner = nullptr);

    // The key choice 0..4.
    qint32 Scales() const;
    void setScales(qint32 choice);
    // The key list position chosen in cboScales, and its key.
    qint32 SelectedScaleID() const;
    void setSelectedScaleID(qint32 position);
    CScale SelectedScale() const;
    int Notes() const;
    void setNotes(int notes);
    // A beat in ms.
    qint32 Tempo() const { return Record().Tempo(); }
    int Speed() const;
    void setSpeed(int bpm);
    bool Reference() const;
    void setReference(bool shown);
    // The scale before each question and on repeat, as the exercise window leaves its boxes.
    bool Play1() const { return m_play1; }
    void setPlay1(bool play) { m_play1 = play; }
    bool Play2() const { return m_play2; }
    void setPlay2(bool play) { m_play2 = play; }
    // The options as they stand, as stored and as the exercise receives them.
    CMEStoredOptions Record() const;

protected:
    void CaptionFamily() override;
    void FillFamilyLists() override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    QWidget* ValidationFocus() const override;

private:
    void apply(const MELevel& level);
    void choiceChanged();

    QGroupBox* m_frKeys;
    QButtonGroup* m_choices;
    QList<QRadioButton*> m_optScale;
    QComboBox* m_cboScales;
    QLabel* m_lblNotes;
    QComboBox* m_cboNotes;
    QCheckBox* m_chkReference;
    QLabel* m_label1;
    QLabel* m_lblTempo;
    QSlider* m_sldSpeed;
    bool m_play1 = true;
    bool m_play2 = true;
};
