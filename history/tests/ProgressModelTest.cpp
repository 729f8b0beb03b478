/*
 * Checks the progress model, which turns a list of scores into marks, a moving average, mark
 * bounds and weekly practice minutes. It also checks the CSV and JSON-lines text made from one
 * score.
 */
#include "history/CProgressModel.h"
#include "history/HistoryFormat.h"
#include "history/tests/HistoryFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressModelTest, MarksTheirMovingAverageAndEveryWeeksMinutes)
{
    // Marks 10..70 on days 5 (Monday), 6, 7, 8, 9, 20, 21 of January 2026; 60 s per question.
    QList<HistoryScore> scores;
    const int days[] = {5, 6, 7, 8, 9, 20, 21};
    for (int i = 0; i < 7; ++i)
        scores << SampleScore(1, i + 1, i + 1, 10 * (i + 1), days[i]);
    // The last mark is set below zero so the average and MinMark have a negative to handle.
    scores[6].mark = -20;
    CProgressModel model;
    model.setScores(scores);

    ASSERT_EQ(model.Marks().size(), 7);
    EXPECT_EQ(model.Marks()[0],
              QPointF(double(QDateTime(QDate(2026, 1, 5), QTime(9, 30, 15)).toMSecsSinceEpoch()), 10));
    EXPECT_EQ(model.Marks()[6].y(), -20);
    // The window is five scores. The first four average what is there (10, 15, 20, 25), then 30 =
    // (10+…+50)/5 and 40 = (20+…+60)/5, and the last uses -20 in place of 70.
    const double averages[] = {10, 15, 20, 25, 30, 40, (30 + 40 + 50 + 60 - 20) / 5.0};
    for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(model.MovingAverage()[i].y(), averages[i]) << i;
    EXPECT_EQ(model.MovingAverage()[3].x(), model.Marks()[3].x());
    EXPECT_EQ(model.MinMark(), -20);
    // MaxMark is 100 although the highest mark here is 60.
    EXPECT_EQ(model.MaxMark(), 100);

    // Weeks of 5, 12 (nothing) and 19 January: 1+2+3+4+5 and 6+7 minutes.
    EXPECT_EQ(model.Weeks(), (QList<WeekPractice>{{QDate(2026, 1, 5), 15},
                                                  {QDate(2026, 1, 12), 0},
                                                  {QDate(2026, 1, 19), 13}}));

    model.setScores({});
    EXPECT_TRUE(model.Marks().isEmpty());
    // An empty list clears the marks and weeks alike.
    EXPECT_TRUE(model.Weeks().isEmpty());
}

TEST(HistoryFormatTest, CsvQuotesWhatNeedsItAndJsonLinesCarryEveryField)
{
    HistoryScore score = SampleScore(7, 12, 9, 75, 14);
    score.level = QStringLiteral("Level 3, \"triads\"");
    EXPECT_EQ(HistoryCsvHeader(),
              QStringLiteral("type,level,questions,hits,errors,repeats,duration,started,mark"));
    // A field with a comma or quote is wrapped in quotes with each inner quote doubled. The 720 is
    // 60 s times 12 questions, and repeats is 1 because the type is above 2.
    EXPECT_EQ(HistoryCsvRow(score),
              QStringLiteral("7,\"Level 3, \"\"triads\"\"\",12,9,3,1,720,2026-01-14T09:30:15,75"));
    // Keys come out in alphabetical order, with inner quotes escaped by a backslash.
    EXPECT_EQ(HistoryJsonLine(score),
              QStringLiteral("{\"duration\":720,\"errors\":3,\"hits\":9,\"level\":\"Level 3, "
                             "\\\"triads\\\"\",\"mark\":75,\"questions\":12,\"repeats\":1,"
                             "\"started\":\"2026-01-14T09:30:15\",\"type\":7}"));
}

} // namespace
