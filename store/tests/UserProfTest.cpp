/*
 * Tests CUserProf: the exact bytes of a new profile and of a single option record, read and save
 * round trips, replacement of records held before a read, partial reads of cut or corrupt files,
 * write failures, and window records keyed by name. Sections keeps a hand-written profile as
 * separate parts, so a case can swap one part and bytes() joins them in file order. summary()
 * flattens a profile into one line, so every expectation is a string comparison and a failure
 * shows every field. readInto sets the language to 0 before each read, so "lang=0" in an expected
 * summary means the read stopped before the preferences.
 */
#include "store/CArchive.h"
#include "store/CUserProf.h"
#include "store/CollectionErrors.h"

#include "ArchiveFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using namespace ArchiveFiles;

namespace {

const char* const kHeader = "0C00 41555255534552 50524F46 20 0100";

// A hand-written profile: every field away from its default, two option records (the second
// of an unknown kind, which reads as a text), two formulas, two window records.
const char* const kPrefs = "E803 0000 0300 0000";
// Option record with key "12" and two items, a long 3 and the text "abc"; the single-record test
// pins that these bytes are what CExeOpts writes for that record.
const char* const kRecord12 = "0200 3132 0200 0100 03000000 0000 0300 616263";
// Option record with key "3" and one item of kind 7, an unknown kind that reads as the text shown
// in kSampleExe.
const char* const kRecord3 = "0100 33 0100 0700 0800 4D61F1616E612080";
// A 32-bit count of two, then two formulas of six 16-bit words each, matching kSampleFormulas.
const char* const kFormulas =
    "02000000 0500 0300 FFFF 0800 FFFF 0100 0100 0400 FFFF 0A00 0000 0200";
// Channel, program, volume and MIDIThu, as shown by the midi part of sampleSummary.
const char* const kMidi = "0900 2A00 6400 FFFF";
const char* const kWMain = "0500 574D61696E 6400 C800 FFFF 2C01 9001 0200";
const char* const kWScore = "0600 5753636F7265 0000 0000 0000 E803 D007 0000";

// The member initialisers build the sample profile; the cut test adds the section sizes in the
// same order that bytes() joins them.
struct Sections {
    QByteArray header = hex(kHeader);
    QByteArray prefs = hex(kPrefs);
    QByteArray exe = hex("02000000") + hex(kRecord12) + hex(kRecord3);
    QByteArray formulas = hex(kFormulas);
    QByteArray midi = hex(kMidi);
    QByteArray windows = hex("0200") + hex(kWMain) + hex(kWScore);

