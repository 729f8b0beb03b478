#pragma once

#include "exercises/functions/frmQualityDialog.h"

// The quality of a seventh chord: dominant, minor, major, half diminished or diminished seventh.
class frmSeventh : public frmQualityDialog {
    Q_OBJECT
public:
    explicit frmSeventh(QWidget* parent = nullptr);

    int Seventh() const { return Value(); }
};
