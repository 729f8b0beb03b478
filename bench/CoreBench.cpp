// Throughput of the hot core paths: question generation, text lookup, profile save and load.
#include "generate/CAleaChord.h"
#include "generate/CAleaInterval.h"
#include "generate/CRandomSource.h"
#include "store/CUserProf.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

static void ChordQuestions(benchmark::State& state)
{
    // A fixed seed makes every run draw the same questions. It is released after the loop so it
    // does not carry into later code.
    CRandomSource::FixSeed(7);
    CAleaChord generator;
    const QList<qint32> chords{1, 2, 3, 4, 5, 6, 7};
    const QList<qint32> inversions{1, 2, 3};
    for (auto _ : state)
        benchmark::DoNotOptimize(generator.Chord(chords, inversions, 2));
    CRandomSource::ReleaseSeed();
}
BENCHMARK(ChordQuestions);

static void TextLookups(benchmark::State& state)
{
    int id = 1000;
    for (auto _ : state) {
        // The index starts at 1000 and wraps modulo the table's size, so the lookups cycle through
        // every text id.
        benchmark::DoNotOptimize(LoadText(TextId::kAll[id++ % std::size(TextId::kAll)]));
    }
}
BENCHMARK(TextLookups);

static void ProfileSaveAndRead(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.u"));
    CUserProf profile;
    for (auto _ : state) {
        // Each iteration writes the profile to the temporary file and reads it back into a new
        // profile, so both directions are timed together.
        profile.Save(path);
        CUserProf back;
        back.Read(path);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(ProfileSaveAndRead);
