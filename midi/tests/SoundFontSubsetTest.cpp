/*
 * Checks CSoundFontSubset against a tiny generated soundfont. A view for a set of program numbers
 * must itself read as a soundfont, and must keep every bank's preset of those programs with its
 * instruments. It must also carry only the samples those instruments play plus their stereo
 * partners. viewOf assembles a view from the subset's header, the original bytes from offset 12 up
 * to the preset data, and the subset's preset data. Other tests damage the file, by named faults
 * or byte by byte, and expect Read to refuse it or to give views that read back.
 */
#include "midi/backends/CSoundFontSubset.h"
#include "midi/tests/TinySoundFont.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QLoggingCategory>

#include <functional>

namespace {

using namespace TinySoundFont;

std::optional<CSoundFontSubset> readBytes(QByteArray bytes)
{
    // The buffer reads from the by-value parameter, which stays alive for the whole Read call.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return CSoundFontSubset::Read(buffer);
}

// The file as the synthesizer reads it while only these programs are asked for.
QByteArray viewOf(const QByteArray& file, const CSoundFontSubset& subset, const QSet<int>& programs)
{
    const QByteArray presetData = subset.presetData(programs);
    // Offset 12 skips the RIFF id, its size and the form type. The header receives the new preset
    // data size so the RIFF size can cover it.
    return subset.header(presetData.size())
           + file.mid(12, subset.presetDataOffset() - 12) + presetData;
}

QStringList presetsOf(const QStringList& all, const QSet<int>& programs)
{
    QStringList kept;
    for (const QString& line : all)
        if (programs.contains(line.section(' ', 0, 0).section(':', 1).toInt()))
            kept.append(line);
    return kept;
}

TEST(SoundFontSubsetTest, AViewHoldsEveryBankOfItsProgramsWithTheirInstrumentsAndSamples)
{
    const QByteArray file = bytes(fixture());
    const QStringList all = describe(file);
    ASSERT_EQ(all.size(), 6);
    // The Piano preset's instrument names only pianoL; the reader adds pianoR through the sample's
    // link.
    ASSERT_TRUE(all[1].contains("pianoL~pianoR")) << all[1].toStdString();
    const std::optional<CSoundFontSubset> subset = readBytes(file);
    ASSERT_TRUE(subset);
    // Program 73 has presets in banks 0 and 8, and program 5 is the preset with no instruments.
    for (const QSet<int>& programs : {QSet<int>{0}, QSet<int>{73}, QSet<int>{20, 5}, QSet<int>{0, 20, 73}}) {
        const QByteArray view = viewOf(file, *subset, programs);
        // The RIFF size at offset 4 counts everything after its own 8 bytes of id and size.
        EXPECT_EQ(qFromLittleEndian<quint32>(view.constData() + 4), quint32(view.size() - 8));
        EXPECT_EQ(describe(view).join("\n").toStdString(), presetsOf(all, programs).join("\n").toStdString());
        // The view is itself a soundfont whose every index holds.
        EXPECT_TRUE(readBytes(view));
        // The bytes between the form type and the preset data, the info and sample data, pass
        // through unchanged.
        EXPECT_EQ(view.left(subset->presetDataOffset()).mid(12), file.left(subset->presetDataOffset()).mid(12));
    }
}

TEST(SoundFontSubsetTest, AViewHoldsOnlyTheSamplesItsInstrumentsPlayAndTheirPartners)
{
    const QByteArray file = bytes(fixture());
    const std::optional<CSoundFontSubset> subset = readBytes(file);
    ASSERT_TRUE(subset);
    const QByteArray view = viewOf(file, *subset, {0});
    QByteArray samples;
    for (const auto& [id, body] : presetChunks(view))
        if (id == "shdr")
            samples = body;
    // Shdr records are 46 bytes each. Program 0 brings both the bank 0 piano with its two samples
    // and the bank 128 kit with drum, and the terminal EOS record is counted too.
    ASSERT_EQ(samples.size(), 4 * 46);
    QStringList names;
    for (int s = 0; s < 4; ++s)
        names.append(QString::fromLatin1(samples.mid(s * 46, 20).split('\0').first()));
    EXPECT_EQ(names, QStringList({"pianoL", "pianoR", "drum", "EOS"}));
}

TEST(SoundFontSubsetTest, AProgramTheSoundFontLacksGivesNoPresetData)
{
    const std::optional<CSoundFontSubset> subset = readBytes(bytes(fixture()));
    ASSERT_TRUE(subset);
    EXPECT_TRUE(subset->presetData({9}).isEmpty());
    EXPECT_TRUE(subset->presetData({}).isEmpty());
}

// The reason each file is not followed is logged; these tests make hundreds of such files.
struct QuietReasons {
    // The reasons logged under aurilo.midi.info are muted while the object lives, and the rules
    // are cleared when it goes.
    QuietReasons() { QLoggingCategory::setFilterRules(QStringLiteral("aurilo.midi.info=false")); }
    ~QuietReasons() { QLoggingCategory::setFilterRules(QString()); }
};

// Where a chunk's body begins in a soundfont's bytes.
qsizetype bodyOf(const QByteArray& file, const char* id)
{
    // A body begins 8 bytes after the first match, past the four-letter id and the 32-bit size.
    return file.indexOf(id) + 8;
}

void putU16(QByteArray& file, qsizetype at, int value)
{
    file.replace(at, 2, u16(value));
}

// The first generator of a level that names an instrument or a sample.
qsizetype referenceOf(const QByteArray& file, const char* id, int generator)
{
    // Generator records are 4 bytes, an operator then an amount, and the position of the matching
    // record's amount is returned. In the fixture, presets name instruments with 41 and
    // instruments name samples with 53.
    for (qsizetype at = bodyOf(file, id);; at += 4)
        if (qFromLittleEndian<quint16>(file.constData() + at) == generator)
            return at + 2;
}

TEST(SoundFontSubsetTest, AFileWhoseIndexesDoNotHoldIsNotFollowed)
{
    const QuietReasons quiet;
    const QByteArray good = bytes(fixture());
    // A pbag size of 6 is not a whole number of 4-byte records. Record 6 of phdr is the EOP
    // terminal, and its zone index at offset 24 is set to 99. Index 6 names the EOI or EOS
    // terminal, since the fixture has six instruments and six samples, numbered 0 to 5.
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> faults{
        {"not RIFF", [](QByteArray& f) { f.replace(0, 4, "RIFX"); }},
        {"not a soundfont", [](QByteArray& f) { f.replace(8, 4, "WAVE"); }},
        {"no preset data", [](QByteArray& f) { f.truncate(f.indexOf("pdta") - 8); }},
        {"preset data cut short", [](QByteArray& f) { f.chop(30); }},
        {"an unknown chunk", [](QByteArray& f) { f.replace(f.indexOf("shdr"), 4, "shdX"); }},
        {"a chunk of part records", [](QByteArray& f) { putU16(f, f.indexOf("pbag") + 4, 6); }},
        {"a preset past the zones", [](QByteArray& f) { putU16(f, bodyOf(f, "phdr") + 6 * 38 + 24, 99); }},
        {"zones going back", [](QByteArray& f) { putU16(f, bodyOf(f, "pbag") + 2 * 4, 0); }},
        {"modulators going back", [](QByteArray& f) { putU16(f, bodyOf(f, "ibag") + 3 * 4 + 2, 0); }},
        {"an instrument that is not there",
         [](QByteArray& f) { putU16(f, referenceOf(f, "pgen", 41), 6); }},
        {"a sample that is not there", [](QByteArray& f) { putU16(f, referenceOf(f, "igen", 53), 6); }},
    };
    // The undamaged fixture must read, so each refusal below comes from its fault.
    ASSERT_TRUE(readBytes(good));
    for (const auto& [what, fault] : faults) {
        QByteArray file = good;
        fault(file);
        EXPECT_FALSE(readBytes(file)) << what;
    }
}

// Whatever a byte of the preset data holds, reading and viewing stay inside the data.
TEST(SoundFontSubsetTest, EveryByteOfThePresetDataMayBeWrongWithoutHarm)
{
    const QuietReasons quiet;
    const QByteArray good = bytes(fixture());
    QSet<int> everyProgram;
    for (int p = 0; p < 128; ++p)
        everyProgram.insert(p);
    int followed = 0;
    // Every offset from the preset data list's id to the end of the file is set in turn to 0, 5
    // and 0xFF.
    for (qsizetype at = good.indexOf("pdta"); at < good.size(); ++at)
        for (char value : {'\0', '\x05', '\xFF'}) {
            QByteArray file = good;
            file[at] = value;
            const std::optional<CSoundFontSubset> subset = readBytes(file);
            // Only files that Read accepts and that yield some preset data are viewed.
            if (subset && !subset->presetData(everyProgram).isEmpty()) {
                ++followed;
                EXPECT_TRUE(readBytes(viewOf(file, *subset, everyProgram)));
            }
        }
    // At least one damaged file must be followed, so the view check above actually ran.
    EXPECT_GT(followed, 0);
}

} // namespace
