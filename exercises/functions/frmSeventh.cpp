/*
 * Sets up the seventh quality dialog with five buttons: dominant, minor, major, half-diminished
 * and diminished seventh, recording chord IDs 5, 7, 6, 9 and 8.
 */
#include "exercises/functions/frmSeventh.h"

#include "text/TextIds.h"

frmSeventh::frmSeventh(QWidget* parent)
    : frmQualityDialog("frmSeventh", TextId::Sevenths,
                       {{TextId::DominantSeventh, 5},
                        {TextId::MinorSeventh, 7},
                        {TextId::MajorSeventh, 6},
                        {TextId::HalfDiminishedSeventh, 9},
                        {TextId::DiminishedSeventh, 8}},
                       parent)
{
}
