/*
 * Checks the built-in progression libraries. Each source .txt is compiled and compared against the
 * table kBuiltIns: its name, pack count and language texts. The built .slb file beside the program
 * must match the compiled library. Every chord must have four voices with no parallel fifths or
 * octaves, and together the libraries must ask every answer code in the modes it belongs to.
 */
#include "exercises/progressions/AnalysisCodes.h"
#include "exercises/progressions/CSeqLib.h"
#include "exercises/progressions/LibraryCompiler.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// file is the stem shared by the source .txt and the built .slb; name and packs are the expected
// library name and pack count.
struct BuiltIn {
    const char* file;
    const char* name;
    qint32 packs;
};

// In name order, which is the order of the exercise's difficulty levels.
const BuiltIn kBuiltIns[] = {
    {"cadences-major", "01 Cadences in major keys", 12},
    {"cadences-minor", "02 Cadences in minor keys", 12},
    {"first-inversions", "03 First inversions", 12},
    {"six-four-chords", "04 Six-four chords", 10},
    {"cadences-inversions", "05 Inversions and the dominant seventh", 13},
    {"diatonic-sevenths", "06 Diatonic seventh chords", 12},
    {"minor-alterations", "07 Altered chords of the minor key", 10},
    {"borrowed-chords", "08 Chords borrowed from the minor", 10},
    {"chromatic-secondary", "09 Secondary dominants", 16},
    {"secondary-diminished", "10 Secondary diminished chords", 12},
    {"chromatic-sixths", "11 Neapolitan and augmented sixths", 12},
};

QString sourceOf(const BuiltIn& b)
{
    // The directory comes from a build-defined macro.
    return QDir(QStringLiteral(AURILO_PROGRESSION_SOURCES))
        .filePath(QLatin1String(b.file) + ".txt");
}

QString builtOf(const BuiltIn& b)
{
    return QDir(QStringLiteral(AURILO_PROGRESSION_BUILD_DIR))
        .filePath(QLatin1String(b.file) + ".slb");
}

// Each compile error becomes a non-fatal failure naming the file and line; the library is returned
// anyway, and callers assert that it exists.
std::shared_ptr<CSeqLib> compiled(const BuiltIn& b)
{
    const LibraryCompiler::Result r = LibraryCompiler::CompileFile(sourceOf(b));
    for (const auto& e : r.errors)
        ADD_FAILURE() << b.file << ":" << e.line << ": " << e.message.toStdString();
    return r.library;
}

// Events are numbered from 1, and only note-on keys are kept; sorting puts the bass first so the
// voices line up by position.
QList<int> soundedKeys(const CSeqStep& step)
{
    QList<int> keys;
    for (qint32 i = 1; i <= step.SeqEvents(); ++i) {
        if (step.SeqEvent(i).EventType() == CSeqEvent::kNoteOn)
            keys << step.SeqEvent(i).Note().MIDIVal();
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Intervals are non-negative because the keys are sorted, so 19, a twelfth, counts as a fifth just
// as 7 does.
bool perfect(int interval)
{
    return interval % 12 == 0 || interval % 12 == 7;
}

// Voices are the chord's notes from low to high; a pair of them that moves from a perfect
// fifth or octave to the same interval, in parallel or contrary motion, is reported.
QStringList parallels(const QList<int>& from, const QList<int>& to)
{
    QStringList found;
    for (int low = 0; low < from.size(); ++low) {
        for (int high = low + 1; high < from.size(); ++high) {
            const int a = from[high] - from[low];
            const int b = to[high] - to[low];
            const bool moves = from[low] != to[low] || from[high] != to[high];
            // Equal remainders stop a fifth moving to an octave from counting; a pair where both
            // voices are held is not motion. Both lists must be the same size, which the caller
            // ensures by checking for four voices.
            if (moves && perfect(a) && perfect(b) && a % 12 == b % 12)
                found << QStringLiteral("voices %1 and %2").arg(low + 1).arg(high + 1);
        }
    }
    return found;
}

} // namespace

// A .txt file added to the source directory without a table entry, or an entry with no file, makes
// the sorted lists differ.
TEST(BuiltInLibraries, EverySourceIsListedHere)
{
    QStringList listed;
    for (const BuiltIn& b : kBuiltIns)
        listed << QLatin1String(b.file) + ".txt";
    listed.sort();
    EXPECT_EQ(QDir(QStringLiteral(AURILO_PROGRESSION_SOURCES))
                  .entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name),
              listed);
}

TEST(BuiltInLibraries, CompileWithTheirNamesAndPackCounts)
{
    QStringList names;
    for (const BuiltIn& b : kBuiltIns) {
        const auto lib = compiled(b);
        ASSERT_TRUE(lib) << b.file;
        EXPECT_EQ(lib->Name(), QLatin1String(b.name));
        EXPECT_EQ(lib->Count(), b.packs) << b.file;
        for (const QString& text : {lib->Key_en(), lib->Key_es(), lib->Chords_en(),
                                    lib->Chords_es(), lib->Inversions_en(), lib->Inversions_es()})
            EXPECT_FALSE(text.isEmpty()) << b.file;
        names << lib->Name();
    }
    QStringList sorted = names;
    sorted.sort();
    // Table order must already be name order, because the difficulty levels follow it.
    EXPECT_EQ(names, sorted);
}

