#pragma once

#include "history/HistoryRecord.h"

class CScore;

// The history's row of a finished exercise: the score window's record with its mark.
HistoryScore ScoreToHistory(const CScore& score, qint32 mark);
