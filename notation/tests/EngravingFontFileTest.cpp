/*
 * Tests how CEngravingFontFile finds a font under version directories and reads glyph names from
 * font bytes. The first test builds empty files in a temporary tree. The others use the installed
 * font when Locate finds one; otherwise one skips and the other runs its damaged-data checks on
 * empty data.
 */
#include "notation/CEngravingFontFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void touch(const QString& path)
{
    // Creates the parent directories and an empty file. The ASSERT ends only this helper when it
    // fails.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(EngravingFontFile, TheNewestInstalledVersionIsFound)
{
    QTemporaryDir root;
    const QString otf = QStringLiteral("/fonts/otf/emmentaler-20.otf");
    touch(root.filePath(QStringLiteral("2.9.0") + otf));
    touch(root.filePath(QStringLiteral("2.24.1") + otf));
    touch(root.filePath(QStringLiteral("2.25.3/fonts/otf/emmentaler-26.otf")));
    QDir().mkpath(root.filePath(QStringLiteral("2.30.0")));
    // 2.24.1 wins over 2.9.0, so versions compare by number and not as text. 2.25.3 holds a
    // differently named file and 2.30.0 holds none, so both are passed over.
    EXPECT_EQ(CEngravingFontFile::Locate({root.path()}),
              root.filePath(QStringLiteral("2.24.1") + otf));
    // A root that does not exist yields an empty path.
    EXPECT_EQ(CEngravingFontFile::Locate({root.filePath(QStringLiteral("none"))}), QString());
}

TEST(EngravingFontFile, TheInstalledFontNamesEverySignWeDraw)
{
    const QString path = CEngravingFontFile::Locate();
    if (path.isEmpty())
        GTEST_SKIP() << "lilypond-fonts is not installed";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QHash<QString, int> glyphs = CEngravingFontFile::GlyphIndexes(file.readAll());
    QSet<int> seen;
    for (const char* name :
         {"clefs.G", "clefs.F", "clefs.C", "noteheads.s0", "accidentals.sharp", "accidentals.flat",
          "accidentals.natural", "accidentals.doublesharp", "accidentals.flatflat"}) {
        // Missing names read as -1, so the check rejects both a missing name and index 0.
        const int index = glyphs.value(QString::fromLatin1(name), -1);
        EXPECT_GT(index, 0) << name;
        seen.insert(index);
    }
    // Nine distinct indexes means no two of the nine names share a glyph.
    EXPECT_EQ(seen.size(), 9);
}

TEST(EngravingFontFile, DamagedFilesGiveNoNamesAndNoCrash)
{
    const QString path = CEngravingFontFile::Locate();
    QByteArray font;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        font = file.readAll();
    EXPECT_TRUE(CEngravingFontFile::GlyphIndexes({}).isEmpty());
    EXPECT_TRUE(CEngravingFontFile::GlyphIndexes("OTTO\0\0\0\0garbage").isEmpty());
    EXPECT_TRUE(CEngravingFontFile::GlyphIndexes(QByteArray(4096, '\xff')).isEmpty());
    // Cut anywhere, a font reads as far as it is whole and never beyond its end.
    const qsizetype whole = CEngravingFontFile::GlyphIndexes(font).size();
    // Cuts every 997 bytes; no prefix may yield more names than the whole file.
    for (qsizetype length = 0; length < font.size(); length += 997)
        EXPECT_LE(CEngravingFontFile::GlyphIndexes(font.left(length)).size(), whole);
    QByteArray scrambled = font;
    // Flips bits in every 131st byte from offset 12 on, leaving the 12-byte OpenType header whole
    // so parsing reaches the damage.
    for (qsizetype i = 12; i < scrambled.size(); i += 131)
        scrambled[i] = char(scrambled[i] ^ 0x5a);
    for (const int index : CEngravingFontFile::GlyphIndexes(scrambled))
        EXPECT_GT(index, 0);
}

} // namespace
