/*
 * Finds the installed engraving font and maps its glyph names to glyph indexes by parsing the
 * OpenType file's CFF table directly. Reader bounds-checks every big-endian read, so a malformed
 * file gives empty results rather than a read outside the data. GlyphIndexes locates the CFF
 * table, then reads the Name, Top DICT and String INDEXes in order, since each starts where the
 * one before ends. The first Top DICT gives the charset and CharStrings offsets, and the
 * CharStrings count bounds how many charset ids are read.
 */
#include "notation/CEngravingFontFile.h"

#include <QDir>
#include <QFileInfo>
#include <QVersionNumber>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// CFF string ids below this are the format's standard strings, which name no music glyph.
constexpr int kStandardStrings = 391;
// Top DICT operator codes whose operand is an offset from the start of the CFF table.
constexpr quint8 kCharsetOperator = 15;
constexpr quint8 kCharStringsOperator = 17;

// Big-endian reads that refuse to leave the data.
class Reader {
public:
    explicit Reader(QByteArrayView data) : m_data(data) {}
    std::optional<quint32> read(qsizetype at, int bytes) const
    {
        // Widths stop at four so the value fits in 32 bits; on a 4-byte view, read(3, 2) fails
        // because 3 + 2 > 4.
        if (at < 0 || bytes < 1 || bytes > 4 || at + bytes > m_data.size())
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(m_data[at + i]);
        return value;
    }
    QByteArrayView slice(qsizetype at, qsizetype length) const
    {
        // Out of range yields an empty view, so every later read from a Reader built on it fails.
        if (at < 0 || length < 0 || at + length > m_data.size())
            return {};
        return m_data.sliced(at, length);
    }
    qsizetype size() const { return m_data.size(); }

private:
    QByteArrayView m_data;
};

// A CFF INDEX: its items and the offset just after it.
struct Index {
    std::vector<QByteArrayView> items;
    // -1 marks a failed parse; an INDEX read starting there fails at once, since Reader rejects
    // negative offsets.
    qsizetype end = -1;
};

Index readIndex(const Reader& r, qsizetype at)
{
    Index index;
    const auto count = r.read(at, 2);
    if (!count)
        return index;
    // An empty INDEX is only its 2-byte count, with no offset size or offsets.
    if (*count == 0) {
        index.end = at + 2;
        return index;
    }
    const auto offSize = r.read(at + 2, 1);
    if (!offSize || *offSize < 1 || *offSize > 4)
        return index;
    const qsizetype offsets = at + 3;
    // Offsets count from 1 at the byte before the data: with count 2 and offSize 1, offsets fill
    // at+3..at+5, so base is at+5 and offset 1 is byte at+6.
    const qsizetype base = offsets + (*count + 1) * *offSize - 1;
    std::optional<quint32> previous = r.read(offsets, *offSize);
    for (quint32 i = 1; i <= *count && previous; ++i) {
        const auto next = r.read(offsets + i * *offSize, *offSize);
        // A decreasing offset would give a negative length, so the whole INDEX is rejected.
        if (!next || *next < *previous)
            return {};
        index.items.push_back(r.slice(base + *previous, *next - *previous));
        previous = next;
    }
    if (!previous)
        return {};
    index.end = base + *previous;
    return index;
}

// The integer operands of the Top DICT operators we need (charset and CharStrings offsets).
QHash<int, int> readTopDict(QByteArrayView dict)
{
    QHash<int, int> found;
    std::vector<int> operands;
    qsizetype i = 0;
    // Bytes past the end read as 0, so a truncated operand stays inside the DICT.
    auto byte = [&](qsizetype at) { return at < dict.size() ? int(quint8(dict[at])) : 0; };
    while (i < dict.size()) {
        const int b0 = byte(i);
        // Codes 0 to 21 are operators, 12 escaping a second byte; each keeps only its last
        // operand.
        if (b0 <= 21) {
            const int op = b0 == 12 ? 1200 + byte(i + 1) : b0;
            i += b0 == 12 ? 2 : 1;
            if (!operands.empty())
                found.insert(op, operands.back());
            operands.clear();
        } else if (b0 == 28) {
            operands.push_back(qint16((byte(i + 1) << 8) | byte(i + 2)));
            i += 3;
        } else if (b0 == 29) {
            operands.push_back(qint32((quint32(byte(i + 1)) << 24) | (byte(i + 2) << 16) |
                                      (byte(i + 3) << 8) | byte(i + 4)));
            i += 5;
        } else if (b0 == 30) {
            // Real numbers end at a nibble of 0xf; their value is not needed here.
            ++i;
            // Stops at the byte holding a 0xf nibble; the ++i after the loop skips that byte.
            while (i < dict.size() && (byte(i) & 0x0f) != 0x0f && (byte(i) >> 4) != 0x0f)
                ++i;
            ++i;
            operands.push_back(0);
        } else if (b0 >= 32 && b0 <= 246) {
            // 32 gives -107 and 246 gives 107.
            operands.push_back(b0 - 139);
            ++i;
        } else if (b0 >= 247 && b0 <= 250) {
            // 247 then 0 gives 108; 250 then 255 gives 1131.
            operands.push_back((b0 - 247) * 256 + byte(i + 1) + 108);
            i += 2;
        } else if (b0 >= 251 && b0 <= 254) {
            operands.push_back(-(b0 - 251) * 256 - byte(i + 1) - 108);
            i += 2;
        } else {
            ++i;
        }
    }
    return found;
}

