/*
 * Sets up the triad quality dialog with four buttons, major, minor, augmented and diminished,
 * recording chord IDs 1 to 4.
 */
#include "exercises/functions/frmTriad.h"

#include "text/TextIds.h"

frmTriad::frmTriad(QWidget* parent)
    : frmQualityDialog("frmTriad", TextId::Triads,
                       {{TextId::Major, 1},
                        {TextId::Minor, 2},
                        {TextId::Augmented, 3},
                        {TextId::Diminished, 4}},
                       parent)
{
}
