/*
 * Checks how a single CFormula and a whole CFormulas set are written to and read from a
 * CMemoryArchive. It covers the exact bytes, the round trip, repeated types, short or broken
 * input, and that archive errors come back as a false result rather than an exception. The helpers
 * build raw input by hand and flatten a set into rows of numbers, so two sets can be compared in
 * order.
 */
#include "score/CFormulas.h"
#include "score/tests/CMemoryArchive.h"

#include <gtest/gtest.h>

namespace {

// Turns spaced hex text into bytes; the spaces only group the 16-bit fields for the reader.
QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

void writeFormula(CMemoryArchive& arch, std::initializer_list<qint16> fields) {
    for (qint16 v : fields)
        arch.setArcInt(v);
}

// (type, errors, repeat, minNotes, useDeduction, deduction) of each formula, in set order.
QList<QList<int>> contents(const CFormulas& set) {
    QList<QList<int>> rows;
    // Set items are numbered from 1 up to Count.
    for (int i = 1; i <= set.Count(); ++i) {
        const auto f = set.Item(i);
        rows.append({f->TestType(), f->Errors(), f->Repeat(), f->MinNotes(),
                     f->UseDeduction() ? 1 : 0, f->Deduction()});
    }
    return rows;
}

} // namespace

TEST(FormulaArchive, OneFormulaIsSixLittleEndianSixteenBitFields) {
    struct Case {
        bool useDeduction;
        const char* bytes;
    };
    // The two cases differ only in the fifth field, the one that setUseDeduction controls.
    const Case cases[] = {{false, "0100 0400 FFFF 0A00 0000 0200"},
                          {true, "0100 0400 FFFF 0A00 FFFF 0200"}};
    for (const Case& c : cases) {
        CFormula f;
        f.setTestType(1);
        f.setErrors(4);
        f.setRepeat(-1);
        f.setMinNotes(10);
        f.setUseDeduction(c.useDeduction);
        f.setDeduction(2);
        CMemoryArchive arch;
        ASSERT_TRUE(f.Serialize(arch));
        EXPECT_EQ(arch.bytes, hex(c.bytes));

        CFormula back;
        ASSERT_TRUE(back.Deserialize(arch));
        EXPECT_EQ(back.TestType(), 1);
        EXPECT_EQ(back.Errors(), 4);
        EXPECT_EQ(back.Repeat(), -1);
        EXPECT_EQ(back.MinNotes(), 10);
        EXPECT_EQ(back.UseDeduction(), c.useDeduction);
        EXPECT_EQ(back.Deduction(), 2);
        // Reading must consume exactly the twelve bytes written.
        EXPECT_EQ(arch.readPos, arch.bytes.size());
    }
}

TEST(FormulaArchive, TheInitialSetIsACountAndTwentyEightRecordsInTypeOrder) {
    CMemoryArchive arch;
    ASSERT_TRUE(CFormulas().Serialize(arch));
    // A 4-byte count followed by 28 records of 12 bytes each: 4 + 336 = 340 bytes.
    ASSERT_EQ(arch.bytes.size(), 4 + 28 * 12);
    EXPECT_EQ(arch.bytes.left(4 + 3 * 12), hex("1C000000"
                                               "0100 0400 FFFF 0A00 0000 0200"
                                               "0200 0400 FFFF 1400 0000 0200"
                                               "0300 0400 0800 0F00 0000 0200"));
    // Offset 4 + 9 * 12 = 112 is where the tenth record starts, so this window covers types 10 to
    // 14.
    EXPECT_EQ(arch.bytes.mid(4 + 9 * 12, 12 * 5), hex("0A00 0600 1000 0000 0000 FFFF"
                                                      "0B00 0400 FFFF 0900 0000 0200"
                                                      "0C00 0400 FFFF 0600 0000 0200"
                                                      "0D00 0400 FFFF 0400 0000 0200"
                                                      "0E00 0400 FFFF 0400 0000 0200"));
    EXPECT_EQ(arch.bytes.right(12), hex("1C00 0600 1000 0900 0000 0200"));
}

TEST(FormulaArchive, ASetRoundTripsInItsOwnOrder) {
    CFormulas set;
    set.Add(7, 3, 0, 5, true, 1);
    set.Add(2, 0, -1, 0, false, 0);
    CMemoryArchive arch;
    ASSERT_TRUE(set.Serialize(arch));

    CFormulas back;
    // This extra formula must be gone after reading, since reading replaces the whole set. Items
    // 27 and 28 show the written order survived: Add moved 7 and then 2 behind the other 26.
    back.Add(99, 1, 1, 1, false, 1);
    ASSERT_TRUE(back.Deserialize(arch));
    EXPECT_EQ(contents(back), contents(set));
    EXPECT_EQ(back.Item(27)->TestType(), 7);
    EXPECT_EQ(back.Item(28)->TestType(), 2);
}

TEST(FormulaArchive, ReadingKeepsTheLastRecordOfARepeatedTypeInTheLastPlace) {
    CMemoryArchive arch;
    arch.setArcLong(3);
    writeFormula(arch, {5, 1, 1, 1, 0, 1});
    writeFormula(arch, {6, 2, 2, 2, 0, 2});
    writeFormula(arch, {5, 3, 3, 3, 7, 3}); // any non-zero reads as true
    CFormulas set;
    ASSERT_TRUE(set.Deserialize(arch));
    // Type 5 appears twice; the set keeps one entry for it, with the later record's values, placed
    // after type 6.
    EXPECT_EQ(contents(set), (QList<QList<int>>{{6, 2, 2, 2, 0, 2}, {5, 3, 3, 3, 1, 3}}));
}

TEST(FormulaArchive, BrokenInputKeepsWhatWasReadAndNeverThrows) {
    struct Case {
        const char* what;
        QByteArray bytes;
        bool ok;
        int count; // formulas in the set afterwards
    };
    const QByteArray one = hex("0300 0100 0200 0300 0000 0400");
    // The first two cases fail before the count is complete, and the set keeps its 28 initial
    // formulas. Once a count is read, the set holds only whole records. In the fourth case both
    // records are type 3, so two records read leave one formula.
    const Case cases[] = {
        {"nothing at all: the set stays", QByteArray(), false, 28},
        {"count cut short: the set stays", hex("0100"), false, 28},
        {"cut inside the second record", hex("02000000") + one + hex("0400 01"), false, 1},
        {"a huge count ends at the end of the data", hex("FFFFFF7F") + one + one, false, 1},
        {"a negative count reads nothing", hex("FFFFFFFF") + one, true, 0},
        {"a count of zero empties the set", hex("00000000"), true, 0},
    };
    for (const Case& c : cases) {
        CMemoryArchive arch;
        arch.bytes = c.bytes;
        CFormulas set;
        bool ok = true;
        EXPECT_NO_THROW(ok = set.Deserialize(arch)) << c.what;
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(set.Count(), c.count) << c.what;
    }
}

TEST(FormulaArchive, AFailedWriteIsReportedNotThrown) {
    // Limits of 0 and 3 fail while the 4-byte count is written. 4 + 12 * 5 + 7 = 71 lets five
    // records (64 bytes) through and fails inside the sixth.
    for (qsizetype limit : {0, 3, 4 + 12 * 5 + 7}) {
        CMemoryArchive arch;
        arch.writeLimit = limit;
        bool ok = true;
        EXPECT_NO_THROW(ok = CFormulas().Serialize(arch)) << limit;
        EXPECT_FALSE(ok) << limit;
    }
}
