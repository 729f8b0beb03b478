/*
 * Reads the preset data list (pdta) of a Soundfont 2 file and rebuilds a smaller one that holds
 * only chosen programs. Read checks the RIFF header and walks the top-level chunks to pdta. It
 * splits pdta into its nine record chunks and checks every index, so building never reads outside
 * them. Any problem is logged as the file being read whole, and nullopt is returned. presetData
 * picks presets by program number, follows their zones to instruments and then samples, adds
 * stereo partners, and renumbers everything from zero. It writes the chunks back with their
 * terminal records. header() then gives the RIFF header sized for the new preset data.
 */
#include "midi/backends/CSoundFontSubset.h"

#include "base/LogCategories.h"

#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {
// Soundfont 2 generators that name what a zone plays.
constexpr int InstrumentGenerator = 41;
constexpr int SampleGenerator = 53;
// Where a preset header holds its program number, and a sample header its stereo partner.
constexpr int ProgramField = 20;
constexpr int SampleLinkField = 42;
constexpr int SampleTypeField = 44;
constexpr int MonoSample = 1;
// Preset data past this is not a soundfont's: a General MIDI one holds about 200 KiB.
constexpr qint64 PresetDataLimit = 64 * 1024 * 1024;

// Reads a little-endian 16-bit value as an int, from 0 to 65535.
int u16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 u32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// Values are truncated to 16 bits.
void putU16(char* at, int value)
{
    qToLittleEndian<quint16>(quint16(value), at);
}

QByteArray littleU32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

// Why a file is loaded whole, for whoever wonders where the memory went.
std::nullopt_t notFollowed(const char* why)
{
    qCInfo(lcMidi) << "soundfont read whole:" << why;
    return std::nullopt;
}

// Writes a 4-byte id, the little-endian body length and the body; an 8-byte body gives 16 bytes.
QByteArray chunk(const char* id, const QByteArray& body)
{
    return QByteArray(id, 4) + littleU32(quint32(body.size())) + body;
}

} // namespace

std::optional<CSoundFontSubset> CSoundFontSubset::Read(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened returns nullopt without any log line.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Read(file);
}

std::optional<CSoundFontSubset> CSoundFontSubset::Read(QIODevice& file)
{
    CSoundFontSubset font;
    // The first 12 bytes are kept whole; header() later rewrites only their size field.
    font.m_header = file.read(12);
    if (font.m_header.size() != 12 || !font.m_header.startsWith("RIFF")
        || font.m_header.mid(8) != "sfbk")
        return notFollowed("not a RIFF soundfont");
    // The RIFF size counts from byte 8, so a size of 1000 ends the data at 1008, or earlier if the
    // file is shorter.
    const qint64 end = std::min<qint64>(file.size(), 8 + qint64(u32(font.m_header.data() + 4)));
    // Each step needs a 12-byte head: an 8-byte chunk header plus a LIST's 4-byte type.
    for (qint64 pos = 12; pos + 12 <= end;) {
        if (!file.seek(pos))
            return notFollowed("a chunk past the end of the file");
        const QByteArray head = file.read(12);
        if (head.size() != 12)
            return notFollowed("a chunk past the end of the file");
        const qint64 size = u32(head.data() + 4);
        if (head.startsWith("LIST") && head.mid(8) == "pdta") {
            // The size must cover at least the 4-byte "pdta" type, stay under the limit, and end
            // inside the RIFF data.
            if (size < 4 || size > PresetDataLimit || pos + 8 + size > end)
                return notFollowed("preset data past the end of the file");
            // The offset of the LIST header, which header() uses to size the new file.
            font.m_presetDataOffset = pos;
            // The body after the 12-byte head is size - 4 bytes.
            if (const char* problem = font.readPresetData(file.read(size - 4)))
                return notFollowed(problem);
            return font;
        }
        // RIFF pads odd-sized chunks to an even length: a size of 5 advances the position by 14.
        pos += 8 + size + (size & 1);
    }
    return notFollowed("no preset data");
}

