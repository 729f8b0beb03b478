#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The engraving font's file (LilyPond's Emmentaler): where it is installed and its glyphs by
// name. Reading only; nothing here needs a display.
class CEngravingFontFile {
public:
    static constexpr const char* kFileName = "emmentaler-20.otf";

    // The font under <root>/<version>/fonts/otf/, the newest version first; empty when none is.
    static QString Locate(const QStringList& roots = {QStringLiteral("/usr/share/lilypond")});
    // Glyph indexes by their names in the font's CFF charset; empty for a file that is not one.
    static QHash<QString, int> GlyphIndexes(const QByteArray& otf);
};