    QByteArray bytes() const { return header + prefs + exe + formulas + midi + windows; }
};

QString b(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString joined(const QStringList& parts)
{
    return u'[' + parts.join(u',') + u']';
}

// Every stored field in one line, so a failed case shows what was read.
QStringList formulaRows(const CFormulas& set)
{
    QStringList rows;
    for (int i = 1; i <= set.Count(); ++i) {
        const auto f = set.Item(i);
        rows << QStringLiteral("%1/%2/%3/%4/%5/%6")
                    .arg(f->TestType())
                    .arg(f->Errors())
                    .arg(f->Repeat())
                    .arg(f->MinNotes())
                    .arg(b(f->UseDeduction()))
                    .arg(f->Deduction());
    }
    return rows;
}

std::string summary(const CUserProf& p)
{
    QStringList exe;
    for (int i = 1; i <= p.AllExeOpts().Count(); ++i) {
        const auto record = p.AllExeOpts().ItemAt(i);
        QStringList items;
        for (qint16 j = 1; j <= record->Count(); ++j) {
            const CExeOpt& item = record->Item(j);
            // A long item prints as its number; any other kind prints as kind:'text', so the
            // unknown kind 7 shows up as 7:'…'.
            items << (item.Kind() == CExeOpt::kKindLong
                          ? QString::number(item.lVal())
                          : QStringLiteral("%1:'%2'").arg(item.Kind()).arg(item.sVal()));
        }
        exe << record->Key() + u'=' + joined(items);
    }
    // The untouched default set is pinned byte by byte elsewhere; here it is one word.
    const QStringList formulas = formulaRows(p.Scores().Formulas());
    // The formula list prints as "defaults" when it equals a new CFormulas, which keeps expected
    // lines short.
    const bool untouched = formulas == formulaRows(CFormulas());
    QStringList windows;
    for (int i = 1; i <= p.WinOptsCount(); ++i) {
        const CWOpts& w = p.WinOptsAt(i);
        // SizeY is printed before SizeX, the reverse of the argument order of window().
        windows << QStringLiteral("%1/%2/%3/%4/%5/%6/%7")
                       .arg(w.Name())
                       .arg(w.LeftPos())
                       .arg(w.TopPos())
                       .arg(b(w.Visible()))
                       .arg(w.SizeY())
                       .arg(w.SizeX())
                       .arg(w.WState());
    }
    const CMIDIOpts& m = p.MIDI();
    return QStringLiteral("lang=%1 edit=%2 err=%3 ans=%4 exe=%5 formulas=%6 midi=%7/%8/%9/%10 "
                          "windows=%11")
        .arg(p.Lang())
        .arg(b(p.EditOpts()))
        .arg(p.ErrSound())
        .arg(b(p.MIDIAnswer()))
        .arg(joined(exe), untouched ? QStringLiteral("defaults") : joined(formulas))
        .arg(m.Channel())
        .arg(m.Program())
        .arg(m.Volume())
        .arg(b(m.MIDIThu()))
        .arg(joined(windows))
        .toStdString();
}

// The summary pieces of the sample file, reused by every case that expects a field read in full.
const char* const kSampleExe = "[12=[3,0:'abc'],3=[7:'Mañana €']]";
const char* const kSampleFormulas = "[5/3/-1/8/true/1,1/4/-1/10/false/2]";
const char* const kSampleWindows = "[WMain/100/200/true/300/400/2,WScore/0/0/false/1000/2000/0]";

std::string sampleSummary()
{
    return QStringLiteral("lang=1000 edit=false err=3 ans=false exe=%1 formulas=%2 "
                          "midi=9/42/100/true windows=%3")
        .arg(QString::fromUtf8(kSampleExe), QLatin1String(kSampleFormulas),
             QLatin1String(kSampleWindows))
        .toStdString();
}

// Arguments are narrowed to qint16 as they are stored, so only values in the signed 16-bit range
// can be used.
CWOpts window(const char* name, int left, int top, bool visible, int sizeX, int sizeY, int state)
{
    CWOpts w{QLatin1String(name)};
    w.setLeftPos(qint16(left));
    w.setTopPos(qint16(top));
    w.setVisible(visible);
    w.setSizeX(qint16(sizeX));
    w.setSizeY(qint16(sizeY));
    w.setWState(qint16(state));
    return w;
}

class UserProfTest : public ::testing::Test {
protected:
    QString path(const char* name = "aurilo.u") const { return m_dir.filePath(name); }

    // Reads bytes into a profile whose language start-up set to 0 beforehand.
    std::optional<CError> readInto(CUserProf& profile, const QByteArray& bytes)
    {
        writeFile(path(), bytes);
        profile.setLang(0);
        return errorOf([&] { profile.Read(path()); });
    }

    QTemporaryDir m_dir;
};

// A new profile saves the default preferences, an empty option set, the full formula set, the
// default MIDI settings and the three windows in the order they were added.
TEST_F(UserProfTest, ANewProfileSavedAtOnceHoldsTheDefaultsTheFormulaSetAndTheWindowRecords)
{
    CUserProf profile;
    profile.setLang(0);
    profile.AddWinOpts(window("WMain", 120, 240, true, 9600, 7200, 0));
    profile.AddWinOpts(window("WKeyb", 0, 0, true, 0, 0, 0));
    profile.AddWinOpts(window("WScore", 300, 600, false, 4800, 3600, 1));
    profile.Save(path());

    // Type, errors, repeat, minimum per minute, deduction; 14, 19 and 24 repeat the row before.
    const int rows[28][5] = {
        {1, 4, -1, 10, 2}, {2, 4, -1, 20, 2},  {3, 4, 8, 15, 2},  {4, 4, 8, 15, 2},
        {5, 4, -1, 7, 2},  {6, 4, -1, 10, 2},  {7, 4, -1, 4, 2},  {8, 4, -1, 16, 2},
        {9, 4, 8, 10, 2},  {10, 6, 16, 0, -1}, {11, 4, -1, 9, 2}, {12, 4, -1, 6, 2},
        {13, 4, -1, 4, 2}, {14, 4, -1, 4, 2},  {15, 4, -1, 6, 2}, {16, 4, -1, 9, 2},
        {17, 4, -1, 9, 2}, {18, 4, -1, 9, 2},  {19, 4, -1, 9, 2}, {20, 4, -1, 9, 2},
        {21, 4, 8, 9, 2},  {22, 4, 8, 9, 2},   {23, 4, 8, 9, 2},  {24, 4, 8, 9, 2},
        {25, 4, 8, 9, 2},  {26, 4, -1, 9, 2},  {27, 4, -1, 9, 2}, {28, 6, 16, 9, 2},
    };
    // A 32-bit count ahead of one row per table entry; each row is six words, and the fifth word,
    // UseDeduction, is zero in every default row.
    QByteArray formulas = hex("1C000000");
    for (const auto& r : rows)
        formulas += le16(r[0]) + le16(r[1]) + le16(r[2]) + le16(r[3]) + le16(0) + le16(r[4]);

    // Header, preferences, a zero 32-bit option count, formulas, MIDI settings, then a 16-bit
    // window count followed by each window record.
    const QByteArray expected = hex(kHeader) + hex("0000 FFFF 0000 FFFF 00000000") + formulas +
                                hex("0000 0000 7F00 0000") + hex("0300") +
                                hex("0500 574D61696E 7800 F000 FFFF 201C 8025 0000") +
                                hex("0500 574B657962 0000 0000 FFFF 0000 0000 0000") +
                                hex("0600 5753636F7265 2C01 5802 0000 100E C012 0100");
    EXPECT_EQ(readFile(path()), expected);
}

TEST_F(UserProfTest, AnOptionRecordIsItsKeyCountAndEachItemByKind)
{
    CExeOpts record;
    record.setKey(QStringLiteral("12"));
    record.AddLong(3);
    record.AddString(QStringLiteral("abc"));
    // Serialize writes its header and then calls the lambda; mid(kHeaderSize) strips the header,
    // so only the record's own bytes are compared.
    CArchive().Serialize(path(), "T", 1, [&](CArchive& a) { record.Serialize(a); });
    EXPECT_EQ(readFile(path()).mid(CArchive::kHeaderSize), hex(kRecord12));
}

TEST_F(UserProfTest, AFileReadsIntoEveryFieldAndSavesBackToTheSameBytes)
{
    CUserProf profile;
    ASSERT_FALSE(readInto(profile, Sections().bytes()).has_value());
    EXPECT_EQ(summary(profile), sampleSummary());
    // A type missing from the file is answered with its defaults, not stored.
    EXPECT_EQ(profile.Scores().Formula(2)->MinNotes(), 20);
    EXPECT_EQ(profile.Scores().Formulas().Count(), 2);

    profile.Save(path("again.u"));
    EXPECT_EQ(readFile(path("again.u")), Sections().bytes());
}

// Sets every field away from its default, including a long outside the 16-bit range, an empty text
// and an option record with no items, then checks that all of it comes back from the file.
TEST_F(UserProfTest, EveryFieldSetInMemoryComesBackFromTheFile)
{
    CUserProf profile;
    profile.setLang(1000);
    profile.setEditOpts(false);
    profile.setErrSound(-4);
    profile.setMIDIAnswer(false);
    auto record = std::make_shared<CExeOpts>();
    record->setKey(QStringLiteral("28"));
    record->AddLong(-70000);
    record->AddString(QString());
    record->AddString(QStringLiteral(u"Armonía ‰"));
    profile.AllExeOpts().Add(record->Key(), record);
    auto empty = std::make_shared<CExeOpts>();
    empty->setKey(QStringLiteral("7"));
    profile.AllExeOpts().Add(empty->Key(), empty);
    profile.Scores().AddFormula(3, 0, 12, 5, true, 0);
    profile.MIDI().setChannel(15);
    profile.MIDI().setProgram(-1);
    profile.MIDI().setVolume(64);
    profile.MIDI().setMIDIThu(true);
    profile.AddWinOpts(window("WScore", -15, 32767, true, 1, 2, 2));
    profile.Save(path());

    CUserProf back;
    ASSERT_FALSE(readInto(back, readFile(path())).has_value());
    EXPECT_EQ(summary(back), summary(profile));
    EXPECT_EQ(back.Scores().Formulas().Item(28)->TestType(), 3);
    // The whole record is compared with operator==, so keys, kinds and values must all match, not
    // only what summary prints.
    EXPECT_EQ(*back.AllExeOpts().Item(QStringLiteral("28")), *record);
}

// The option record and window held before the read are dropped, not merged, so the result matches
// the sample exactly.
TEST_F(UserProfTest, ReadingReplacesTheRecordsHeldBefore)
{
    CUserProf profile;
    auto old = std::make_shared<CExeOpts>();
    old->setKey(QStringLiteral("5"));
    profile.AllExeOpts().Add(old->Key(), old);
    profile.AddWinOpts(window("WKeyb", 1, 1, true, 1, 1, 0));
    ASSERT_FALSE(readInto(profile, Sections().bytes()).has_value());
    EXPECT_EQ(summary(profile), sampleSummary());
}

// Each cut ends the read with kErrEndOfFile. Fields read before the cut keep their file values,
// and every later field keeps its default (err=0, ans=true, MIDI 0/0/127/false, no windows). For
// example, prefsEnd - 4 leaves only the first two preference words, so lang=1000 and edit=false
// are read and the rest stay defaults.
TEST_F(UserProfTest, AProfileCutShortKeepsWhatWasReadAndTheDefaultsAfterIt)
{
    const Sections s;
    const qsizetype prefsEnd = s.header.size() + s.prefs.size();
    const qsizetype exeEnd = prefsEnd + s.exe.size();
    const qsizetype formulasEnd = exeEnd + s.formulas.size();
    const qsizetype midiEnd = formulasEnd + s.midi.size();
    const struct {
        const char* name;
        qsizetype length;
        const char* expected;
    } cases[] = {
        {"after EditOpts", prefsEnd - 4,
         "lang=1000 edit=false err=0 ans=true exe=[] formulas=defaults midi=0/0/127/false "
         "windows=[]"},
        {"inside the second option record", exeEnd - 11,
         "lang=1000 edit=false err=3 ans=false exe=[12=[3,0:'abc']] formulas=defaults "
         "midi=0/0/127/false windows=[]"},
        // A text cut short is no error by itself: the next number read is.
        {"inside the last text of the options", exeEnd - 3,
         "lang=1000 edit=false err=3 ans=false exe=[12=[3,0:'abc'],3=[7:'Mañan']] "
         "formulas=defaults midi=0/0/127/false windows=[]"},
        {"inside the second formula", formulasEnd - 4,
         "lang=1000 edit=false err=3 ans=false exe={exe} formulas=[5/3/-1/8/true/1] "
         "midi=0/0/127/false windows=[]"},
        {"inside the MIDI settings", formulasEnd + 4,
         "lang=1000 edit=false err=3 ans=false exe={exe} formulas={formulas} midi=9/42/127/false "
         "windows=[]"},
        {"inside the second window record", s.bytes().size() - 2,
         "lang=1000 edit=false err=3 ans=false exe={exe} formulas={formulas} midi=9/42/100/true "
         "windows=[WMain/100/200/true/300/400/2]"},
        {"before the window count", midiEnd,
         "lang=1000 edit=false err=3 ans=false exe={exe} formulas={formulas} midi=9/42/100/true "
         "windows=[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CUserProf profile;
        const auto error = readInto(profile, s.bytes().left(c.length));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), CArchive::kErrEndOfFile);
        // {exe} and {formulas} stand for the sample's fully read parts, keeping the expected lines
        // readable.
        const QString expected =
            QString::fromUtf8(c.expected)
                .replace(QStringLiteral("{exe}"), QString::fromUtf8(kSampleExe))
                .replace(QStringLiteral("{formulas}"), QLatin1String(kSampleFormulas));
        EXPECT_EQ(summary(profile), expected.toStdString());
    }
}

// Every prefix length must fail with a CArchive error; once the identifier and the two bytes after
// it are present, the error is always kErrEndOfFile, while shorter cuts are checked only for their
// source.
TEST_F(UserProfTest, EveryCutOfTheFileFailsWithAnArchiveErrorAndNoCrash)
{
    const QByteArray whole = Sections().bytes();
    for (qsizetype length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        CUserProf profile;
        const auto error = readInto(profile, whole.left(length));
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
        if (length >= CArchive::kIdentifierLength + 2) {
            EXPECT_EQ(error->number(), CArchive::kErrEndOfFile);
        }
    }
}

// A header failure leaves every default, and lang=0 from readInto. A later failure keeps the
// records read before it: a repeated option key or window name throws kDuplicateKey from the
// collection and keeps only the first record of that key, and a window count beyond the records
// still leaves the full sample.
TEST_F(UserProfTest, CorruptedProfilesStopWithTheirErrorAndKeepWhatWasRead)
{
    const std::string defaults =
        "lang=0 edit=true err=0 ans=true exe=[] formulas=defaults midi=0/0/127/false windows=[]";
    const struct {
        const char* name;
        std::function<void(Sections&)> corrupt;
        qint32 error;
        std::string expected;
    } cases[] = {
        {"another identifier",
         [](Sections& s) { s.header = hex("0C00 41555255534552 50524F58 20 0100"); },
         CArchive::kErrBadFile, defaults},
        {"version 2", [](Sections& s) { s.header = hex("0C00 41555255534552 50524F46 20 0200"); },
         CArchive::kErrBadVersion, defaults},
        {"a negative key length",
         [](Sections& s) { s.exe = hex("02000000") + hex(kRecord12) + hex("FFFF 33"); },
         CArchive::kErrBadFile,
         "lang=1000 edit=false err=3 ans=false exe=[12=[3,0:'abc']] formulas=defaults "
         "midi=0/0/127/false windows=[]"},
        {"a repeated option key",
         [](Sections& s) { s.exe = hex("02000000") + hex(kRecord12) + hex(kRecord12); },
         CollectionErrors::kDuplicateKey,
         "lang=1000 edit=false err=3 ans=false exe=[12=[3,0:'abc']] formulas=defaults "
         "midi=0/0/127/false windows=[]"},
        {"a repeated window name",
         [](Sections& s) { s.windows = hex("0300") + hex(kWMain) + hex(kWScore) + hex(kWMain); },
         CollectionErrors::kDuplicateKey,
         QStringLiteral("lang=1000 edit=false err=3 ans=false exe=%1 formulas=%2 "
                        "midi=9/42/100/true windows=%3")
             .arg(QString::fromUtf8(kSampleExe), QLatin1String(kSampleFormulas),
                  QLatin1String(kSampleWindows))
             .toStdString()},
        {"a window count beyond the records",
         [](Sections& s) { s.windows = hex("FF7F") + hex(kWMain) + hex(kWScore); },
         CArchive::kErrEndOfFile, sampleSummary()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sections s;
        c.corrupt(s);
        CUserProf profile;
        const auto error = readInto(profile, s.bytes());
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), c.error);
        EXPECT_EQ(summary(profile), c.expected);
    }
}

