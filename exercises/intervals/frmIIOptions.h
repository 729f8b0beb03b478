#pragma once

#include "exercises/intervals/frmIntervalOptionsBase.h"

// Options of interval identification (type 2): intervals, accidentals, levels 1..7.
class frmIIOptions : public frmIntervalOptionsBase {
    Q_OBJECT
public:
    static constexpr int kTooFewText = 1169;

    explicit frmIIOptions(QWidget* owner = nullptr);

protected:
    IntervalLevel Preset(int level) const override;
    int MinimumIntervals() const override { return 2; }
    int TooFewText() const override { return kTooFewText; }
};
