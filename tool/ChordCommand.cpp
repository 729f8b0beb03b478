/*
 * Answers the chord command: it checks the chord type ID, the root note and an optional inversion,
 * builds the chord and prints it as one JSON object. Each name is taken twice, once per language,
 * by switching the global language source before each read. The English read comes last, so
 * English stays in force afterwards.
 */
#include "text/TextTable.h"
#include "theory/CChord.h"
#include "tool/JsonOut.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QStringList>

#include <functional>

namespace {

// Joins a quoted key with value, which must already be JSON text.
QString field(const char* key, const QString& value)
{
    return JsonString(QLatin1String(key)) + u':' + value;
}

// Names are read through the language source; English is left in force afterwards.
QString inLanguage(int lang, const std::function<QString()>& text)
{
    SetLangSource([lang] { return lang; });
    return text();
}

QString ChordJson(const CChord& chord, bool valid)
{
    // Spanish is read first and English second. This order leaves English in force, and LongName
    // below is read in it, hence its "_en" key.
    const QString spanish = inLanguage(Lang::Spanish, [&] { return chord.Name(); });
    const QString english = inLanguage(Lang::English, [&] { return chord.Name(); });
    const QString longName = chord.LongName();
    QStringList notes;
    for (int i = 1; i <= chord.Notes(); ++i)
        notes.append(NoteJson(*chord.Note(i)));
    const QStringList fields{
        field("id", QString::number(chord.ID())),
        field("inversion", QString::number(chord.Inversion())),
        field("valid", JsonBool(valid)),
        field("name_en", JsonString(english)),
        field("name_es", JsonString(spanish)),
        field("long_name_en", JsonString(longName)),
        field("notes", u'[' + notes.join(u',') + u']'),
    };
    return u'{' + fields.join(u',') + u'}';
}

} // namespace

// chord ID NOTE [INVERSION] -> chord type ID built on NOTE, then inverted (1 root position .. 5)
ToolResult RunChordCommand(const QStringList& args)
{
    if (args.size() < 2 || args.size() > 3)
        return ToolUsageError(QStringLiteral("usage: chord ID NOTE [INVERSION]"));
    bool ok = false;
    const int id = args[0].toInt(&ok);
    if (!ok || id < 1 || id > CChord::kTypes)
        return ToolUsageError(QStringLiteral("chord ID must be 1..38: ") + args[0]);
    const std::optional<CNote> root = ParseNoteArg(args[1]);
    if (!root)
        return ToolUsageError(QStringLiteral("not a note: ") + args[1]);
    // Root position unless a third argument is given.
    int inversion = 1;
    if (args.size() == 3) {
        inversion = args[2].toInt(&ok);
        if (!ok || inversion < 1 || inversion > 5)
            return ToolUsageError(QStringLiteral("inversion must be 1..5: ") + args[2]);
    }
    CChord chord;
    // A false result is reported in "valid" rather than refused, and the chord is printed either
    // way.
    const bool valid = chord.Value(id, root->Note(), root->Accidental(), root->Octave(), inversion);
    return ToolOk(ChordJson(chord, valid));
}