// The option count, the formula count and one record's item count are each raised to a huge value;
// every read must end with a CArchive error.
TEST_F(UserProfTest, HugeCountsEndAtTheEndOfTheFile)
{
    const std::function<void(Sections&)> corruptions[] = {
        [](Sections& s) { s.exe.replace(0, 4, hex("FFFFFF7F")); },
        [](Sections& s) { s.formulas.replace(0, 4, hex("FFFFFF7F")); },
        [](Sections& s) { s.exe = hex("01000000 0200 3132 FF7F 0100 03000000"); },
    };
    for (const auto& corrupt : corruptions) {
        Sections s;
        corrupt(s);
        CUserProf profile;
        const auto error = readInto(profile, s.bytes());
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->source(), QStringLiteral("CArchive"));
    }
}

// Saving a text one character past kMaxStringLength throws kErrOverflow. The old file's bytes stay
// unchanged, the folder holds no other file (hidden files included), and the old profile still
// reads in full.
TEST_F(UserProfTest, AFailedSaveLeavesTheOldProfileReadableAndUnchanged)
{
    const QByteArray old = Sections().bytes();
    writeFile(path(), old);
    CUserProf profile;
    auto record = std::make_shared<CExeOpts>();
    record->setKey(QStringLiteral("9"));
    record->AddLong(1);
    record->AddString(QString(CArchive::kMaxStringLength + 1, u'x'));
    profile.AllExeOpts().Add(record->Key(), record);

    const auto error = errorOf([&] { profile.Save(path()); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), CArchive::kErrOverflow);
    EXPECT_EQ(readFile(path()), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("aurilo.u")});
    CUserProf reread;
    ASSERT_FALSE(readInto(reread, readFile(path())).has_value());
    EXPECT_EQ(summary(reread), sampleSummary());
}

