#pragma once

// A small soundfont written for tests: presets made of instruments made of samples of silence,
// each zone with a pan generator and one modulator, each preset with a global zone; and a
// reader that describes any soundfont's presets down to their samples, to compare fonts by.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QtEndian>

#include <functional>

namespace TinySoundFont {

struct Sample {
    QByteArray name;
    int type = 1; // 1 mono, 2 right, 4 left
    int link = 0;
};
struct Instrument {
    QByteArray name;
    QList<int> samples;
};
struct Preset {
    QByteArray name;
    int bank = 0;
    int program = 0;
    QList<int> instruments;
};
struct Font {
    QList<Sample> samples;
    QList<Instrument> instruments;
    QList<Preset> presets;
};

// Presets in two banks of one program, a drum kit, a stereo piano whose instrument names only
// its left sample, instruments shared by nothing and samples used by nobody.
inline Font fixture()
{
    Font font;
    font.samples = {{"pianoL", 4, 1}, {"pianoR", 2, 0}, {"drum"}, {"flute"}, {"organ"}, {"unused"}};
    font.instruments = {{"Organ", {4}}, {"Piano", {0}}, {"Kit", {2}}, {"Flute", {3}},
                        {"Flute2", {3, 4}}, {"Nobody's", {5}}};
    font.presets = {{"Organ", 0, 20, {0}},     {"Piano", 0, 0, {1}}, {"Flute", 0, 73, {3}},
                    {"Flute var", 8, 73, {4}}, {"Kit", 128, 0, {2}}, {"Empty", 0, 5, {}}};
    return font;
}

inline QByteArray u16(int value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<quint16>(quint16(value), bytes.data());
    return bytes;
}

inline QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, bytes.data());
    return bytes;
}

inline QByteArray name20(const QByteArray& name)
{
    return name.left(20).leftJustified(20, '\0');
}

inline QByteArray chunk(const QByteArray& id, const QByteArray& body)
{
    return id + u32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, '\0') : "");
}

constexpr int SampleFrames = 64;
constexpr int SamplePad = 46;

// One level's four chunks: headers (their first zone's index at bagField) whose zones each
// play one reference through generator, after a global zone when withGlobal.
inline QByteArray level(const QList<QByteArray>& headers, const QList<QList<int>>& references,
                        const QList<QByteArray>& ids, int bagField, const QByteArray& terminal,
                        int generator, bool withGlobal)
{
    QByteArray h, bags, mods, gens;
    int bag = 0, gen = 0, mod = 0;
    const auto zone = [&](int reference) {
        bags += u16(gen) + u16(mod);
        gens += u16(17) + u16(bag * 10); // pan, so zones differ
        ++gen;
        if (reference >= 0) {
            gens += u16(generator) + u16(reference);
            ++gen;
        }
        mods += u16(2) + u16(48) + u16(bag) + u16(0) + u16(0); // velocity to attenuation
        ++mod;
        ++bag;
    };
    const auto header = [&](QByteArray record) {
        record.replace(bagField, 2, u16(bag));
        h += record;
    };
    for (qsizetype i = 0; i < headers.size(); ++i) {
        header(headers[i]);
        if (withGlobal)
            zone(-1);
        for (int reference : references[i])
            zone(reference);
    }
    header(name20(terminal) + QByteArray(bagField == 24 ? 18 : 2, '\0'));
    bags += u16(gen) + u16(mod);
    gens += QByteArray(4, '\0');
    mods += QByteArray(10, '\0');
    return chunk(ids[0], h) + chunk(ids[1], bags) + chunk(ids[2], mods) + chunk(ids[3], gens);
}