TEST(BuiltInLibraries, TheBuildPutsThemBesideTheProgram)
{
    for (const BuiltIn& b : kBuiltIns) {
        SCOPED_TRACE(b.file);
        const auto lib = compiled(b);
        ASSERT_TRUE(lib);
        ASSERT_TRUE(QFileInfo::exists(builtOf(b)));
        CSeqLib header;
        header.ReadHeader(builtOf(b));
        EXPECT_EQ(header.Name(), QLatin1String(b.name));
        EXPECT_EQ(header.Count(), b.packs);
        // ReadHeader gives the name and count but loads no packs.
        EXPECT_TRUE(header.SeqPacks().empty());

        CSeqLib built;
        qint32 progress = 0;
        built.setProgress([&progress](qint32 lSeq) { progress = lSeq; });
        built.OpenFile(builtOf(b));
        // The progress callback's last value must equal the pack count, so OpenFile reports each
        // pack as it loads.
        EXPECT_EQ(progress, b.packs);
        EXPECT_EQ(built.Use7ths(), lib->Use7ths());
        EXPECT_EQ(built.UseSecDom(), lib->UseSecDom());
        EXPECT_EQ(built.UseSecDim(), lib->UseSecDim());
        EXPECT_EQ(built.Use6ths(), lib->Use6ths());
        EXPECT_EQ(built.UseInversions(), lib->UseInversions());
        ASSERT_EQ(built.Count(), lib->Count());
        for (qint32 p = 1; p <= built.Count(); ++p)
            EXPECT_EQ(*built.SeqPack(p)->Sequence(), *lib->SeqPack(p)->Sequence()) << p;
    }
}

TEST(BuiltInLibraries, ChordsInFourVoicesWithoutParallelFifthsOrOctaves)
{
    for (const BuiltIn& b : kBuiltIns) {
        const auto lib = compiled(b);
        ASSERT_TRUE(lib) << b.file;
        for (qint32 p = 1; p <= lib->Count(); ++p) {
            const CSeqPack& pack = *lib->SeqPack(p);
            const CSequence& seq = *pack.Sequence();
            const qint32 chords = pack.Analysis()->Chords();
            // A sequence has three more steps than chords, which QuestionStep's Steps()-3 bound
            // relies on.
            EXPECT_EQ(seq.SeqSteps(), chords + 3) << b.file << " pack " << p;
            EXPECT_GE(chords, 3) << b.file << " pack " << p;
            for (qint32 c = 1; c <= chords; ++c) {
                const QList<int> chord = soundedKeys(seq.SeqStep(c));
                EXPECT_EQ(chord.size(), 4) << b.file << " pack " << p << " chord " << c;
                // The lowest key the exercise transposes to still sounds on a piano.
                EXPECT_GE(chord.first() - 15, 21) << b.file << " pack " << p;
                // The last chord has no successor, and a chord without four voices has already
                // failed.
                if (c == chords || chord.size() != 4)
                    continue;
                const QList<int> next = soundedKeys(seq.SeqStep(c + 1));
                if (next.size() == 4) {
                    EXPECT_EQ(parallels(chord, next), QStringList())
                        << b.file << " pack " << p << " chords " << c << "-" << c + 1;
                }
            }
        }
    }
}

TEST(BuiltInLibraries, TheParallelCheckFindsParallels)
{
    // C-G-C-E moving to D-A-D-F has parallel fifths in voices 1-2 and octaves in voices 1-3, so
    // two pairs are found; in the third case 48-55 moving to 43-62 is a fifth becoming a twelfth
    // in contrary motion.
    EXPECT_EQ(parallels({48, 55, 60, 64}, {50, 57, 62, 65}).size(), 2);
    EXPECT_EQ(parallels({48, 64, 67, 72}, {53, 65, 69, 72}), QStringList());
    EXPECT_EQ(parallels({48, 55, 64, 72}, {43, 62, 67, 71}),
              QStringList{QStringLiteral("voices 1 and 2")});
}

// Each chord of the answer dialog in the mode it belongs to: the raised and altered chords
// of the minor key in minor, the chords borrowed from the minor in major, each secondary
// chord where its degree is a major or minor triad.
TEST(BuiltInLibraries, TogetherTheyAskEveryChordAndInversionInBothModes)
{
    std::set<std::pair<qint16, qint32>> asked;
    std::set<qint32> inversions;
    int progressions = 0;
    for (const BuiltIn& b : kBuiltIns) {
        const auto lib = compiled(b);
        ASSERT_TRUE(lib) << b.file;
        for (const auto& pack : lib->SeqPacks()) {
            ++progressions;
            const qint16 mode = pack->Analysis()->Mode();
            for (const auto& step : pack->Analysis()->StepsAnalysis()) {
                asked.insert({mode, step->Analysis()});
                inversions.insert(step->Inversion());
            }
        }
    }
    // The table's pack counts add up to 131.
    EXPECT_GE(progressions, 120);
    EXPECT_EQ(inversions, (std::set<qint32>{1, 2, 3, 4}));

    // The three lists hold 25, 6 and 10 codes, 41 in all; comparing the sorted union with AllCodes
    // checks that each code is placed exactly once.
    const QList<qint32> bothModes{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14,
                                  17, 18, 19, 20, 24, 25, 26, 27, 38, 39, 40, 41};
    const QList<qint32> majorOnly{12, 16, 23, 35, 36, 37};
    const QList<qint32> minorOnly{21, 28, 29, 30, 31, 32, 33, 34, 42, 43};
    QList<qint32> covered;
    for (const auto& [modes, codes] :
         {std::pair{QList<qint16>{0, 1}, bothModes}, std::pair{QList<qint16>{0}, majorOnly},
          std::pair{QList<qint16>{1}, minorOnly}}) {
        for (qint32 code : codes) {
            covered << code;
            for (qint16 mode : modes)
                EXPECT_TRUE(asked.count({mode, code}))
                    << AnalysisCodes::CodeText(code).toStdString()
                    << (mode == 0 ? " in major" : " in minor");
        }
    }
    std::sort(covered.begin(), covered.end());
    EXPECT_EQ(covered, AnalysisCodes::AllCodes());
}
