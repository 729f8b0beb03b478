/*
 * Converts between the tool's note syntax and CNote, and renders notes and intervals as JSON
 * objects with keys in a fixed order. Interval names are read in both languages by switching the
 * global language source.
 */
#include "tool/TheoryJson.h"

#include "text/TextTable.h"
#include "theory/CInterval.h"
#include "theory/CNote.h"
#include "tool/JsonOut.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A letter's index in this string is its number, 0 for C through 6 for B.
constexpr char kLetters[] = "CDEFGAB";

int accidentalOf(const QString& sign)
{
    if (sign == QLatin1String("#"))
        return 1;
    if (sign == QLatin1String("x"))
        return 2;
    if (sign == QLatin1String("b"))
        return -1;
    if (sign == QLatin1String("bb"))
        return -2;
    // Empty or unknown text means no accidental; the pattern lets only #, x, b, bb or nothing
    // through.
    return 0;
}

QString signOf(int accidental)
{
    // Indexed by accidental + 2, so -2..2 map to bb, b, none, # and x.
    static const char* const signs[] = {"bb", "b", "", "#", "x"};
    return QLatin1String(signs[accidental + 2]);
}

QString field(const char* key, const QString& value)
{
    return JsonString(QLatin1String(key)) + u':' + value;
}

QString field(const char* key, int value)
{
    return field(key, QString::number(value));
}

// Names are read through the language source; English is left in force afterwards.
QString nameIn(int lang, const CInterval& interval)
{
    SetLangSource([lang] { return lang; });
    return interval.Name();
}

} // namespace

std::optional<CNote> ParseNoteArg(const QString& text)
{
    // Anchored at both ends, so "H4", "C11" and "c4" fail. The captures are the letter, the
    // optional accidental and the octave.
    static const QRegularExpression pattern(QStringLiteral("^([A-G])(#|x|bb|b)?(10|[0-9])$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int octave = m.captured(3).toInt();
    // E.g. "F#4" gives letter 3, accidental 1 and octave 4.
    const int letter = static_cast<int>(QLatin1String(kLetters).indexOf(m.captured(1)));
    CNote note;
    note.Value(letter, accidentalOf(m.captured(2)), octave);
    return note;
}

QString SpelledNote(const CNote& note)
{
    return QLatin1Char(kLetters[note.Note()]) + signOf(note.Accidental()) +
           QString::number(note.Octave());
}

QString NoteJson(const CNote& note)
{
    const QStringList fields{
        field("letter", note.Note()),
        field("accidental", note.Accidental()),
        field("octave", note.Octave()),
        field("midi", note.MIDIVal()),
        field("spelled", JsonString(SpelledNote(note))),
    };
    return u'{' + fields.join(u',') + u'}';
}

QString IntervalJson(const CInterval& interval)
{
    // Spanish is read first and English last, so English is in force once this returns.
    const QString spanish = nameIn(Lang::Spanish, interval);
    const QString english = nameIn(Lang::English, interval);
    const QStringList fields{
        field("note1", NoteJson(*interval.Note1())), field("note2", NoteJson(*interval.Note2())),
        field("valid", JsonBool(interval.Valid())),  field("id", interval.ID()),
        field("name_en", JsonString(english)),       field("name_es", JsonString(spanish)),
        field("semitones", interval.Semitones()),    field("direction", interval.Direction()),
    };
    return u'{' + fields.join(u',') + u'}';
}
