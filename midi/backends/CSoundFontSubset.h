#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

// A soundfont's preset data, read once, and the same file as it reads holding the presets of
// only some program numbers: its own bytes up to the preset data, then preset data of ours with
// those presets, their instruments and their samples. FluidSynth keeps a table for every zone of
// every preset it loads (some 10 MiB for a General MIDI soundfont); this lets it load only the
// instruments a student hears.
class CSoundFontSubset {
public:
    // Nothing when the file is not a soundfont whose preset data we can follow to the last
    // index (the reason is logged): such a file is loaded whole and judged by the synthesizer.
    static std::optional<CSoundFontSubset> Read(const QString& path);
    static std::optional<CSoundFontSubset> Read(QIODevice& file);

    // Where the file's preset data list begins; the bytes before it are read from the file.
    qint64 presetDataOffset() const { return m_presetDataOffset; }
    // The file's first 12 bytes with the length of a file whose preset data list is
    // presetDataSize bytes long.
    QByteArray header(qint64 presetDataSize) const;
    // The preset data list (header included) holding every preset of these program numbers in
    // every bank; empty when the soundfont has none of them.
    QByteArray presetData(const QSet<int>& programs) const;

private:
    // One chunk of the preset data: its records of a fixed size, the terminal one included.
    struct Records {
        QByteArray bytes;
        int size = 1;
        int count() const { return int(bytes.size() / size); }
        const char* at(int index) const { return bytes.constData() + qsizetype(index) * size; }
    };
    // One level of the preset data: presets or instruments, with their zones.
    struct Level {
        std::array<const char*, 4> ids; // its four chunks, in the order a soundfont holds them
        Records headers;
        int bagField = 0; // where a header holds the index of its first zone
        Records bags;
        Records modulators;
        Records generators;
    };

    // Each returns what is wrong with the data, or nothing.
    const char* readPresetData(const QByteArray& list);
    const char* consistent(const Level& level, int refGenerator, int refCount) const;
    static QList<int> referenced(const Level& level, const QList<int>& headers, int generator);
    static QByteArray build(const Level& level, const QList<int>& headers, int generator,
                            const QHash<int, int>& renumber);
    QByteArray sampleHeaders(const QList<int>& samples) const;

    QByteArray m_header;
    qint64 m_presetDataOffset = 0;
    Level m_presets;
    Level m_instruments;
    Records m_samples;
};