const char* CSoundFontSubset::readPresetData(const QByteArray& list)
{
    // The ids are in header, bag, modulator, generator order, the order build writes them in;
    // bagField is where a header holds its first zone's index.
    m_presets.ids = {"phdr", "pbag", "pmod", "pgen"};
    m_presets.bagField = 24;
    m_instruments.ids = {"inst", "ibag", "imod", "igen"};
    m_instruments.bagField = 20;
    // Each chunk maps to where it is stored and the byte size of one record.
    const QHash<QByteArray, std::pair<Records*, int>> chunks{
        {"phdr", {&m_presets.headers, 38}},     {"pbag", {&m_presets.bags, 4}},
        {"pmod", {&m_presets.modulators, 10}},  {"pgen", {&m_presets.generators, 4}},
        {"inst", {&m_instruments.headers, 22}}, {"ibag", {&m_instruments.bags, 4}},
        {"imod", {&m_instruments.modulators, 10}}, {"igen", {&m_instruments.generators, 4}},
        {"shdr", {&m_samples, 46}}};
    int found = 0;
    for (qsizetype pos = 0; pos + 8 <= list.size();) {
        const qint64 size = u32(list.constData() + pos + 4);
        const auto it = chunks.find(list.mid(pos, 4));
        // Once a chunk is stored its bytes are not empty, since it holds at least one record, so a
        // second chunk with the same id is caught here.
        if (it == chunks.end() || !it->first->bytes.isEmpty())
            return "an unknown or repeated chunk in the preset data";
        // A chunk must hold whole records and at least one of them.
        if (pos + 8 + size > list.size() || size % it->second != 0 || size < it->second)
            return "a preset data chunk of the wrong size";
        it->first->bytes = list.mid(pos + 8, size);
        it->first->size = it->second;
        ++found;
        // No pad byte is skipped: every record size is even, so every valid chunk size is even
        // too.
        pos += 8 + size;
    }
    // Repeats were refused, so found counts distinct chunks, and all nine are needed.
    if (found != chunks.size())
        return "a preset data chunk missing";
    // The last header is the terminal record, so two means at least one real preset.
    if (m_presets.headers.count() < 2)
        return "no presets";
    // The terminal instrument is not a valid target: with 5 instrument headers, zones may only
    // name 0 to 3.
    if (const char* problem =
            consistent(m_presets, InstrumentGenerator, m_instruments.headers.count() - 1))
        return problem;
    return consistent(m_instruments, SampleGenerator, m_samples.count() - 1);
}

// Every index of the level stays inside the chunk it points into, in order, and every zone
// names an instrument or sample that exists: then no subset can read outside the data.
const char* CSoundFontSubset::consistent(const Level& level, int refGenerator, int refCount) const
{
    // Indices must never decrease, starting from 0, and may reach count - 1, the terminal record
    // that closes the last range.
    const auto ordered = [](const Records& records, int field, int limit) {
        int last = 0;
        for (int i = 0; i < records.count(); ++i) {
            const int index = u16(records.at(i) + field);
            if (index < last || index > limit)
                return false;
            last = index;
        }
        return true;
    };
    if (!ordered(level.headers, level.bagField, level.bags.count() - 1))
        return "zones out of order or past their chunk";
    // A bag holds its first generator's index at byte 0 and its first modulator's index at byte 2.
    if (!ordered(level.bags, 0, level.generators.count() - 1)
        || !ordered(level.bags, 2, level.modulators.count() - 1))
        return "generators or modulators out of order or past their chunk";
    // The terminal generator is skipped; for a naming generator, the amount at byte 2 is the index
    // checked.
    for (int g = 0; g + 1 < level.generators.count(); ++g)
        if (u16(level.generators.at(g)) == refGenerator && u16(level.generators.at(g) + 2) >= refCount)
            return "a zone naming an instrument or sample that is not there";
    return nullptr;
}

QByteArray CSoundFontSubset::header(qint64 presetDataSize) const
{
    QByteArray bytes = m_header;
    // The size describes the bytes before the pdta chunk followed by the new one: with pdta at
    // 5000 and new preset data of 300 bytes, it is 5292.
    qToLittleEndian<quint32>(quint32(m_presetDataOffset + presetDataSize - 8), bytes.data() + 4);
    return bytes;
}

QByteArray CSoundFontSubset::presetData(const QSet<int>& programs) const
{
    QList<int> presets;
    // The terminal header is skipped. Only the program is compared, so every preset with a
    // requested program is taken, whatever its bank.
    for (int p = 0; p + 1 < m_presets.headers.count(); ++p)
        if (programs.contains(u16(m_presets.headers.at(p) + ProgramField)))
            presets.append(p);
    // An empty result means no preset has any of the programs.
    if (presets.isEmpty())
        return {};
    const QList<int> instruments = referenced(m_presets, presets, InstrumentGenerator);
    QList<int> samples = referenced(m_instruments, instruments, SampleGenerator);
    // A stereo sample's partner comes with it, as the synthesizer may look it up.
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const char* sample = m_samples.at(samples[i]);
        const int link = u16(sample + SampleLinkField);
        // The top bit of the sample type is masked off. The loop runs over the growing list, so a
        // partner it adds is checked in turn, and links to the terminal or beyond are ignored.
        if ((u16(sample + SampleTypeField) & 0x7FFF) != MonoSample && link + 1 < m_samples.count()
            && !samples.contains(link))
            samples.append(link);
    }
    // After sorting, the new numbers follow file order, and each sample's position becomes its
    // number.
    std::sort(samples.begin(), samples.end());
    QHash<int, int> instrumentNumbers;
    for (qsizetype i = 0; i < instruments.size(); ++i)
        instrumentNumbers.insert(instruments[i], int(i));
    QHash<int, int> sampleNumbers;
    for (qsizetype i = 0; i < samples.size(); ++i)
        sampleNumbers.insert(samples[i], int(i));
    // Presets, instruments and sample headers are written in that order inside the new pdta list.
    const QByteArray body = "pdta" + build(m_presets, presets, InstrumentGenerator, instrumentNumbers)
                            + build(m_instruments, instruments, SampleGenerator, sampleNumbers)
                            + chunk("shdr", sampleHeaders(samples));
    return chunk("LIST", body);
}

