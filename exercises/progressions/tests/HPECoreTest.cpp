/*
 * Tests the parts of the harmonic progression exercise that need no window. These are the stored
 * options record with its tempo and row-mask helpers, the shelf that lists and loads library files
 * from a folder, the question built from one library progression, and the score properties of an
 * exercise start. Libraries and packs come from the shared fixtures, which either write real
 * library files into a temporary folder or build packs in memory. Each test stands alone and
 * relies on no state left by another.
 */
#include "exercises/progressions/CHPEStoredOptions.h"
#include "exercises/progressions/HPEStart.h"
#include "exercises/progressions/LibraryShelf.h"
#include "exercises/progressions/ProgressionQuestion.h"
#include "exercises/progressions/tests/ProgressionFixtures.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "generate/KeyTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ProgressionFixtures;

TEST(HPEStoredOptions, TempoIsTheNearestWholeMillisecondWithHalvesToEven)
{
    // The tempo is 60000 divided by the beats per minute: 60 gives exactly 1000, and 90 gives
    // 666.67, which rounds to 667.
    EXPECT_EQ(CHPEStoredOptions::TempoMs(60), 1000);
    EXPECT_EQ(CHPEStoredOptions::TempoMs(90), 667);
    // 60000 / 320 = 187.5 and 60000 / 96 = 625 exactly.
    EXPECT_EQ(CHPEStoredOptions::TempoMs(320), 188);
    EXPECT_EQ(CHPEStoredOptions::TempoMs(96), 625);
    // A speed of zero yields 0 rather than a division by it.
    EXPECT_EQ(CHPEStoredOptions::TempoMs(0), 0);
}

TEST(HPEStoredOptions, TheMaskRemembersRowsOneToThirtyOneOnly)
{
    // Row n sets bit n - 1, so rows 1, 3 and 31 give bits 0, 2 and 30, that is 0x40000005. Row 32
    // has no bit and is dropped.
    const qint32 mask = CHPEStoredOptions::MaskOf({1, 3, 31, 32});
    EXPECT_EQ(quint32(mask), 0x40000005u);
    EXPECT_TRUE(CHPEStoredOptions::RowChecked(mask, 31));
    EXPECT_FALSE(CHPEStoredOptions::RowChecked(mask, 32));
    // Even -1, with every bit set, reports row 32 unchecked, since no bit stands for it.
    EXPECT_FALSE(CHPEStoredOptions::RowChecked(-1, 32));
    EXPECT_FALSE(CHPEStoredOptions::RowChecked(mask, 2));
}

TEST(HPEStoredOptions, TheRecordKeepsItsTenItemsInOrder)
{
    CHPEStoredOptions stored;
    stored.keyChoice = CHPEStoredOptions::kAnyKey;
    stored.selectedKey = 7;
    stored.timed = true;
    stored.duration = 300;
    stored.speed = 90;
    stored.askKey = true;
    stored.reference = false;
    stored.libraryMask = 6;
    stored.level = 3;
    stored.userDefined = true;
    COptionsWriter writer(QStringLiteral("28"));
    stored.Write(writer);
    const COptionsReader reader(writer.Record());
    ASSERT_EQ(reader.Count(), CHPEStoredOptions::kItems);
    // The items follow the write order: key choice (1 here for any key), selected key, timed,
    // duration, speed, ask key, reference, library mask, level and user-defined, with booleans
    // written as 1 or 0.
    const qint32 expected[] = {1, 7, 1, 300, 90, 1, 0, 6, 3, 1};
    // Reader items are numbered from 1, hence i + 1; the item number is printed on failure.
    for (int i = 0; i < CHPEStoredOptions::kItems; ++i)
        EXPECT_EQ(reader.Long(i + 1), expected[i]) << i + 1;
    CHPEStoredOptions back;
    // Reading the same record back restores the fields, checked here on the key and the booleans.
    back.Read(reader);
    EXPECT_EQ(back.selectedKey, 7);
    EXPECT_TRUE(back.askKey);
    EXPECT_FALSE(back.reference);
    EXPECT_TRUE(back.userDefined);
}

class Shelf : public ::testing::Test {
protected:
    // Each shelf test writes its library files into this temporary folder, so a folder that could
    // not be created fails the test at once.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    QTemporaryDir folder;
    QDir dir() const { return QDir(folder.path()); }
};

