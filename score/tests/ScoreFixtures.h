#pragma once

#include "score/CScores.h"
#include "score/DayCount.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QLocale>

#include <memory>

// One score as an exercise window hands it over.
struct ScoreData {
    int type;
    qint32 notes, hits, errors, repeat, seconds;
    QDateTime start;
    QString level;
};

inline std::shared_ptr<CScore> MakeScore(const ScoreData& s)
{
    auto score = std::make_shared<CScore>();
    score->setTestType(s.type);
    score->Value(s.notes, s.hits, s.errors, DayCountFromDateTime(s.start), s.seconds, s.repeat);
    score->setLevel(s.level);
    return score;
}

// Marks with the default formulas: 66 (the worked example), 77 and 86.
inline const ScoreData kIntervals66{1,
                                    20,
                                    17,
                                    6,
                                    -1,
                                    300,
                                    QDateTime({2024, 1, 5}, {17, 34, 12}),
                                    QStringLiteral("Clef: Treble\r\nIntervals used: 2nd\r\n")};
inline const ScoreData kScales77{
    7, 100, 78, 4, -1, 600, QDateTime({2024, 1, 5}, {9, 5, 0}), QStringLiteral("Clef: Bass\r\n")};
inline const ScoreData kMelodic86{
    3, 20, 18, 2, 4, 80, QDateTime({2024, 1, 6}, {12, 0, 30}), QStringLiteral("Clef: Alto\r\n")};

inline void AddScores(CScores& scores, std::initializer_list<ScoreData> specs)
{
    for (const ScoreData& s : specs)
        scores.Add(MakeScore(s));
}

// Widget tests in either language, with numbers and dates written the C locale's way.
class ScoreUiTest : public ::testing::Test {
protected:
    // Before the fixtures' own windows are built.
    ScoreUiTest() { TestApplication(); }
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        SetLangSource([this] { return lang; });
    }
    void TearDown() override { SetLangSource(nullptr); }

    int lang = Lang::English;
};
