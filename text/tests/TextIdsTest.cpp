/*
 * Checks that each id named in TextId::kAll appears only once and has its text in English and, at
 * id + Lang::Spanish, in Spanish. The named ids must also be half of all the table's ids, one
 * English and one Spanish text per name, and a few names are checked against their numbers and
 * English text.
 */
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <set>

// The names the code uses stand for texts the table holds, in both languages.
TEST(TextIdsTest, EveryNamedIdHasItsTextInBothLanguages)
{
    std::set<int> seen;
    for (const int id : TextId::kAll) {
        EXPECT_TRUE(seen.insert(id).second) << id << " is named twice";
        EXPECT_TRUE(TextExists(id)) << id;
        EXPECT_TRUE(TextExists(id + Lang::Spanish)) << id;
    }
    EXPECT_EQ(seen.size(), size_t(AllTextIds().size()) / 2);
}

TEST(TextIdsTest, NamesFollowTheEnglishText)
{
    EXPECT_EQ(TextId::TellMe, 1148);
    EXPECT_EQ(TextId::Close, 1034);
    EXPECT_EQ(TextId::EndOfTimedExercise, 1155);
    EXPECT_EQ(RawText(TextId::EndOfTimedExercise), QStringLiteral("End of timed exercise."));
}