TEST_F(Shelf, ListsReadableLibrariesByNameAndLoadsTheCheckedOnesWithProgress)
{
    const QString twelve = Library(dir(), QStringLiteral("Beta"), 12, {{1, 1}, {5, 1}, {1, 1}});
    const QString eight =
        Library(dir(), QStringLiteral("Alpha"), 8, {{1, 1}, {12, 2}, {1, 1}}, true, true);
    // A file with the library extension but no library inside; listing and loading must both skip
    // it.
    QFile junk(dir().filePath(QStringLiteral("junk.slb")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();

    // Entries come back sorted by name, so Alpha, written second, comes first, and the junk file
    // is left out.
    const QList<LibraryShelf::Entry> entries = LibraryShelf::List(folder.path());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].header.Name(), QStringLiteral("Alpha"));
    EXPECT_EQ(entries[1].header.Count(), 12);

    QList<std::pair<int, int>> progress;
    // The junk path sits between the two libraries and adds no packs and no name. The callback
    // runs once per loaded pack, with the total of 12 + 8 = 20 as its maximum.
    const LibraryShelf::Loaded loaded =
        LibraryShelf::Load({twelve, junk.fileName(), eight},
                           [&](qint32 value, qint32 max) { progress.append({value, max}); });
    EXPECT_EQ(loaded.lib.SeqPacks().size(), 20u);
    EXPECT_EQ(loaded.names, QStringList({QStringLiteral("Beta"), QStringLiteral("Alpha")}));
    ASSERT_EQ(progress.size(), 20);
    EXPECT_EQ(progress.front(), std::make_pair(1, 20));
    EXPECT_EQ(progress.back(), std::make_pair(20, 20));
    // The merged library carries the family flags its files set: inversions and sevenths here, but
    // not sixths.
    EXPECT_TRUE(loaded.lib.UseInversions());
    EXPECT_TRUE(loaded.lib.Use7ths());
    EXPECT_FALSE(loaded.lib.Use6ths());
}

TEST(HPEQuestion, ASelectedKeyMovesTheProgressionDownAndAnyKeyByTheTonic)
{
    // A four-chord progression whose first event sounds MIDI note 49, as the last check shows.
    const auto pack = Pack({{1, 1}, {4, 1}, {5, 2}, {1, 1}});
    struct Case {
        qint32 tonic, shift, keyIndex;
    };
    // D (key 2) lies ten semitones below the stored C; a random tonic of 60 plays as stored.
    const Case cases[] = {{62, ProgressionQuestion::SelectedKeyShift(2), 4},
                          {60, ProgressionQuestion::SelectedKeyShift(0), 0},
                          {60, ProgressionQuestion::AnyKeyShift(60), 0},
                          {45, ProgressionQuestion::AnyKeyShift(45), KeyTable::KeyIndex(0, 45)}};
    EXPECT_EQ(ProgressionQuestion::SelectedKeyShift(2), -10);
    for (const Case& c : cases) {
        // Make works on a copy of the pack's sequence: it moves every note by the shift and gives
        // every step the 750 ms duration.
        const ProgressionQuestion q = ProgressionQuestion::Make(*pack, c.tonic, c.shift, 750);
        EXPECT_EQ(q.keyIndex, c.keyIndex) << c.tonic;
        EXPECT_EQ(q.Chords(), 4);
        EXPECT_EQ(q.Steps(), 7);
        EXPECT_EQ(q.LastChordStep(), 5);
        // The first note moves by exactly the shift; in the D case that is 49 - 10 = 39.
        EXPECT_EQ(q.sequence->SeqStep(1).SeqEvent(1).Note().MIDIVal(), 49 + c.shift) << c.tonic;
        // Every event of the copy is hidden, while the pack's own first event stays shown.
        for (int s = 1; s <= q.Steps(); ++s) {
            EXPECT_EQ(q.sequence->SeqStep(s).Duration(), 750);
            for (int e = 1; e <= q.sequence->SeqStep(s).SeqEvents(); ++e)
                EXPECT_FALSE(q.sequence->SeqStep(s).SeqEvent(e).Show());
        }
    }
    // The library's own progression is left as it was.
    EXPECT_EQ(pack->Sequence()->SeqStep(1).SeqEvent(1).Note().MIDIVal(), 49);
    EXPECT_TRUE(pack->Sequence()->SeqStep(1).SeqEvent(1).Show());
}

TEST(HPEQuestion, TheScoreDescribesTheFamiliesKeyReferenceTempoAndLibraries)
{
    // Only the secondary-dominant and inversion families are set, and they appear as the second
    // and fifth of the first five items.
    auto lib = std::make_shared<CSeqLib>();
    lib->setUseSecDom(true);
    lib->setUseInversions(true);
    // The arguments are the library, its names, the any-key choice, selected key 0, then false,
    // true and the tempo of 500.
    HPEStart start{lib, {QStringLiteral("A"), QStringLiteral("B")}, HPEStart::kAnyKey, 0, false,
                   true, 500};
    const QVariantList items = start.ScoreProperties();
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items.mid(0, 5), QVariantList({false, true, false, false, true}));
    EXPECT_EQ(items[5].toInt(), 3);
    // Item 7 carries the true flag passed before the tempo; items 8 and 9 hold the tempo and the
    // library names.
    EXPECT_TRUE(items[6].toBool());
    EXPECT_EQ(items[7].toInt(), 500);
    EXPECT_EQ(items[8].toStringList(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
}

} // namespace
