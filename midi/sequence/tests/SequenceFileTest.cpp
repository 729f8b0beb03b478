/*
 * Checks the sequence file format end to end. Saving known sequences must give exact bytes,
 * reading must round-trip and append, unknown event types must come back as clamped program
 * changes, and truncated or corrupt files must throw CArchive errors while keeping only the steps
 * read in full. Every test works on files in a temporary directory, writing raw bytes with write
 * and reading them back with read, and errorOf turns a thrown CError into a value to inspect.
 */
#include "base/CError.h"
#include "midi/sequence/CSequence.h"
#include "store/CArchive.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

const QByteArray kHeader = QByteArray::fromHex("0c00 5345 5131 2e30 2020 2020 2020 0100");

// Two steps: C#5 on (velocity 90, channel 1, shown) and program 5 (hidden), then C#5 off.
const QByteArray kSmallBody = QByteArray::fromHex("02000000"
                                                  "02000000 f401"
                                                  "0100 ffff 0000 0100 0500 0100 5a00"
                                                  "0300 0000 0500"
                                                  "01000000 0000"
                                                  "0200 ffff 0000 0100 0500 0100 0000");

// Only CError is caught, so any other exception still escapes to the test.
std::optional<CError> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CError& error) {
        return error;
    }
    return std::nullopt;
}

CSequence smallSequence()
{
    CSequence seq;
    // These calls must match kSmallBody event by event, since the golden test compares their saved
    // bytes with it.
    CSeqStep& first = seq.AddStep(500);
    first.AddNoteOn(0, 1, 5, 90, 1, true);
    CSeqEvent program;
    program.setProgram(5);
    program.setShow(false);
    first.AddEvent(program);
    seq.AddStep(0).AddNoteOff(0, 1, 5, 1, true);
    return seq;
}

class SequenceFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    QByteArray read(const QString& file) const
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SequenceFileTest, GoldenBytes)
{
    struct Case {
        const char* name;
        CSequence seq;
        QByteArray body;
    };
    const Case cases[] = {
        {"empty.seq", CSequence(), QByteArray::fromHex("00000000")},
        {"small.seq", smallSequence(), kSmallBody},
    };
    for (const Case& c : cases) {
        c.seq.SaveFile(path(c.name));
        // Comparing spaced hex strings makes a mismatch show as readable bytes in the failure
        // message.
        EXPECT_EQ(read(path(c.name)).toHex(' '), (kHeader + c.body).toHex(' ')) << c.name;
    }
}

TEST_F(SequenceFileTest, RoundTripAndReadingAppends)
{
    const CSequence original = smallSequence();
    original.SaveFile(path("a.seq"));

    CSequence loaded;
    loaded.OpenFile(path("a.seq"));
    EXPECT_TRUE(loaded == original);

    // A second read into the same sequence appends, so steps 3 and 4 repeat steps 1 and 2.
    loaded.OpenFile(path("a.seq"));
    ASSERT_EQ(loaded.SeqSteps(), 4);
    EXPECT_EQ(loaded.SeqStep(3), original.SeqStep(1));
    EXPECT_EQ(loaded.SeqStep(4), original.SeqStep(2));
}

TEST_F(SequenceFileTest, OtherEventTypesBecomeClampedProgramChanges)
{
    struct Case {
        const char* event; // type, show, program
        int program;
        bool show;
    };
    const Case cases[] = {
        {"0000 ffff 0700", 7, true},
        {"0700 0000 2c01", 127, false},
        {"0300 0100 fcff", 0, true},
    };
    for (const Case& c : cases) {
        // Each file holds the header and a single step with a single event whose bytes come from
        // the case; the second and third cases carry programs beyond each end of 0..127.
        write(path("e.seq"), kHeader + QByteArray::fromHex("01000000 01000000 6400") +
                                 QByteArray::fromHex(c.event));
        CSequence seq;
        seq.OpenFile(path("e.seq"));
        ASSERT_EQ(seq.SeqSteps(), 1) << c.event;
        const CSeqEvent& event = seq.SeqStep(1).SeqEvent(1);
        EXPECT_EQ(event.EventType(), CSeqEvent::kProgramChange) << c.event;
        EXPECT_EQ(event.Program(), c.program) << c.event;
        EXPECT_EQ(event.Show(), c.show) << c.event;
    }
}

TEST_F(SequenceFileTest, TruncatedFilesFailAndKeepCompleteSteps)
{
    const QByteArray whole = kHeader + kSmallBody;
    // This is where the first step ends: a 16-byte header, the 4-byte step count, the step's
    // 4-byte event count and 2-byte duration, a 14-byte note-on and a 6-byte program change.
    const int firstStepEnd = 16 + 4 + 6 + 14 + 6;
    // Every proper prefix of the file, from empty up to one byte short, must fail.
    for (int size = 0; size < whole.size(); ++size) {
        write(path("cut.seq"), whole.left(size));
        CSequence seq;
        const auto error = errorOf([&] { seq.OpenFile(path("cut.seq")); });
        ASSERT_TRUE(error) << size;
        EXPECT_EQ(error->source(), QStringLiteral("CArchive")) << size;
        // Below the header's 16 bytes the failure may be reported under another number, so only
        // the source is checked there.
        if (size >= 16) {
            EXPECT_EQ(error->number(), CArchive::kErrEndOfFile) << size;
        }
        // A step is kept only once all its events have been read, so the count is 1 from the first
        // step's end onward and 0 before it.
        EXPECT_EQ(seq.SeqSteps(), size >= firstStepEnd ? 1 : 0) << size;
    }
}

TEST_F(SequenceFileTest, CorruptHeadersAndCounts)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<qint32> error;
        int steps;
    };
    const QByteArray seqLib = QByteArray::fromHex("0c00 5345 514c 4942 312e 3020 2020 0100");
    QByteArray version2 = kHeader;
    // Changes the header so its version no longer matches kVersion.
    version2[14] = 2;
    // Huge counts read until the file ends instead of allocating, a negative count reads nothing
    // without an error, and a different identifier or version is rejected before any step is read.
    const Case cases[] = {
        {"huge step count", kHeader + QByteArray::fromHex("ffffff7f"), CArchive::kErrEndOfFile, 0},
        {"huge event count", kHeader + QByteArray::fromHex("01000000 ffffff7f 6400"),
         CArchive::kErrEndOfFile, 0},
        {"negative step count", kHeader + QByteArray::fromHex("feffffff"), std::nullopt, 0},
        {"other identifier", seqLib + QByteArray::fromHex("00000000"), CArchive::kErrBadFile, 0},
        {"other version", version2 + QByteArray::fromHex("00000000"), CArchive::kErrBadVersion, 0},
    };
    for (const Case& c : cases) {
        write(path("bad.seq"), c.bytes);
        CSequence seq;
        const auto error = errorOf([&] { seq.OpenFile(path("bad.seq")); });
        EXPECT_EQ(error.has_value(), c.error.has_value()) << c.name;
        if (error && c.error) {
            EXPECT_EQ(error->number(), *c.error) << c.name;
        }
        EXPECT_EQ(seq.SeqSteps(), c.steps) << c.name;
    }
}

TEST_F(SequenceFileTest, MissingFileIsFileNotFound)
{
    CSequence seq;
    const auto error = errorOf([&] { seq.OpenFile(path("none.seq")); });
    ASSERT_TRUE(error);
    // A path that does not exist reports kErrFileNotFound rather than an end-of-file error.
    EXPECT_EQ(error->number(), CArchive::kErrFileNotFound);
}