// String ids of glyphs 1.. in order (glyph 0 is .notdef).
std::vector<quint32> readCharset(const Reader& r, qsizetype at, quint32 glyphs)
{
    std::vector<quint32> sids;
    const auto format = r.read(at, 1);
    if (!format || glyphs == 0)
        return sids;
    qsizetype p = at + 1;
    // The glyph count includes .notdef, so glyphs - 1 ids are read.
    while (sids.size() + 1 < glyphs) {
        if (*format == 0) {
            const auto sid = r.read(p, 2);
            if (!sid)
                return {};
            sids.push_back(*sid);
            p += 2;
            continue;
        }
        const int countBytes = *format == 1 ? 1 : 2;
        const auto first = r.read(p, 2);
        const auto left = r.read(p + 2, countBytes);
        if (*format > 2 || !first || !left)
            return {};
        // A range holds left + 1 ids: first 400 with left 2 gives 400, 401, 402, cut short at the
        // glyph count.
        for (quint32 k = 0; k <= *left && sids.size() + 1 < glyphs; ++k)
            sids.push_back(*first + k);
        p += 2 + countBytes;
    }
    return sids;
}

// The CFF table's place in the OpenType file.
std::optional<std::pair<qsizetype, qsizetype>> cffTable(const Reader& file)
{
    const auto tables = file.read(4, 2);
    for (quint32 i = 0; tables && i < *tables; ++i) {
        // After the 12-byte header come 16-byte records: tag, checksum, offset, length.
        const qsizetype entry = 12 + 16 * qsizetype(i);
        const auto tag = file.read(entry, 4);
        const auto offset = file.read(entry + 8, 4);
        const auto length = file.read(entry + 12, 4);
        if (tag && offset && length && *tag == 0x43464620) // "CFF "
            return std::make_pair(qsizetype(*offset), qsizetype(*length));
    }
    return std::nullopt;
}

} // namespace

QString CEngravingFontFile::Locate(const QStringList& roots)
{
    for (const QString& root : roots) {
        QStringList versions = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // Numeric comparison puts 2.24.3 before 2.9.1, where string order would not.
        std::sort(versions.begin(), versions.end(), [](const QString& a, const QString& b) {
            return QVersionNumber::fromString(a) > QVersionNumber::fromString(b);
        });
        for (const QString& version : versions) {
            const QString path =
                QDir(root).filePath(version + QStringLiteral("/fonts/otf/") + kFileName);
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return {};
}

QHash<QString, int> CEngravingFontFile::GlyphIndexes(const QByteArray& otf)
{
    QHash<QString, int> names;
    const Reader file(otf);
    const auto table = cffTable(file);
    if (!table)
        return names;
    const Reader cff(file.slice(table->first, table->second));
    // Header byte 2 is the header size, which is where the Name INDEX starts.
    const auto headerSize = cff.read(2, 1);
    if (!headerSize)
        return names;
    const Index fontNames = readIndex(cff, *headerSize);
    const Index topDicts = readIndex(cff, fontNames.end);
    const Index strings = readIndex(cff, topDicts.end);
    // A failed INDEX leaves end at -1, so every INDEX after it fails too; checking the last one
    // covers all three.
    if (topDicts.items.empty() || strings.end < 0)
        return names;
    const QHash<int, int> top = readTopDict(topDicts.items.front());
    if (!top.contains(kCharsetOperator) || !top.contains(kCharStringsOperator))
        return names;
    // The first two bytes of the CharStrings INDEX are its count, the number of glyphs.
    const auto glyphs = cff.read(top.value(kCharStringsOperator), 2);
    if (!glyphs)
        return names;
    const std::vector<quint32> sids = readCharset(cff, top.value(kCharsetOperator), *glyphs);
    for (size_t i = 0; i < sids.size(); ++i) {
        // String id 391 is String INDEX item 0; sids[i] names glyph i + 1 because glyph 0 is
        // skipped.
        const qsizetype custom = qsizetype(sids[i]) - kStandardStrings;
        if (custom >= 0 && custom < qsizetype(strings.items.size()))
            names.insert(QString::fromLatin1(strings.items[custom]), int(i + 1));
    }
    return names;
}
