/*
 * Checks compile-library and dump on progression libraries and analysis files. compile-library
 * turns a text source into a .slb file and prints a one-line JSON summary. If the source has
 * errors, it prints every error with its line number and writes nothing. dump prints a file as one
 * JSON line. The fixture gives each test a temporary directory, and step and tinyAnalysis build an
 * in-memory analysis whose expected dump fragment is kTinyAnalysisJson.
 */
#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "tool/ToolRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tempo line sets the step duration, which is checked as 250 after compiling. The three chord
// lines form one progression.
const char* const kSource = "name: Tiny\n"
                            "tempo: 250\n"
                            "progression: minor\n"
                            "I: C4 Eb5 G5 C6\n"
                            "V M (1): B3 D5 G5 G5\n"
                            "I: C4 C5 Eb5 G5\n";

// Builds one step analysis from an analysis code and an inversion.
std::shared_ptr<CStepAnalysis> step(qint32 code, qint32 inversion)
{
    auto sa = std::make_shared<CStepAnalysis>();
    sa->setAnalysis(code);
    sa->setInversion(inversion);
    return sa;
}

// Chords is 2 because tinyAnalysis adds two steps. The texts are how codes 12 and 41 with their
// inversions are printed.
const char* const kTinyAnalysisJson =
    "\"Mode\":1,\"Chords\":2,\"StepsAnalysis\":["
    "{\"Analysis\":12,\"Inversion\":2,\"AnalysisText\":\"V7 (1)\"},"
    "{\"Analysis\":41,\"Inversion\":1,\"AnalysisText\":\"6 G\"}]";

std::shared_ptr<CAnalysis> tinyAnalysis()
{
    auto analysis = std::make_shared<CAnalysis>();
    analysis->setMode(1);
    analysis->AddStepAnalysis(step(12, 2));
    analysis->AddStepAnalysis(step(41, 1));
    return analysis;
}

class LibraryToolTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }

    // A failed open ends only this helper, not the test.
    void write(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(LibraryToolTest, CompileLibraryWritesTheLibraryAndSummarisesIt)
{
    write(path("tiny.txt"), kSource);
    const ToolResult r = RunTool({"compile-library", path("tiny.txt"), path("tiny.slb")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    // The summary names the output file, then gives the library's name, its pack count and its
    // flags.
    EXPECT_EQ(r.out, QStringLiteral("{\"file\":\"%1\",\"Name\":\"Tiny\",\"Count\":1,"
                                    "\"Use7ths\":false,\"UseSecDom\":false,\"UseSecDim\":false,"
                                    "\"Use6ths\":false,\"UseInversions\":true}\n")
                         .arg(path("tiny.slb")));
    CSeqLib lib;
    // The library is reopened from disk, so the checks below see what was actually written.
    lib.OpenFile(path("tiny.slb"));
    ASSERT_EQ(lib.Count(), 1);
    // Packs and step analyses are indexed from 1 here: Count is 1, SeqPack(1) is the only pack,
    // and StepAnalysis(2) is its second chord. That chord keeps the source's label as written.
    EXPECT_EQ(lib.SeqPack(1)->Analysis()->StepAnalysis(2)->AnalysisText(),
              QStringLiteral("V M (1)"));
    EXPECT_EQ(lib.SeqPack(1)->Sequence()->SeqStep(1).Duration(), 250);
}

TEST_F(LibraryToolTest, MalformedSourcesGiveEveryErrorWithItsLineAndWriteNothing)
{
    write(path("bad.txt"), "name: Bad\n"
                           "progression: minor\n"
                           "iv: F4 Ab4 C5\n"
                           "V: G4 B4 D5\n");
    const ToolResult r = RunTool({"compile-library", path("bad.txt"), path("bad.slb")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    const QString src = path("bad.txt");
    EXPECT_EQ(r.err, QStringLiteral("aurilo-tool: %1:3: unknown analysis \"iv\"\n"
                                    "aurilo-tool: %1:4: these notes are not V in C minor; "
                                    "they are V M\n")
                         .arg(src));
    // When there is any error, no library is written.
    EXPECT_FALSE(QFileInfo::exists(path("bad.slb")));
}

TEST_F(LibraryToolTest, UnreadableSourcesAndUnwritableOutputsFail)
{
    write(path("tiny.txt"), kSource);
    const struct {
        QStringList args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"compile-library"}, 2, "usage: compile-library SOURCE OUT.slb"},
        {{"compile-library", "a.txt"}, 2, "usage: compile-library SOURCE OUT.slb"},
        {{"compile-library", "a", "b", "c"}, 2, "usage: compile-library SOURCE OUT.slb"},
        {{"compile-library", path("none.txt"), path("none.slb")}, 1, "none.txt: "},
        {{"compile-library", path("tiny.txt"), path("no/such/dir/x.slb")},
         1,
         "x.slb: error 0x80040201: "},
    };
    // Wrong argument counts are usage errors with exit code 2 and the usage line. A missing source
    // or a missing output directory fails with exit code 1.
    for (const auto& c : cases) {
        const ToolResult r = RunTool(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("aurilo-tool: ")));
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
        // Each failure is reported on a single line.
        EXPECT_EQ(r.err.count(u'\n'), 1);
    }
}

TEST_F(LibraryToolTest, DumpShowsAnAnalysisFile)
{
    // The file is saved through CAnalysis, so dump reads the format the program itself writes.
    tinyAnalysis()->SaveFile(path("a.ana"));
    const ToolResult r = RunTool({"dump", path("a.ana")});
    EXPECT_EQ(r.exitCode, 0);
    // The dump starts with the file's identifier and version, followed by the analysis fields.
    EXPECT_EQ(r.out, QStringLiteral("{\"identifier\":\"ANA2.0\",\"version\":2,%1}\n")
                         .arg(QLatin1String(kTinyAnalysisJson)));
}

TEST_F(LibraryToolTest, DumpShowsALibraryCompletely)
{
    CSeqLib lib;
    lib.setName(QStringLiteral("Tiny"));
    lib.setAuthor(QStringLiteral("A"));
    lib.setKey_en(QStringLiteral("C"));
    lib.setKey_es(QStringLiteral("Do"));
    lib.setChords_en(QStringLiteral("I"));
    lib.setChords_es(QStringLiteral("Í"));
    lib.setInversions_en(QStringLiteral("Root"));
    lib.setInversions_es(QStringLiteral("Fund."));
    lib.setUse7ths(true);
    lib.setUse6ths(true);
    auto pack = std::make_shared<CSeqPack>();
    // One note-on and its matching note-off, both at C5.
    pack->Sequence()->AddStep(1000).AddNoteOn(0, 0, 5, 80, 0);
    pack->Sequence()->AddStep(0).AddNoteOff(0, 0, 5, 0, false);
    pack->setAnalysis(tinyAnalysis());
    lib.AddSeqPack(pack);
    // An empty pack checks that a pack with no steps and no analysis still dumps, with zero mode
    // and zero chords.
    lib.AddSeqPack(std::make_shared<CSeqPack>());
    lib.SaveFile(path("lib.slb"));

    const ToolResult r = RunTool({"dump", path("lib.slb")});
    EXPECT_EQ(r.exitCode, 0);
    // C5 dumps as letter 0, octave 5 and MIDI 60.
    const QString c5 = QStringLiteral(
        "\"note\":{\"letter\":0,\"accidental\":0,\"octave\":5,\"midi\":60,\"spelled\":\"C5\"}");
    // Fields come in a fixed order and are matched as one exact string. Count is 2, one for each
    // pack.
    EXPECT_EQ(r.out,
              QStringLiteral(
                  "{\"identifier\":\"SEQLIB1.0\",\"version\":1,\"Name\":\"Tiny\",\"Author\":\"A\","
                  "\"Key_en\":\"C\",\"Key_es\":\"Do\",\"Chords_en\":\"I\",\"Chords_es\":\"Í\","
                  "\"Inversions_en\":\"Root\",\"Inversions_es\":\"Fund.\",\"Use7ths\":true,"
                  "\"UseSecDom\":false,\"UseSecDim\":false,\"Use6ths\":true,"
                  "\"UseInversions\":false,\"Count\":2,\"SeqPacks\":["
                  "{\"steps\":[{\"Duration\":1000,\"events\":[{\"EventType\":1,\"Show\":true,%1,"
                  "\"Channel\":0,\"Volume\":80}]},{\"Duration\":0,\"events\":[{\"EventType\":2,"
                  "\"Show\":false,%1,\"Channel\":0,\"Volume\":0}]}],%2},"
                  "{\"steps\":[],\"Mode\":0,\"Chords\":0,\"StepsAnalysis\":[]}]}\n")
                  .arg(c5, QLatin1String(kTinyAnalysisJson)));
}
