/*
 * Tests CArchive's file format and errors against golden bytes. Files are written by Serialize
 * with an owner callback that writes fields, then read back by Deserialize with an owner that
 * reads the same fields in the same order. The Value variant and the Field enum let one case table
 * drive both writes and reads of 16-bit ints, 32-bit longs and strings. The read tests first write
 * raw bytes with writeFile, then check the number, source, description and detail of the CError
 * thrown.
 */
#include "store/CArchive.h"

#include "store/Windows1252.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <variant>
#include <vector>

using namespace ArchiveFiles;

namespace {

// Zero in a case's error column means the case must not throw.
constexpr qint32 kOk = 0;
// This is the 16-byte header Serialize writes for the identifier SEQ1.0 at version 1, as the first
// header case confirms. It is made of the count 12, twelve identifier bytes with padding, and the
// version.
const char* const kSeqHeader = "0C00 534551312E30 202020202020 0100";

class ArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name = QStringLiteral("file.bin")) const {
        return m_dir.filePath(name);
    }

    // Any exception from Serialize is left uncaught here, so it fails the test instead of
    // returning a partial file.
    QByteArray serialized(const QString& identifier, qint16 version,
                          const CArchive::Notification& owner) {
        CArchive arc;
        arc.Serialize(path(), identifier, version, owner);
        return readFile(path());
    }

    QTemporaryDir m_dir;
};

