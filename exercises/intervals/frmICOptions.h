/*
 * Declares the interval-construction options window. It adds a direction choice to the base's
 * intervals and levels, and a single checked interval is enough to start an exercise.
 */
#pragma once

#include "exercises/intervals/frmIntervalOptionsBase.h"
#include "text/TextIds.h"

// Options of interval construction (type 1): intervals, accidentals, direction, levels 1..8.
class frmICOptions : public frmIntervalOptionsBase {
    Q_OBJECT
public:
    static constexpr int kTooFewText = TextId::AtLeastOneIntervalTypeMust;

    explicit frmICOptions(QWidget* owner = nullptr);

    // 1 ascending, -1 descending, 0 both.
    qint32 Direction() const;
    void setDirection(qint32 direction);

protected:
    void CaptionFamily() override;
    IntervalLevel Preset(int level) const override;
    // One checked interval is enough here, where the ear-training window asks for two.
    int MinimumIntervals() const override { return 1; }
    // CollectOptions in the base presumably reports this id when fewer than MinimumIntervals are
    // checked.
    int TooFewText() const override { return kTooFewText; }
    void ReadDirection(const CIntervalTheoryRecord& record) override;
    void WriteDirection(CIntervalTheoryRecord& record) const override;
    void ApplyPresetDirection(qint32 direction) override;

private:
    QGroupBox* m_frDirection;
    QRadioButton* m_optAsc;
    QRadioButton* m_optDesc;
    QRadioButton* m_optBoth;
};
