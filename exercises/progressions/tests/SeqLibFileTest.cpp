/*
 * Checks the library and analysis file formats. It compares saved bytes with hand-written hex,
 * reads files back, rewrites them, and reads files that are edited, cut short or of the wrong
 * kind. tinyLibrary() and numberedLibrary() build libraries of known shape, expectSamePacks
 * compares them pack by pack, and errorOf turns a thrown CError into a value so each failure's
 * number and source can be checked. Each SeqLibFileTest case writes its files into its own
 * QTemporaryDir, which the fixture holds. The last two tests need no files: they check one-based
 * indexing and that packs are shared rather than copied.
 */
#include "base/CError.h"
#include "exercises/progressions/AnalysisCodes.h"
#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "store/CArchive.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The expected header of each file kind; the tests build whole files from a header followed by
// body bytes.
const QByteArray kLibHeader = QByteArray::fromHex("0c00 5345514c4942312e30202020 0100");
const QByteArray kAnaHeader = QByteArray::fromHex("0c00 414e41322e30202020202020 0200");

// Title block of tinyLibrary(): texts, the five flags, then one pack.
const QByteArray kTinyTitle = QByteArray::fromHex("0400 54696e79"
                                                  "0100 41"
                                                  "0100 43"
                                                  "0200 446f"
                                                  "0000 0000 0000 0000"
                                                  "ffffffff 00000000 00000000 00000000 ffffffff"
                                                  "01000000");
// One step of 1000 ms sounding C5 at velocity 80, then minor mode, V7 (1) and the German sixth.
const QByteArray kTinyPack = QByteArray::fromHex("01000000"
                                                 "01000000 e803"
                                                 "0100 ffff 0000 0000 0500 0000 5000"
                                                 "0100 02000000 0c00 0200 2900 0100");

// Returns the CError that call throws, or nullopt when it returns normally; any other exception
// passes through to the test.
std::optional<CError> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CError& error) {
        return error;
    }
    return std::nullopt;
}

// One chord analysis with the given code and inversion, shared so a CAnalysis can hold it.
std::shared_ptr<CStepAnalysis> step(qint32 code, qint32 inversion)
{
    auto sa = std::make_shared<CStepAnalysis>();
    sa->setAnalysis(code);
    sa->setInversion(inversion);
    return sa;
}

// A single pack whose bytes must equal kTinyPack: one step, mode 1 and two chord analyses.
std::shared_ptr<CSeqPack> tinyPack()
{
    auto pack = std::make_shared<CSeqPack>();
    pack->Sequence()->AddStep(1000).AddNoteOn(0, 0, 5, 80, 0);
    pack->Analysis()->setMode(1);
    pack->Analysis()->AddStepAnalysis(step(12, 2));
    pack->Analysis()->AddStepAnalysis(step(AnalysisCodes::kGermanSixth, 1));
    return pack;
}

CSeqLib tinyLibrary()
{
    CSeqLib lib;
    lib.setName(QStringLiteral("Tiny"));
    lib.setAuthor(QStringLiteral("A"));
    lib.setKey_en(QStringLiteral("C"));
    lib.setKey_es(QStringLiteral("Do"));
    lib.setUse7ths(true);
    lib.setUseInversions(true);
    lib.AddSeqPack(tinyPack());
    return lib;
}

// A library of n packs whose pack k holds k chords of code k and k steps of k ms.
CSeqLib numberedLibrary(int n)
{
    // For n = 3 the packs hold 1, 2 and 3 chords, so each pack's chord count tells which pack it
    // is.
    CSeqLib lib;
    lib.setName(QStringLiteral("Numbered"));
    for (int k = 1; k <= n; ++k) {
        auto pack = std::make_shared<CSeqPack>();
        for (int i = 0; i < k; ++i) {
            pack->Sequence()->AddStep(k).AddNoteOn(i % 7, 0, 4, 60, 0);
            // Inversions cycle 1, 2, 3, 4 within a pack, so in pack 2 the second chord has
            // inversion 2.
            pack->Analysis()->AddStepAnalysis(step(k, 1 + i % 4));
        }
        lib.AddSeqPack(pack);
    }
    return lib;
}