TEST_F(ArchiveTest, HeaderHasCountIdentifierPaddedToTwelveAndVersion) {
    // Read from the cases: the identifier always takes exactly twelve bytes after the count,
    // padded when shorter and cut when longer. A character off the code page becomes one
    // replacement byte even when it is two UTF-16 units. The version is a signed little-endian
    // 16-bit value, so -2 is stored as FE FF.
    const struct {
        const char* identifier;
        qint16 version;
        const char* bytes;
    } cases[] = {
        {"SEQ1.0", 1, "0C00 534551312E30 202020202020 0100"},
        {"AURUSERPROF", 1, "0C00 41555255534552 50524F46 20 0100"},
        {"ANA2.0", 2, "0C00 414E41322E30 202020202020 0200"},
        {"ABCDEFGHIJKLMNO", -2, "0C00 4142434445464748494A4B4C FEFF"},
        {"A😀B", 1, "0C00 413F42 202020202020202020 0100"},
        {"ABCDEFGHIJK😀Z", 1, "0C00 4142434445464748494A4B3F 0100"},
        {"", 0x1234, "0C00 202020202020202020202020 3412"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        // An empty notification writes nothing after the header.
        EXPECT_EQ(serialized(c.identifier, c.version, {}), hex(c.bytes));
    }
}

using Value = std::variant<qint16, qint32, QString>;

// The alternative held picks the setter, and a QString is the only alternative left.
void write(IArchive& arc, const Value& value) {
    if (auto v = std::get_if<qint16>(&value))
        arc.setArcInt(*v);
    else if (auto l = std::get_if<qint32>(&value))
        arc.setArcLong(*l);
    else
        arc.setArcString(std::get<QString>(value));
}

// Only the alternative held by like matters; its value is ignored, so the written value can serve
// as the pattern for reading.
Value readLike(IArchive& arc, const Value& like) {
    if (std::holds_alternative<qint16>(like))
        return arc.arcInt();
    if (std::holds_alternative<qint32>(like))
        return arc.arcLong();
    return arc.arcString();
}

TEST_F(ArchiveTest, PrimitivesAreLittleEndianAndStringsOneBytePerCharacter) {
    // Strings are a 16-bit character count followed by one byte per character. Characters off the
    // page therefore read back as '?', while the undefined byte 0x81 survives as U+0081 in both
    // directions.
    const struct {
        const char* name;
        Value written;
        const char* bytes;
        Value readBack;
    } cases[] = {
        {"int zero", qint16(0), "0000", qint16(0)},
        {"int one", qint16(1), "0100", qint16(1)},
        {"int minus one", qint16(-1), "FFFF", qint16(-1)},
        {"int mixed bytes", qint16(0x1234), "3412", qint16(0x1234)},
        {"int min", qint16(-32768), "0080", qint16(-32768)},
        {"int max", qint16(32767), "FF7F", qint16(32767)},
        {"long one", qint32(1), "01000000", qint32(1)},
        {"long minus one", qint32(-1), "FFFFFFFF", qint32(-1)},
        {"long mixed bytes", qint32(0x12345678), "78563412", qint32(0x12345678)},
        {"long min", qint32(INT32_MIN), "00000080", qint32(INT32_MIN)},
        {"empty string", QString(), "0000", QString()},
        {"ascii string", QStringLiteral("abc"), "0300 616263", QStringLiteral("abc")},
        {"code page string", QStringLiteral(u"é€ñ"), "0300 E980F1", QStringLiteral(u"é€ñ")},
        {"undefined byte", QStringLiteral(u"\u0081"), "0100 81", QStringLiteral(u"\u0081")},
        {"outside the page", QStringLiteral(u"日本"), "0200 3F3F", QStringLiteral("??")},
        {"astral character", QStringLiteral(u"a😀b"), "0300 613F62", QStringLiteral("a?b")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray file = serialized("T", 1, [&](CArchive& arc) { write(arc, c.written); });
        // Only the bytes after the header are compared, so these cases test the field encoding
        // alone.
        EXPECT_EQ(file.mid(CArchive::kHeaderSize), hex(c.bytes));

        // A Value default-constructs to qint16 zero, so a read that never ran shows up as a
        // mismatch.
        Value read;
        CArchive arc;
        arc.Deserialize(path(), "T", 1, [&](CArchive& a) { read = readLike(a, c.written); });
        EXPECT_EQ(read, c.readBack);
    }
}

TEST_F(ArchiveTest, MixedFieldsRoundTripInOrder) {
    // Every byte from 0 to 255, turned into text, checks that the whole code page round-trips
    // through a string field between other fields.
    QByteArray everyByte;
    for (int b = 0; b < 256; ++b)
        everyByte.append(char(b));
    const std::vector<Value> fields = {qint16(-5), Windows1252::toUnicode(everyByte), qint32(70000),
                                       QString(), qint16(7)};
    serialized("MIX", 3, [&](CArchive& arc) {
        for (const Value& f : fields)
            write(arc, f);
    });
    std::vector<Value> read;
    CArchive arc;
    arc.Deserialize(path(), "MIX", 3, [&](CArchive& a) {
        for (const Value& f : fields)
            read.push_back(readLike(a, f));
    });
    EXPECT_EQ(read, fields);
    EXPECT_EQ(arc.Filename(), path());
}

enum class Field { Int, Long, String };

// ownerCalled says whether reading got past the header to the owner. An empty detail means any
// non-empty detail is accepted.
struct ReadCase {
    const char* name;
    QByteArray file;
    const char* identifier;
    qint16 version;
    std::vector<Field> fields;
    qint32 error;
    const char* description;
    bool ownerCalled;
    const char* detail;
};

// Builds the SEQ1.0 version 1 header with the given field bytes after it.
QByteArray seq(const char* fields = "") {
    return hex(kSeqHeader) + hex(fields);
}

TEST_F(ArchiveTest, ReadingChecksTheHeaderAndTheEndOfTheFile) {
    // Read from the cases: the owner runs only once the identifier and version pass. The stored
    // identifier is compared, case-sensitively, over the expected identifier's length, with any
    // later stored characters ignored. A newer or negative version gives kErrBadVersion.
    // End-of-file details give the offset where the failed read started: 16 for the first field
    // after the header, and 21 after a string whose count, 32767, took the bytes from 18 to 20.
    const ReadCase cases[] = {
        {"ends exactly after the last field",
         seq("0500 01020304 0200 4142"),
         "SEQ1.0",
         1,
         {Field::Int, Field::Long, Field::String},
         kOk,
         "",
         true,
         ""},
        {"cut inside the last integer",
         seq("05"),
         "SEQ1.0",
         1,
         {Field::Int},
         CArchive::kErrEndOfFile,
         "End of file.",
         true,
         "reading a 16-bit integer at byte 16"},
        {"cut inside the last long",
         seq("0500 010203"),
         "SEQ1.0",
         1,
         {Field::Int, Field::Long},
         CArchive::kErrEndOfFile,
         "End of file.",
         true,
         "reading a 32-bit integer at byte 18"},
        {"nothing after the header",
         seq(),
         "SEQ1.0",
         1,
         {Field::String},
         CArchive::kErrEndOfFile,
         "End of file.",
         true,
         "reading a string count at byte 16"},
        {"string runs past the end, next integer fails",
         seq("FF7F 414243"),
         "SEQ1.0",
         1,
         {Field::String, Field::Int},
         CArchive::kErrEndOfFile,
         "End of file.",
         true,
         "reading a 16-bit integer at byte 21"},
        {"negative string count",
         seq("FEFF 4142"),
         "SEQ1.0",
         1,
         {Field::String},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         true,
         "negative string count -2 at byte 16"},
        {"other identifier",
         seq(),
         "SEQLIB1.0",
         1,
         {},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         false,
         ""},
        {"identifier differs in case",
         seq(),
         "seq1.0",
         1,
         {},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         false,
         ""},
        {"longer identifier with the expected prefix",
         hex("0C00 534551312E30 58595A202020 0100"),
         "SEQ1.0",
         1,
         {},
         kOk,
         "",
         true,
         ""},
        {"identifier field shorter than twelve is padded",
         hex("0600 534551312E30 0100"),
         "SEQ1.0",
         1,
         {},
         kOk,
         "",
         true,
         ""},
        {"identifier field longer than twelve is cut",
         hex("0E00 5345514C4942312E30 4142434445 0100"),
         "SEQLIB1.0",
         1,
         {},
         kOk,
         "",
         true,
         ""},
        {"identifier field cut short of the expected one",
         hex("0500 534551312E 0100"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         false,
         ""},
        {"negative identifier count",
         hex("F4FF 534551312E30 202020202020 0100"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         false,
         ""},
        {"newer version",
         hex("0C00 534551312E30 202020202020 0200"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrBadVersion,
         "Incorrect file version.",
         false,
         "version 2 where 1 is expected"},
        {"negative version",
         hex("0C00 534551312E30 202020202020 FFFF"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrBadVersion,
         "Incorrect file version.",
         false,
         ""},
        {"empty file",
         QByteArray(),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrEndOfFile,
         "End of file.",
         false,
         "reading a string count at byte 0"},
        {"cut inside the identifier",
         hex("0C00 53455131"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrBadFile,
         "Invalid or corrupted file.",
         false,
         ""},
        {"cut after the identifier",
         hex("0C00 534551312E30 202020202020"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrEndOfFile,
         "End of file.",
         false,
         "reading a 16-bit integer at byte 14"},
        {"cut inside the version",
         hex("0C00 534551312E30 202020202020 01"),
         "SEQ1.0",
         1,
         {},
         CArchive::kErrEndOfFile,
         "End of file.",
         false,
         "reading a 16-bit integer at byte 14"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // writeFile throws when the fixture cannot be written, so a case never runs on stale
        // bytes.
        writeFile(path(), c.file);
        bool called = false;
        CArchive arc;
        const auto error = errorOf([&] {
            arc.Deserialize(path(), c.identifier, c.version, [&](CArchive& a) {
                called = true;
                for (Field f : c.fields) {
                    if (f == Field::Int)
                        a.arcInt();
                    else if (f == Field::Long)
                        a.arcLong();
                    else
                        a.arcString();
                }
            });
        });
        EXPECT_EQ(called, c.ownerCalled);
        // Filename is set even when opening or reading fails.
        EXPECT_EQ(arc.Filename(), path());
        if (c.error == kOk) {
            // The streamed message is evaluated only when the expectation fails, which is exactly
            // when error holds a value, so error-> is never applied to an empty optional.
            EXPECT_FALSE(error.has_value()) << error->detail().toStdString();
            continue;
        }
        // An assertion, so the dereferences below never reach an empty optional.
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.error);
        EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
        EXPECT_EQ(error->description(), QString::fromUtf8(c.description));
        EXPECT_FALSE(error->detail().isEmpty());
        // A case with an empty detail checks only that some detail exists, as above.
        if (*c.detail != '\0') {
            EXPECT_EQ(error->detail(), QString::fromUtf8(c.detail));
        }
    }
}

// A count past the end is not an error by itself: the string takes the three bytes that remain,
// and only the next read fails.
TEST_F(ArchiveTest, AStringLongerThanTheFileReadsWhatRemains) {
    writeFile(path(), seq("FF7F 414243"));
    QString text;
    std::optional<CError> next;
    CArchive arc;
    const auto error = errorOf([&] {
        arc.Deserialize(path(), "SEQ1.0", 1, [&](CArchive& a) {
            text = a.arcString();
            // The owner catches this error itself, so Deserialize goes on and returns normally, as
            // the check on error below shows.
            next = errorOf([&] { a.arcLong(); });
        });
    });
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(text, QStringLiteral("ABC"));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->number(), CArchive::kErrEndOfFile);
}

TEST_F(ArchiveTest, MissingFilesAndFoldersAreNotFound) {
    QDir(m_dir.path()).mkdir(QStringLiteral("sub"));
    // A missing file, a folder and an empty name all count as not found, and the owner never runs
    // for any of them.
    const QString names[] = {path(QStringLiteral("absent.s")), path(QStringLiteral("sub")),
                             QString()};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        bool called = false;
        const auto error = errorOf(
            [&] { CArchive().Deserialize(name, "SEQ1.0", 1, [&](CArchive&) { called = true; }); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), CArchive::kErrFileNotFound);
        EXPECT_EQ(error->description(), QStringLiteral("File not found."));
        EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
        EXPECT_FALSE(called);
    }
}

TEST_F(ArchiveTest, ErrorsLeaveWithTheFileClosed) {
    // Without descriptor counts the check below has no meaning, so the test is skipped.
    if (openFileCount() < 0)
        GTEST_SKIP() << "no descriptor listing on this system";
    writeFile(path(), seq("0100"));
    const int before = openFileCount();
    // The failures are a long read past the end, a version mismatch, and an owner that throws
    // while reading or while writing. After each one the descriptor count must be back where it
    // started.
    const std::function<void()> failures[] = {
        [&] { CArchive().Deserialize(path(), "SEQ1.0", 1, [](CArchive& a) { a.arcLong(); }); },
        [&] { CArchive().Deserialize(path(), "SEQ1.0", 2, {}); },
        [&] {
            CArchive().Deserialize(path(), "SEQ1.0", 1, [](CArchive&) {
                throw CError(1, QStringLiteral("owner"), QStringLiteral("test"));
            });
        },
        [&] {
            CArchive().Serialize(path(QStringLiteral("new.bin")), "X", 1, [](CArchive& a) {
                a.setArcInt(1);
                throw CError(2, QStringLiteral("owner"), QStringLiteral("test"));
            });
        },
    };
    for (const auto& failure : failures) {
        EXPECT_TRUE(errorOf(failure).has_value());
        EXPECT_EQ(openFileCount(), before);
    }
}

// The owner's CError passes through Deserialize with its own number and source, not recast as a
// CArchive error.
TEST_F(ArchiveTest, OwnerErrorsReachTheCallerUnchanged) {
    writeFile(path(), seq());
    const auto error = errorOf([&] {
        CArchive().Deserialize(path(), "SEQ1.0", 1, [](CArchive&) {
            throw CError(42, QStringLiteral("duplicate key"), QStringLiteral("CUserProf"), "x");
        });
    });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), 42);
    EXPECT_EQ(error->source(), QStringLiteral("CUserProf"));
}

TEST_F(ArchiveTest, OverlongStringsOverflowBeforeAnyOfThemIsWritten) {
    // The count limit is 32767 characters, counted as code points, so 16384 characters of two
    // UTF-16 units each still fit. An overflowing string writes nothing at all, not even its
    // count, and the archive stays usable for the next field.
    const struct {
        const char* name;
        QString text;
        bool overflows;
    } cases[] = {
        {"32767 characters", QString(32767, u'x'), false},
        {"32768 characters", QString(32768, u'x'), true},
        {"32768 code units but 16384 characters",
         QString(16384, u'x').replace(u'x', QStringLiteral(u"😀")), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CError> overflow;
        const QByteArray file = serialized("T", 1, [&](CArchive& arc) {
            overflow = errorOf([&] { arc.setArcString(c.text); });
            arc.setArcInt(7);
        });
        ASSERT_EQ(overflow.has_value(), c.overflows);
        if (c.overflows) {
            EXPECT_EQ(overflow->number(), CArchive::kErrOverflow);
            EXPECT_EQ(overflow->description(), QStringLiteral("Overflow"));
            EXPECT_EQ(overflow->source(), QStringLiteral("CArchive"));
            // The int written after the overflow follows the header directly, proving that no
            // count or byte of the string reached the file.
            EXPECT_EQ(file.mid(CArchive::kHeaderSize), hex("0700"));
        } else {
            const QByteArray body = file.mid(CArchive::kHeaderSize);
            // The body is the 2-byte count, one byte per character, and then the 2-byte int.
            EXPECT_EQ(body.size(), 2 + c.text.toUcs4().size() + 2);
            EXPECT_EQ(body.left(2), le16(int(c.text.toUcs4().size())));
        }
    }
}

TEST_F(ArchiveTest, PeekHeaderReadsAnyIdentifierWithoutItsPadding) {
    // PeekHeader returns whatever identifier is stored, cut to twelve characters, with trailing
    // padding dropped but leading blanks kept. A truncated header gives kErrEndOfFile and a
    // negative count gives kErrBadFile. A failed case leaves the header at its defaults, an empty
    // identifier and version 0.
    const struct {
        const char* bytes;
        const char* identifier;
        qint16 version;
        qint32 error;
    } cases[] = {
        {"0C00 534551312E30 202020202020 0100 FFFF", "SEQ1.0", 1, kOk},
        {"0C00 4142434445464748494A4B4C FEFF", "ABCDEFGHIJKL", -2, kOk},
        {"0E00 4142434445464748494A4B4C4D4E 0200", "ABCDEFGHIJKL", 2, kOk},
        {"0300 202041 0700", "  A", 7, kOk},
        {"0C00 534551312E30 2020", "", 0, CArchive::kErrEndOfFile},
        {"", "", 0, CArchive::kErrEndOfFile},
        {"FFFF 41", "", 0, CArchive::kErrBadFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        writeFile(path(), hex(c.bytes));
        CArchive::Header header;
        const auto error = errorOf([&] { header = CArchive::PeekHeader(path()); });
        EXPECT_EQ(error ? error->number() : kOk, c.error);
        EXPECT_EQ(header.identifier, QLatin1String(c.identifier));
        EXPECT_EQ(header.version, c.version);
    }
    const auto missing = errorOf([&] { CArchive::PeekHeader(path(QStringLiteral("none"))); });
    ASSERT_TRUE(missing.has_value());
    EXPECT_EQ(missing->number(), CArchive::kErrFileNotFound);
}

TEST_F(ArchiveTest, FieldsOutsideAnOperationFail) {
    // No Serialize or Deserialize is running on this archive, so every field call is refused:
    // reads fail with kErrRead and writes with kErrWrite.
    CArchive arc;
    const struct {
        const char* name;
        std::function<void()> call;
        qint32 error;
    } cases[] = {
        {"arcInt", [&] { arc.arcInt(); }, CArchive::kErrRead},
        {"arcLong", [&] { arc.arcLong(); }, CArchive::kErrRead},
        {"arcString", [&] { arc.arcString(); }, CArchive::kErrRead},
        {"setArcInt", [&] { arc.setArcInt(1); }, CArchive::kErrWrite},
        {"setArcLong", [&] { arc.setArcLong(1); }, CArchive::kErrWrite},
        {"setArcString", [&] { arc.setArcString(QStringLiteral("a")); }, CArchive::kErrWrite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = errorOf(c.call);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.error);
    }
}

} // namespace