// Fails its n-th write as a full disk would; reads are never asked for.
class FullDiskArchive : public IArchive {
public:
    explicit FullDiskArchive(int failAt) : m_failAt(failAt) {}
    // Public, so a test can read how many writes a full Serialize made.
    int writes = 0;

    qint16 arcInt() override { return 0; }
    void setArcInt(qint16) override { write(); }
    qint32 arcLong() override { return 0; }
    void setArcLong(qint32) override { write(); }
    QString arcString() override { return {}; }
    void setArcString(const QString&) override { write(); }

private:
    void write()
    {
        // writes is incremented before the comparison, so failAt 1 fails the very first write and
        // failAt 0 matches no write in these tests.
        if (++writes == m_failAt)
            throw CError(CArchive::kErrWrite, QStringLiteral("Disk full."),
                         QStringLiteral("CArchive"));
    }
    int m_failAt;
};

// A dry run with failAt 0 counts the writes; there must be more than 28 * 6, the six words of each
// default formula. Each later run fails one write in turn, and the error must reach the caller
// unchanged, with no further write after it.
TEST_F(UserProfTest, EveryWriteFailureReachesTheCallerWithItsOwnError)
{
    CUserProf profile;
    auto record = std::make_shared<CExeOpts>();
    record->setKey(QStringLiteral("1"));
    record->AddLong(1);
    profile.AllExeOpts().Add(record->Key(), record);
    profile.AddWinOpts(window("WMain", 1, 2, true, 3, 4, 0));
    FullDiskArchive counting(0);
    profile.Serialize(counting);
    ASSERT_GT(counting.writes, 28 * 6);

    for (int failAt = 1; failAt <= counting.writes; ++failAt) {
        SCOPED_TRACE(failAt);
        FullDiskArchive full(failAt);
        const auto error = errorOf([&] { profile.Serialize(full); });
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), CArchive::kErrWrite);
        EXPECT_EQ(error->description(), QStringLiteral("Disk full."));
        EXPECT_EQ(full.writes, failAt) << "nothing is written after the failure";
    }
}

TEST_F(UserProfTest, WindowRecordsAreKeyedByName)
{
    CUserProf profile;
    profile.AddWinOpts(window("WMain", 1, 2, true, 3, 4, 0));
    profile.AddWinOpts(window("WKeyb", 5, 6, true, 0, 0, 0));
    // A second record named WMain replaces the first rather than adding one; afterwards WKeyb is
    // first in order.
    profile.AddWinOpts(window("WMain", 7, 8, false, 9, 10, 2));
    ASSERT_EQ(profile.WinOptsCount(), 2);
    EXPECT_EQ(profile.WinOptsAt(1).Name(), QStringLiteral("WKeyb"));
    EXPECT_EQ(profile.WinOpts(QStringLiteral("WMain")), window("WMain", 7, 8, false, 9, 10, 2));
    // FindWinOpts answers a missing name with nullptr, while WinOpts throws kInvalidKey for the
    // same name.
    EXPECT_EQ(profile.FindWinOpts(QStringLiteral("WScore")), nullptr);
    const auto error = errorOf([&] { profile.WinOpts(QStringLiteral("WScore")); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->number(), CollectionErrors::kInvalidKey);
}

} // namespace