// Compares packs in order: each sequence as a whole, then the mode, the chord count and every
// chord analysis; a size mismatch stops the check early.
void expectSamePacks(const CSeqLib& a, const CSeqLib& b)
{
    ASSERT_EQ(a.SeqPacks().size(), b.SeqPacks().size());
    for (size_t i = 0; i < a.SeqPacks().size(); ++i) {
        const CSeqPack& pa = *a.SeqPacks()[i];
        const CSeqPack& pb = *b.SeqPacks()[i];
        EXPECT_EQ(*pa.Sequence(), *pb.Sequence()) << "pack " << i + 1;
        EXPECT_EQ(pa.Analysis()->Mode(), pb.Analysis()->Mode());
        ASSERT_EQ(pa.Analysis()->Chords(), pb.Analysis()->Chords());
        // Chord indices are one-based, from 1 to Chords().
        for (qint32 c = 1; c <= pa.Analysis()->Chords(); ++c)
            EXPECT_EQ(*pa.Analysis()->StepAnalysis(c), *pb.Analysis()->StepAnalysis(c));
    }
}

class SeqLibFileTest : public ::testing::Test {
protected:
    // Every file a test writes lives in m_dir, so it is removed when the test ends.
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    QByteArray read(const QString& file) const
    {
        QFile f(file);
        // The failure is only recorded; an empty QByteArray is returned so the comparison that
        // follows fails in turn.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // A fresh temporary folder for each test case.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(SeqLibFileTest, LibraryGoldenBytes)
{
    tinyLibrary().SaveFile(path("tiny.slb"));
    // Both sides are compared as spaced hex so a mismatch shows which byte differs.
    EXPECT_EQ(read(path("tiny.slb")).toHex(' '), (kLibHeader + kTinyTitle + kTinyPack).toHex(' '));
}

TEST_F(SeqLibFileTest, AnalysisFileGoldenBytes)
{
    struct Case {
        qint16 mode;
        QList<std::pair<qint32, qint32>> chords;
        QByteArray body;
    };
    // Each case gives the mode, the chords, and the body bytes expected after kAnaHeader; the
    // third case shows that a negative mode is stored as a signed value.
    const Case cases[] = {
        {0, {}, QByteArray::fromHex("0000 00000000")},
        {1, {{5, 1}, {40, 4}}, QByteArray::fromHex("0100 02000000 0500 0100 2800 0400")},
        {-2, {{AnalysisCodes::kGermanSixth, 3}}, QByteArray::fromHex("feff 01000000 2900 0300")},
    };
    for (const Case& c : cases) {
        CAnalysis analysis;
        analysis.setMode(c.mode);
        for (const auto& [code, inversion] : c.chords)
            analysis.AddStepAnalysis(step(code, inversion));
        // Every case overwrites the same file before it is saved, compared and read back.
        analysis.SaveFile(path("a.ana"));
        EXPECT_EQ(read(path("a.ana")).toHex(' '), (kAnaHeader + c.body).toHex(' '));

        CAnalysis back;
        back.OpenFile(path("a.ana"));
        EXPECT_EQ(back.Mode(), c.mode);
        ASSERT_EQ(back.Chords(), c.chords.size());
        for (qint32 i = 1; i <= back.Chords(); ++i) {
            EXPECT_EQ(back.StepAnalysis(i)->Analysis(), c.chords[i - 1].first);
            EXPECT_EQ(back.StepAnalysis(i)->Inversion(), c.chords[i - 1].second);
        }
    }
}

TEST_F(SeqLibFileTest, LibraryRoundTripKeepsEveryTextFlagAndPack)
{
    CSeqLib lib = numberedLibrary(3);
    lib.setAuthor(QStringLiteral("Niño Ñandú"));
    lib.setKey_en(QStringLiteral("Major and minor"));
    lib.setKey_es(QStringLiteral("Mayor y menor"));
    lib.setChords_en(QStringLiteral("I, IV, V"));
    lib.setChords_es(QStringLiteral("Tríadas"));
    lib.setInversions_en(QStringLiteral("Root"));
    lib.setInversions_es(QStringLiteral("Fundamental"));
    lib.setUseSecDom(true);
    lib.setUse6ths(true);
    lib.SaveFile(path("lib.slb"));

    CSeqLib back;
    // Set to true on purpose: OpenFile must replace it with the stored false rather than keep the
    // earlier value.
    back.setUse7ths(true);
    back.OpenFile(path("lib.slb"));
    EXPECT_EQ(back.Name(), lib.Name());
    EXPECT_EQ(back.Author(), lib.Author());
    EXPECT_EQ(back.Key_en(), lib.Key_en());
    EXPECT_EQ(back.Key_es(), lib.Key_es());
    EXPECT_EQ(back.Chords_en(), lib.Chords_en());
    EXPECT_EQ(back.Chords_es(), lib.Chords_es());
    EXPECT_EQ(back.Inversions_en(), lib.Inversions_en());
    EXPECT_EQ(back.Inversions_es(), lib.Inversions_es());
    EXPECT_FALSE(back.Use7ths());
    EXPECT_TRUE(back.UseSecDom());
    EXPECT_FALSE(back.UseSecDim());
    EXPECT_TRUE(back.Use6ths());
    EXPECT_FALSE(back.UseInversions());
    EXPECT_EQ(back.Count(), 3);
    expectSamePacks(back, lib);

    // Saving what was read gives the same bytes as the first save, so reading loses nothing.
    back.SaveFile(path("again.slb"));
    EXPECT_EQ(read(path("again.slb")), read(path("lib.slb")));
}

TEST_F(SeqLibFileTest, ReadHeaderAnswersTheStoredCountWithoutPacks)
{
    numberedLibrary(12).SaveFile(path("twelve.slb"));

    CSeqLib lib;
    lib.AddSeqPack(tinyPack());
    // lib already holds a pack; ReadHeader drops it and reads only the title block, yet Count
    // reports the 12 stored in the file.
    lib.ReadHeader(path("twelve.slb"));
    EXPECT_EQ(lib.Name(), QStringLiteral("Numbered"));
    EXPECT_EQ(lib.Count(), 12);
    EXPECT_TRUE(lib.SeqPacks().empty());

    QList<qint32> progress;
    // The callback gets the one-based index of each pack as it is read.
    lib.setProgress([&progress](qint32 lSeq) { progress << lSeq; });
    lib.OpenFile(path("twelve.slb"));
    EXPECT_EQ(progress, (QList<qint32>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(lib.Count(), 12);
    ASSERT_EQ(lib.SeqPacks().size(), 12u);
    EXPECT_EQ(lib.SeqPack(12)->Analysis()->Chords(), 12);

    // The header's count answers only until packs change.
    lib.ReadHeader(path("twelve.slb"));
    // Any change to the packs ends the stored count: Count now counts the one pack held, and the
    // test expects a null pack to come back as an empty pack with no steps.
    lib.AddSeqPack(nullptr);
    EXPECT_EQ(lib.Count(), 1);
    EXPECT_EQ(lib.SeqPack(1)->Sequence()->SeqSteps(), 0);
    // ReadHeader never calls the progress callback, so the count stays at the 12 calls made by
    // OpenFile.
    EXPECT_EQ(progress.size(), 12);
}

TEST_F(SeqLibFileTest, ProgressSeesEachPackAlreadyAdded)
{
    numberedLibrary(4).SaveFile(path("four.slb"));
    CSeqLib lib;
    QList<qint32> chordsOfLast;
    lib.setProgress([&](qint32 lSeq) {
        // The callback runs only after pack lSeq is added, so Count equals lSeq and SeqPack(lSeq)
        // can already be read.
        EXPECT_EQ(lib.Count(), lSeq);
        chordsOfLast << lib.SeqPack(lSeq)->Analysis()->Chords();
    });
    lib.OpenFile(path("four.slb"));
    EXPECT_EQ(chordsOfLast, (QList<qint32>{1, 2, 3, 4}));
}

TEST_F(SeqLibFileTest, AnyNonZeroFlagReadsTrue)
{
    // The title ends with the 20 flag bytes followed by the 4-byte pack count, so size - 24 is
    // where the flags start.
    QByteArray title = kTinyTitle;
    // The five flags: -1, 0, 1, 0x100, 0.
    title.replace(title.size() - 24, 20,
                  QByteArray::fromHex("ffffffff 00000000 01000000 00010000 00000000"));
    // The edited title keeps kTinyPack after it, so the file is whole apart from the flags.
    write(path("flags.slb"), kLibHeader + title + kTinyPack);
    CSeqLib lib;
    lib.OpenFile(path("flags.slb"));
    EXPECT_TRUE(lib.Use7ths());
    EXPECT_FALSE(lib.UseSecDom());
    EXPECT_TRUE(lib.UseSecDim());
    EXPECT_TRUE(lib.Use6ths());
    EXPECT_FALSE(lib.UseInversions());

    // On save every true flag is written as -1, so the values 1 and 0x100 come back as ffffffff.
    lib.SaveFile(path("again.slb"));
    const QByteArray saved = read(path("again.slb"));
    EXPECT_EQ(saved.mid(kLibHeader.size() + title.size() - 24, 20).toHex(' '),
              QByteArray::fromHex("ffffffff 00000000 ffffffff ffffffff 00000000").toHex(' '));
}

TEST_F(SeqLibFileTest, AnEmptyAnalysisIsModeAndZero)
{
    CSeqLib lib;
    auto pack = std::make_shared<CSeqPack>();
    pack->Analysis()->setMode(3);
    lib.AddSeqPack(pack);
    lib.SaveFile(path("empty.slb"));
    // A pack with no steps and no chords still writes its counts and the mode, so the file ends
    // with fixed bytes.
    EXPECT_TRUE(
        read(path("empty.slb")).endsWith(QByteArray::fromHex("01000000 00000000 0300 00000000")));

    CSeqLib back;
    back.OpenFile(path("empty.slb"));
    ASSERT_EQ(back.Count(), 1);
    EXPECT_EQ(back.SeqPack(1)->Analysis()->Mode(), 3);
    EXPECT_EQ(back.SeqPack(1)->Analysis()->Chords(), 0);
}

TEST_F(SeqLibFileTest, TheOldGermanSixthCodeIsReadAsTheCurrentOne)
{
    // A body in the older layout, with one chord under its older code; reading it must give
    // kGermanSixth.
    write(path("old.ana"), kAnaHeader + QByteArray::fromHex("0100 01000000 ffff 0100"));
    CAnalysis analysis;
    analysis.OpenFile(path("old.ana"));
    ASSERT_EQ(analysis.Chords(), 1);
    EXPECT_EQ(analysis.StepAnalysis(1)->Analysis(), AnalysisCodes::kGermanSixth);
    analysis.StepAnalysis(1)->setLanguage(AnalysisCodes::kSpanish);
    // The converted code gives the current Spanish text.
    EXPECT_EQ(analysis.StepAnalysis(1)->AnalysisText(), QStringLiteral("6 A"));
}

// Cuts inside the header are the archive's own business.
TEST_F(SeqLibFileTest, EveryCutAfterTheHeaderEndsInEndOfFile)
{
    const QByteArray whole = kLibHeader + kTinyTitle + kTinyPack;
    // Every length from the end of the header to one byte short of the whole file must fail with
    // end of file, and no pack may be kept, since the only pack is the one cut.
    for (qsizetype size = CArchive::kHeaderSize; size < whole.size(); ++size) {
        write(path("cut.slb"), whole.left(size));
        CSeqLib lib;
        const auto error = errorOf([&] { lib.OpenFile(path("cut.slb")); });
        ASSERT_TRUE(error.has_value()) << size;
        EXPECT_EQ(error->number(), CArchive::kErrEndOfFile) << size;
        EXPECT_TRUE(lib.SeqPacks().empty()) << size;
    }
    // The body lacks the last inversion, so even the longest cut is one field short.
    const QByteArray analysis = kAnaHeader + QByteArray::fromHex("0100 02000000 0500 0100 2800");
    for (qsizetype size = CArchive::kHeaderSize; size < analysis.size(); ++size) {
        write(path("cut.ana"), analysis.left(size));
        CAnalysis a;
        const auto error = errorOf([&] { a.OpenFile(path("cut.ana")); });
        ASSERT_TRUE(error.has_value()) << size;
        EXPECT_EQ(error->number(), CArchive::kErrEndOfFile) << size;
    }
}

TEST_F(SeqLibFileTest, HugeOrNegativeCountsNeverOutgrowTheFile)
{
    QByteArray hugePacks = kTinyTitle;
    // The last four bytes of the title are the pack count; it is set to the largest qint32.
    hugePacks.replace(hugePacks.size() - 4, 4, QByteArray::fromHex("ffffff7f"));
    QByteArray hugeChords = kTinyPack;
    // size - 12 is the chord count, which is followed by two chords of four bytes each.
    hugeChords.replace(hugeChords.size() - 12, 4, QByteArray::fromHex("ffffff7f"));
    QByteArray hugeSteps = kTinyPack;
    // The first four bytes of a pack are its step count.
    hugeSteps.replace(0, 4, QByteArray::fromHex("ffffff7f"));
    QByteArray negativePacks = kTinyTitle;
    // The pack count is set to the smallest qint32.
    negativePacks.replace(negativePacks.size() - 4, 4, QByteArray::fromHex("00000080"));

    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<qint32> error;
        qint32 packs;
    };
    // A huge count must fail at the end of the file rather than read past it or reserve room for
    // it. The pack-count case keeps the one pack that is really there. A negative pack count reads
    // as no packs and no error.
    const Case cases[] = {
        {"pack count", kLibHeader + hugePacks + kTinyPack, CArchive::kErrEndOfFile, 1},
        {"chord count", kLibHeader + kTinyTitle + hugeChords, CArchive::kErrEndOfFile, 0},
        {"step count", kLibHeader + kTinyTitle + hugeSteps, CArchive::kErrEndOfFile, 0},
        {"negative pack count", kLibHeader + negativePacks + kTinyPack, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(path("huge.slb"), c.bytes);
        CSeqLib lib;
        const auto error = errorOf([&] { lib.OpenFile(path("huge.slb")); });
        EXPECT_EQ(error.has_value(), c.error.has_value());
        if (error && c.error) {
            EXPECT_EQ(error->number(), *c.error);
        }
        // The packs kept are counted after each case, whether or not it failed.
        EXPECT_EQ(qint32(lib.SeqPacks().size()), c.packs);
    }
}

TEST_F(SeqLibFileTest, HeaderErrorsReachTheCaller)
{
    numberedLibrary(1).SaveFile(path("good.slb"));
    QByteArray v2 = read(path("good.slb"));
    // Offset 14 holds the header's last two bytes; here they are set to 2, and this case expects
    // that to fail as a bad version.
    v2.replace(14, 2, QByteArray::fromHex("0200"));
    write(path("v2.slb"), v2);
    // A complete file of another kind, with its own header and an empty body.
    write(path("seq.seq"), QByteArray::fromHex("0c00 534551312e30202020202020 0100 00000000"));
    CAnalysis().SaveFile(path("a.ana"));

    struct Case {
        const char* name;
        std::function<void()> read;
        qint32 error;
    };
    // Every case must throw with the error number and source of CArchive, whether the call is
    // OpenFile or ReadHeader.
    const Case cases[] = {
        {"missing library", [&] { CSeqLib().OpenFile(path("none.slb")); },
         CArchive::kErrFileNotFound},
        {"missing header", [&] { CSeqLib().ReadHeader(path("none.slb")); },
         CArchive::kErrFileNotFound},
        {"sequence as library", [&] { CSeqLib().OpenFile(path("seq.seq")); },
         CArchive::kErrBadFile},
        {"analysis as library", [&] { CSeqLib().ReadHeader(path("a.ana")); },
         CArchive::kErrBadFile},
        {"library as analysis", [&] { CAnalysis().OpenFile(path("good.slb")); },
         CArchive::kErrBadFile},
        {"version 2 library", [&] { CSeqLib().OpenFile(path("v2.slb")); },
         CArchive::kErrBadVersion},
    };
    for (const Case& c : cases) {
        const auto error = errorOf(c.read);
        ASSERT_TRUE(error.has_value()) << c.name;
        EXPECT_EQ(error->number(), c.error) << c.name;
        EXPECT_EQ(error->source(), QStringLiteral("CArchive")) << c.name;
    }
}

TEST_F(SeqLibFileTest, AFailedReadKeepsThePacksReadBeforeIt)
{
    numberedLibrary(3).SaveFile(path("three.slb"));
    // Cutting two bytes leaves packs 1 and 2 whole and breaks pack 3.
    write(path("cut.slb"), read(path("three.slb")).chopped(2));
    CSeqLib lib;
    QList<qint32> progress;
    lib.setProgress([&progress](qint32 lSeq) { progress << lSeq; });
    EXPECT_TRUE(errorOf([&] { lib.OpenFile(path("cut.slb")); }).has_value());
    // The error thrown by pack 3 leaves the first two packs in place, and the callback has seen
    // only those two.
    EXPECT_EQ(progress, (QList<qint32>{1, 2}));
    EXPECT_EQ(lib.Count(), 2);
}

TEST(SeqLibCollections, OneBasedIndicesOutsideTheCollectionFail)
{
    const CSeqLib lib = numberedLibrary(2);
    EXPECT_EQ(lib.SeqPack(1)->Analysis()->Chords(), 1);
    EXPECT_EQ(lib.SeqPack(2)->Analysis()->Chords(), 2);
    const CAnalysis& analysis = *lib.SeqPack(2)->Analysis();
    EXPECT_EQ(analysis.StepAnalysis(2)->Inversion(), 2);
    // Index 0 and one past the end both throw, for packs and for chord analyses alike.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { lib.SeqPack(0); }, [&] { lib.SeqPack(3); }, [&] { analysis.StepAnalysis(0); },
             [&] { analysis.StepAnalysis(3); }}) {
        const auto error = errorOf(call);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->number(), 9);
    }
}

TEST(SeqLibCollections, PacksAndTheirPartsAreSharedNotCopied)
{
    CSeqLib combined;
    const CSeqLib lib = numberedLibrary(2);
    // AddSeqPack keeps the same shared pack, so a change made through combined is seen through
    // lib.
    for (const auto& pack : lib.SeqPacks())
        combined.AddSeqPack(pack);
    combined.SeqPack(2)->Analysis()->StepAnalysis(1)->setAnalysis(AnalysisCodes::kGermanSixth);
    EXPECT_EQ(lib.SeqPack(2)->Analysis()->StepAnalysis(1)->Analysis(), AnalysisCodes::kGermanSixth);

    CSeqPack pack;
    // Setting null leaves a non-null default part in its place, so Sequence() and Analysis() can
    // always be dereferenced.
    pack.setSequence(nullptr);
    pack.setAnalysis(nullptr);
    ASSERT_TRUE(pack.Sequence() && pack.Analysis());
    EXPECT_EQ(pack.Analysis()->Mode(), 0);
}
