#pragma once

#include "history/HistoryRecord.h"

#include <QString>

// The history as teachers gather it: CSV rows (RFC 4180, with a header) or JSON lines.
QString HistoryCsvHeader();
QString HistoryCsvRow(const HistoryScore& score);
// The header and a row for each score, each line ended.
QString HistoryCsv(const QList<HistoryScore>& scores);
QString HistoryJsonLine(const HistoryScore& score);