// What the zones of these headers name through generator, each once, in the file's order.
QList<int> CSoundFontSubset::referenced(const Level& level, const QList<int>& headers,
                                        int generator)
{
    QList<int> found;
    for (int h : headers) {
        // A header's zones run up to the next header's first zone, so every real header has an
        // end, thanks to the terminal record.
        const int firstBag = u16(level.headers.at(h) + level.bagField);
        const int endBag = u16(level.headers.at(h + 1) + level.bagField);
        for (int z = firstBag; z < endBag; ++z)
            for (int g = u16(level.bags.at(z)); g < u16(level.bags.at(z + 1)); ++g)
                if (u16(level.generators.at(g)) == generator)
                    found.append(u16(level.generators.at(g) + 2));
    }
    // Sorting and removing repeats give each target once, in file order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// The level's four chunks holding only these headers, their zones renumbered from zero and
// what generator names renumbered as given.
QByteArray CSoundFontSubset::build(const Level& level, const QList<int>& headers, int generator,
                                   const QHash<int, int>& renumber)
{
    QByteArray headerBytes, bags, modulators, generators;
    int bagCount = 0;
    int generatorCount = 0;
    int modulatorCount = 0;
    const auto addHeader = [&](const char* original) {
        QByteArray header(original, level.headers.size);
        // The first-zone index is rewritten to where this header's zones start in the new bag
        // chunk.
        putU16(header.data() + level.bagField, bagCount);
        headerBytes += header;
    };
    const auto addBag = [&] {
        QByteArray bag(4, '\0');
        // New bags point at the running counts of generators and modulators written so far.
        putU16(bag.data(), generatorCount);
        putU16(bag.data() + 2, modulatorCount);
        bags += bag;
    };
    for (int h : headers) {
        addHeader(level.headers.at(h));
        const int firstBag = u16(level.headers.at(h) + level.bagField);
        const int endBag = u16(level.headers.at(h + 1) + level.bagField);
        for (int z = firstBag; z < endBag; ++z, ++bagCount) {
            addBag();
            for (int g = u16(level.bags.at(z)); g < u16(level.bags.at(z + 1)); ++g, ++generatorCount) {
                QByteArray record(level.generators.at(g), level.generators.size);
                // Only the naming generator's amount is renumbered. Every value met here was
                // collected by referenced from the same headers, so renumber always has it.
                if (u16(record.constData()) == generator)
                    putU16(record.data() + 2, renumber.value(u16(record.constData() + 2)));
                generators += record;
            }
            // Modulators are copied unchanged; only their ranges move.
            for (int m = u16(level.bags.at(z) + 2); m < u16(level.bags.at(z + 1) + 2);
                 ++m, ++modulatorCount)
                modulators += QByteArray(level.modulators.at(m), level.modulators.size);
        }
    }
    // The terminal records close the last ranges.
    addHeader(level.headers.at(level.headers.count() - 1));
    addBag();
    modulators += QByteArray(level.modulators.size, '\0');
    generators += QByteArray(level.generators.size, '\0');
    return chunk(level.ids[0], headerBytes) + chunk(level.ids[1], bags)
           + chunk(level.ids[2], modulators) + chunk(level.ids[3], generators);
}

QByteArray CSoundFontSubset::sampleHeaders(const QList<int>& samples) const
{
    // Each sample's stereo link is rewritten to its partner's new position. A link to a sample not
    // in the list becomes 0, the default of QHash::value.
    QHash<int, int> numbers;
    for (qsizetype i = 0; i < samples.size(); ++i)
        numbers.insert(samples[i], int(i));
    QByteArray bytes;
    for (int s : samples) {
        QByteArray header(m_samples.at(s), m_samples.size);
        putU16(header.data() + SampleLinkField, numbers.value(u16(header.constData() + SampleLinkField)));
        bytes += header;
    }
    // The source's terminal sample header is appended unchanged to close the list.
    return bytes + QByteArray(m_samples.at(m_samples.count() - 1), m_samples.size);
}
