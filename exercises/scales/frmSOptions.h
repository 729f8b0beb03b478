#pragma once

#include "exercises/scales/CScaleTheoryRecord.h"
#include "exercises/scales/ScaleLevels.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class CKeySideFrame;
class QCheckBox;
class QGroupBox;

// Options of scale construction (type 7, levels 1..14, at least one scale) and identification
// (type 8, levels 1..10, at least two scales): the families of scales, the side of the circle
// of fifths and the four-accidental limit.
class frmSOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmSOptions(QWidget* owner = nullptr);

    // The checked families' scale ids, family by family.
    QList<qint32> Scales() const;
    // The generator's tag: 1 sharp keys, -1 flat keys, 2 any.
    qint32 Accidentals() const;
    bool LimitKey() const;
    // One flag per family box, in the boxes' order.
    QList<bool> Families() const;
    void setFamilies(const QList<bool>& checked);
    void setAccidentalsIndex(int index);
    void setLimitKey(bool limit);
    // The options as they stand, as stored and as the exercise receives them.
    CScaleTheoryRecord Record() const;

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
    void apply(const ScaleLevel& level);
    bool identification() const;

    QGroupBox* m_frScales;
    QList<QCheckBox*> m_families;
    CKeySideFrame* m_keySide;
};
