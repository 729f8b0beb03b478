/*
 * Turns one harmonic-function question into a single JSON object. The scale and function labels
 * are each read in Spanish and in English by switching the global language source. The English
 * reads come last, so English stays in force when the function returns.
 */
#include "tool/FunctionJson.h"

#include "exercises/functions/FunctionQuestion.h"
#include "text/TextTable.h"
#include "tool/JsonOut.h"
#include "tool/TheoryJson.h"

#include <QStringList>

#include <functional>

namespace {

QString field(const char* key, const QString& value)
{
    return JsonString(QLatin1String(key)) + u':' + value;
}

// Numbers are written as bare JSON numbers through the text overload.
QString field(const char* key, int value)
{
    return field(key, QString::number(value));
}

// Texts are read through the language source; English is left in force afterwards.
QString inLanguage(int lang, const std::function<QString()>& text)
{
    SetLangSource([lang] { return lang; });
    return text();
}

} // namespace

QString FunctionQuestionJson(const FunctionQuestion& q)
{
    const QString scaleEs = inLanguage(Lang::Spanish, [&] { return FunctionScaleLabel(q); });
    const QString labelEs = inLanguage(Lang::Spanish, [&] { return LoadText(q.labelId); });
    const QString scaleEn = inLanguage(Lang::English, [&] { return FunctionScaleLabel(q); });
    // Read without a switch, since the call above has already left English in force.
    const QString labelEn = LoadText(q.labelId);
    QStringList notes;
    for (int i = 1; i <= q.chord.Notes(); ++i)
        notes.append(NoteJson(*q.chord.Note(i)));
    // The notes are listed from 1 up to the chord's note count.
    const QStringList fields{
        field("scale_type", q.scaleType),
        field("tonic", NoteJson(q.tonic)),
        field("scale_valid", JsonBool(q.scaleValid)),
        field("key_signature", q.scale.KeySignature()),
        field("scale_label_en", JsonString(scaleEn)),
        field("scale_label_es", JsonString(scaleEs)),
        field("family", q.family),
        field("degree", q.degree),
        field("label_id", q.labelId),
        field("label_en", JsonString(labelEn)),
        field("label_es", JsonString(labelEs)),
        field("chord_id", q.chord.ID()),
        field("inversion", q.chord.Inversion()),
        field("notes", u'[' + notes.join(u',') + u']'),
    };
    return u'{' + fields.join(u',') + u'}';
}
