/*
 * Builds a scale from a type ID and a tonic note and prints it as one JSON object. The object
 * holds the ID, whether the build succeeded, English names, the key signature, the sharp and flat
 * letters and every note. Small helpers assemble each member as text in a fixed key order.
 */
#include "text/TextTable.h"
#include "theory/CScale.h"
#include "tool/JsonOut.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QStringList>

namespace {

QString field(const char* key, const QString& value)
{
    return JsonString(QLatin1String(key)) + u':' + value;
}

QString array(const QStringList& items)
{
    return u'[' + items.join(u',') + u']';
}

// Calls the given CScale getter for positions 1..count, with count taken from Sharps() or Flats().
// A count of 0 yields "[]".
QString letters(int count, int (CScale::*letter)(int) const, const CScale& scale)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items.append(QString::number((scale.*letter)(i)));
    return array(items);
}

QString ScaleJson(const CScale& scale, bool valid)
{
    // English is set before any name is read, and it stays in force after this returns.
    SetLangSource([] { return Lang::English; });
    QStringList notes;
    for (int i = 1; i <= scale.Notes(); ++i)
        notes.append(NoteJson(*scale.Note(i)));
    const QStringList fields{
        field("id", QString::number(scale.ID())),
        field("valid", JsonBool(valid)),
        field("name_en", JsonString(scale.Name())),
        field("long_name_en", JsonString(scale.LongName())),
        field("key_name_en", JsonString(scale.KeyName())),
        field("key_signature", QString::number(scale.KeySignature())),
        field("sharps", letters(scale.Sharps(), &CScale::Sharp, scale)),
        field("flats", letters(scale.Flats(), &CScale::Flat, scale)),
        field("notes", array(notes)),
    };
    return u'{' + fields.join(u',') + u'}';
}

} // namespace

// scale ID NOTE -> scale type ID built on NOTE with its key signature (letters 0 C .. 6 B)
ToolResult RunScaleCommand(const QStringList& args)
{
    if (args.size() != 2)
        return ToolUsageError(QStringLiteral("usage: scale ID NOTE"));
    bool ok = false;
    const int id = args[0].toInt(&ok);
    if (!ok || id < 1 || id > CScale::kTypes)
        return ToolUsageError(QStringLiteral("scale ID must be 1..25: ") + args[0]);
    const std::optional<CNote> tonic = ParseNoteArg(args[1]);
    if (!tonic)
        return ToolUsageError(QStringLiteral("not a note: ") + args[1]);
    CScale scale;
    // The result of Value is only reported: the scale is printed even when Value returns false.
    const bool valid = scale.Value(id, tonic->Note(), tonic->Accidental(), tonic->Octave());
    return ToolOk(ScaleJson(scale, valid));
}
