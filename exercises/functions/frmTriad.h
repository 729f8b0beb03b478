#pragma once

#include "exercises/functions/frmQualityDialog.h"

// The quality of a triad: major, minor, augmented or diminished (chord IDs 1..4).
class frmTriad : public frmQualityDialog {
    Q_OBJECT
public:
    explicit frmTriad(QWidget* parent = nullptr);

    int Triad() const { return Value(); }
};
