#pragma once

#include <QString>

class CScores;

// The contents of the details window for one score, worked out without any widget.
struct ScoreDetailsText {
    QString caption;
    QString level;
    QString date;
    QString start;
    QString minutes;
    QString exercises;
    QString hits;
    QString errors;
    // Empty and switched off for types without repeats.
    QString repeats;
    bool repeatsEnabled = true;
    QString formula;
    QString perMinute;
    QString score;
    // Off when the formula's deduction is exactly -1; the three texts are then empty.
    bool deductionEnabled = true;
    QString deductions;
    QString minNotes;
    QString deduction;

    // The score at a 1-based position; all empty when there is none.
    static ScoreDetailsText Of(const CScores& scores, qint32 position);
};
