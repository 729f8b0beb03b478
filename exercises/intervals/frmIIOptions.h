/*
 * Declares the identification options window, which supplies the base class's three abstract
 * hooks: a level preset, the fewest intervals accepted, and the text refusing fewer.
 */
#pragma once

#include "exercises/intervals/frmIntervalOptionsBase.h"
#include "text/TextIds.h"

// Options of interval identification (type 2): intervals, accidentals, levels 1..7.
class frmIIOptions : public frmIntervalOptionsBase {
    Q_OBJECT
public:
    // CollectOptions in the base class returns this text id when validation fails, and 0 when it
    // passes.
    static constexpr int kTooFewText = TextId::AtLeastTwoIntervalsTypesMust;

    explicit frmIIOptions(QWidget* owner = nullptr);

protected:
    IntervalLevel Preset(int level) const override;
    // With only one interval checked, CollectOptions returns kTooFewText instead of 0.
    int MinimumIntervals() const override { return 2; }
    int TooFewText() const override { return kTooFewText; }
};