inline QByteArray bytes(const Font& font)
{
    const QByteArray info = "INFO" + chunk("ifil", u16(2) + u16(1)) + chunk("isng", QByteArray("EMU8000", 8))
                            + chunk("INAM", QByteArray("Tiny test font\0", 16));
    const int step = SampleFrames + SamplePad;
    const QByteArray sdta = "sdta" + chunk("smpl", QByteArray(font.samples.size() * step * 2, '\0'));
    QList<QByteArray> presetHeaders, instrumentHeaders;
    QList<QList<int>> presetRefs, instrumentRefs;
    for (const Preset& preset : font.presets) {
        presetHeaders.append(name20(preset.name) + u16(preset.program) + u16(preset.bank) + u16(0)
                             + u32(0) + u32(0) + u32(0));
        presetRefs.append(preset.instruments);
    }
    for (const Instrument& instrument : font.instruments) {
        instrumentHeaders.append(name20(instrument.name) + u16(0));
        instrumentRefs.append(instrument.samples);
    }
    QByteArray shdr;
    for (qsizetype i = 0; i < font.samples.size(); ++i) {
        const quint32 start = quint32(i * step);
        shdr += name20(font.samples[i].name) + u32(start) + u32(start + SampleFrames)
                + u32(start + 8) + u32(start + SampleFrames - 8) + u32(22050) + QByteArray(1, 60)
                + QByteArray(1, 0) + u16(font.samples[i].link) + u16(font.samples[i].type);
    }
    shdr += name20("EOS") + QByteArray(26, '\0');
    const QByteArray pdta = "pdta"
                            + level(presetHeaders, presetRefs, {"phdr", "pbag", "pmod", "pgen"}, 24, "EOP",
                                    41, true)
                            + level(instrumentHeaders, instrumentRefs, {"inst", "ibag", "imod", "igen"},
                                    20, "EOI", 53, false)
                            + chunk("shdr", shdr);
    return chunk("RIFF", "sfbk" + chunk("LIST", info) + chunk("LIST", sdta) + chunk("LIST", pdta));
}

inline bool write(const Font& font, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes(font)) == bytes(font).size();
}

// The preset data list of a soundfont file's bytes, split into its chunks.
inline QList<std::pair<QByteArray, QByteArray>> presetChunks(const QByteArray& file)
{
    QList<std::pair<QByteArray, QByteArray>> chunks;
    const qsizetype list = file.indexOf("pdtaphdr");
    for (qsizetype pos = list + 4; list >= 0 && pos + 8 <= file.size();) {
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + pos + 4);
        chunks.append({file.mid(pos, 4), file.mid(pos + 8, size)});
        pos += 8 + size;
    }
    return chunks;
}

// Every preset of a soundfont's bytes, one line each:
// "bank:program name | pan modulators | instrument (pan modulators) [sample~partner ...] ...".
inline QStringList describe(const QByteArray& file)
{
    QHash<QByteArray, QByteArray> c;
    for (const auto& [id, body] : presetChunks(file))
        c.insert(id, body);
    const auto at16 = [&](const char* id, int record, int size, int field) {
        return int(qFromLittleEndian<quint16>(c[id].constData() + record * size + field));
    };
    const auto name = [&](const char* id, int record, int size) {
        return QString::fromLatin1(c[id].mid(record * size, 20).split('\0').first());
    };
    // A zone's generators as text, with what it names through generator described by refer.
    const auto zoneText = [&](const char* bag, const char* gen, int z, int generator,
                              const std::function<QString(int)>& refer) {
        QString text;
        for (int g = at16(bag, z, 4, 0); g < at16(bag, z + 1, 4, 0); ++g) {
            const int amount = at16(gen, g, 4, 2);
            text += at16(gen, g, 4, 0) == generator ? refer(amount)
                                                    : QStringLiteral("g%1=%2 ").arg(at16(gen, g, 4, 0)).arg(amount);
        }
        return text + QStringLiteral("m%1 ").arg(at16(bag, z + 1, 4, 2) - at16(bag, z, 4, 2));
    };
    const auto sample = [&](int s) {
        const bool stereo = at16("shdr", s, 46, 44) != 1;
        return name("shdr", s, 46)
               + (stereo ? QStringLiteral("~") + name("shdr", at16("shdr", s, 46, 42), 46) : QString())
               + QStringLiteral(" ");
    };
    const auto instrument = [&](int i) {
        QString text = QStringLiteral("(%1: ").arg(name("inst", i, 22));
        for (int z = at16("inst", i, 22, 20); z < at16("inst", i + 1, 22, 20); ++z)
            text += zoneText("ibag", "igen", z, 53, sample);
        return text + QStringLiteral(") ");
    };
    QStringList presets;
    for (int p = 0; p + 1 < int(c["phdr"].size() / 38); ++p) {
        QString text = QStringLiteral("%1:%2 %3 | ")
                           .arg(at16("phdr", p, 38, 22))
                           .arg(at16("phdr", p, 38, 20))
                           .arg(name("phdr", p, 38));
        for (int z = at16("phdr", p, 38, 24); z < at16("phdr", p + 1, 38, 24); ++z)
            text += zoneText("pbag", "pgen", z, 41, instrument);
        presets.append(text.trimmed());
    }
    return presets;
}

} // namespace TinySoundFont
