/*
 * Tests the Windows-1252 codec both ways. It checks sampled pairs from each region of the page,
 * that all 256 bytes decode to distinct characters and encode back unchanged, and that each
 * character off the page becomes a single '?'.
 */
#include "store/Windows1252.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

struct Mapping {
    char32_t codePoint;
    unsigned char byte;
};

// Samples from each region of the page: ASCII, the 0x80-0x9F block, its holes, Latin-1.
const Mapping kMappings[] = {
    {U'\0', 0x00},     {U'A', 0x41},      {U'~', 0x7E},      {U'\x7F', 0x7F},   {U'€', 0x80},
    {U'‚', 0x82},      {U'ƒ', 0x83},      {U'…', 0x85},      {U'ˆ', 0x88},      {U'Š', 0x8A},
    {U'Œ', 0x8C},      {U'Ž', 0x8E},      {U'‘', 0x91},      {U'”', 0x94},      {U'—', 0x97},
    {U'˜', 0x98},      {U'™', 0x99},      {U'œ', 0x9C},      {U'ž', 0x9E},      {U'Ÿ', 0x9F},
    {U'\u0081', 0x81}, {U'\u008D', 0x8D}, {U'\u008F', 0x8F}, {U'\u0090', 0x90}, {U'\u009D', 0x9D},
    {U'\u00A0', 0xA0}, {U'é', 0xE9},      {U'ñ', 0xF1},      {U'¿', 0xBF},      {U'ÿ', 0xFF},
};

// Builds a string from a single UCS-4 code point, so cases can name characters by number as well
// as by literal.
QString fromCodePoint(char32_t codePoint) {
    return QString::fromUcs4(&codePoint, 1);
}

TEST(Windows1252Test, MapsEachRegionBothWays) {
    for (const Mapping& m : kMappings) {
        SCOPED_TRACE(int(m.byte));
        const QByteArray byte(1, char(m.byte));
        EXPECT_EQ(Windows1252::toUnicode(byte), fromCodePoint(m.codePoint));
        EXPECT_EQ(Windows1252::fromUnicode(fromCodePoint(m.codePoint)), byte);
    }
}

TEST(Windows1252Test, EveryByteReadsAsADistinctCharacterAndWritesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Windows1252::toUnicode(all);
    // One character per byte means no byte is dropped or expanded; 256 distinct characters means
    // even the holes in the 0x80-0x9F block decode to characters of their own.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 256);
    EXPECT_EQ(Windows1252::fromUnicode(text), all);
}

TEST(Windows1252Test, CharactersOutsideThePageBecomeOneQuestionMarkEach) {
    const struct {
        const char* name;
        QString text;
        QByteArray bytes;
    } cases[] = {
        {"C1 control the page maps elsewhere", fromCodePoint(0x80), "?"},
        {"Latin Extended-A", QStringLiteral(u"Ā"), "?"},
        {"CJK", QStringLiteral(u"日本"), "??"},
        {"surrogate pair is one character", QStringLiteral(u"a😀b"), "a?b"},
        {"lone surrogate", QString(QChar(0xD800)) + u'x', "?x"},
        {"replacement character", fromCodePoint(0xFFFD), "?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Any character the page does not hold writes one '?': a surrogate pair, a lone surrogate,
        // or a C1 control whose byte the page gives to another character.
        EXPECT_EQ(Windows1252::fromUnicode(c.text), c.bytes);
    }
}

} // namespace
