#pragma once

#include "score/CScoreReport.h"

#include <QFont>

class CScores;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

// The report's font: Arial, 10 points.
QFont ReportFont(bool bold, bool italic);

// Text widths in twips as the device measures them.
ReportTextWidth ReportTextWidthOn(QPaintDevice& device);

// The wrap width and page bottom for the device's paper and orientation.
ReportGeometry ReportGeometryOf(const QPagedPaintDevice& device);

// Draws one laid-out page: the one paint path for printers, PDF files and images.
void PaintReportPage(QPainter& painter, const ReportPage& page);

// Prints every score in list order on device (a printer chosen by the user, or a PDF file):
// the wait pointer while it works, and the error report when printing fails, in which case the
// document is cancelled and false returned. fullName is the current user's, for the header.
bool PrintScores(const CScores& scores, bool bDetails, bool bLevel, bool bFormula,
                 QPagedPaintDevice& device, const QString& fullName);
