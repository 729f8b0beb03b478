#pragma once

#include "exercises/protocol/frmOptionsBase.h"
#include "exercises/scales/CSEStoredOptions.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QSlider;

// Options of scale ear training (type 9): the groups of scales, the first note shown, the
// tempo of the played scale, levels 1..4, at least one scale.
class frmSEOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmSEOptions(QWidget* owner = nullptr);

    QList<qint32> Scales() const { return Record().Scales(); }
    // One scale note in ms.
    qint32 Tempo() const { return Record().Tempo(); }
    // 1 with the first note shown, 2 without.
    qint32 Reference() const { return Record().Reference(); }
    bool MajorMinor() const;
    bool Pentatonic() const;
    bool Jazz() const;
    bool Gregorian() const;
    bool Other() const { return Record().Other(); }
    QList<bool> Groups() const;
    void setGroups(const QList<bool>& checked);
    int Speed() const;
    void setSpeed(int bpm);
    void setReference(bool shown);
    // The options as they stand, as stored and as the exercise receives them.
    CSEStoredOptions Record() const;

protected:
    void CaptionFamily() override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;
    void CheckAllItems(bool checked) override;
    QWidget* ValidationFocus() const override;

private:
    QGroupBox* m_frScales;
    QList<QCheckBox*> m_groups;
    QCheckBox* m_chkReference;
    QLabel* m_label1;
    QLabel* m_lblTempo;
    QSlider* m_sldSpeed;
};
