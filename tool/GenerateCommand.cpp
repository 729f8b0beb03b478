/*
 * Prints generated exercise questions, one JSON object per line. The kind named first decides
 * which flags are accepted and which maker runs. parseFlags, number and idList throw UsageError on
 * any bad flag, and the maker checks the rest while it sets up a generator, so every usage error
 * is raised before any line is written. The maker returns a Question closure that holds its
 * generator by shared pointer, so state such as an interval's alternating direction carries over
 * from one call to the next. SeedScope fixes or releases the random seed around the whole run.
 */
#include "exercises/functions/CFunctionQuestionPlan.h"
#include "generate/CAleaChord.h"
#include "generate/CAleaInterval.h"
#include "generate/CAleaMelody.h"
#include "generate/CAleaScale.h"
#include "generate/CRandomSource.h"
#include "generate/KeyTable.h"
#include "tool/FunctionJson.h"
#include "tool/JsonOut.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace {

const char* const kUsage =
    "usage: generate interval|chord|scale|melody|function [--count N] [--seed S] [--min MIDI] "
    "[--max MIDI] [options]";

// Upper bound of --count; the lower bound is 1.
constexpr int kMaxCount = 1000000;

// Flags given as --name value, plus the switches that take no value.
struct Flags {
    // When a value flag is given twice, the last value wins.
    QMap<QString, QString> values;
    // A switch given twice is listed twice.
    QStringList switches;

    bool has(const char* name) const { return values.contains(QLatin1String(name)); }
    QString value(const char* name) const { return values.value(QLatin1String(name)); }
};

class UsageError {
public:
    explicit UsageError(QString message) : m_message(std::move(message)) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

Flags parseFlags(const QStringList& args, const QStringList& valueFlags,
                 const QStringList& switchFlags)
{
    Flags flags;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An argument without "--" gets an empty name, matches neither list and is reported as an
        // unknown option.
        const QString name = arg.startsWith(QLatin1String("--")) ? arg.mid(2) : QString();
        if (switchFlags.contains(name)) {
            flags.switches.append(name);
        } else if (valueFlags.contains(name)) {
            // A value flag given as the last argument has nothing after it to take.
            if (i + 1 >= args.size())
                throw UsageError(QStringLiteral("missing value for ") + arg);
            flags.values.insert(name, args[++i]);
        } else {
            throw UsageError(QStringLiteral("unknown option: ") + arg);
        }
    }
    return flags;
}

qint64 number(const Flags& flags, const char* name, qint64 fallback, qint64 low, qint64 high)
{
    // An absent flag gives fallback without any range check.
    if (!flags.has(name))
        return fallback;
    bool ok = false;
    const qint64 value = flags.value(name).toLongLong(&ok);
    // E.g. "--count 0" fails with "--count must be a number in 1..1000000: 0".
    if (!ok || value < low || value > high)
        throw UsageError(QStringLiteral("--%1 must be a number in %2..%3: %4")
                             .arg(QLatin1String(name))
                             .arg(low)
                             .arg(high)
                             .arg(flags.value(name)));
    return value;
}

// "1,2,5" -> {1, 2, 5}; every element in low..high.
QList<qint32> idList(const Flags& flags, const char* name, const QList<qint32>& fallback, int low,
                     int high)
{
    // The fallback list is returned as given, without a check against low..high.
    if (!flags.has(name))
        return fallback;
    QList<qint32> ids;
    // Parts are trimmed, so "1, 2" works. An empty part, as in "1,,2", fails toInt and is refused.
    // Duplicates are kept.
    for (const QString& part : flags.value(name).split(u',')) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (!ok || id < low || id > high)
            throw UsageError(QStringLiteral("--%1 takes numbers in %2..%3 separated by commas: %4")
                                 .arg(QLatin1String(name))
                                 .arg(low)
                                 .arg(high)
                                 .arg(flags.value(name)));
        ids.append(id);
    }
    return ids;
}

// IDs 1..count; a count of zero gives an empty list.
QList<qint32> allOf(int count)
{
    QList<qint32> ids;
    for (int id = 1; id <= count; ++id)
        ids.append(id);
    return ids;
}

QString field(const char* key, const QString& value)
{
    return JsonString(QLatin1String(key)) + u':' + value;
}

QString field(const char* key, qint64 value)
{
    return field(key, QString::number(value));
}

QString object(const QStringList& fields)
{
    return u'{' + fields.join(u',') + u'}';
}

// noteAt is called with positions 1..count.
template <typename Notes> QString noteArray(int count, const Notes& noteAt)
{
    QStringList notes;
    for (int i = 1; i <= count; ++i)
        notes.append(NoteJson(noteAt(i)));
    return u'[' + notes.join(u',') + u']';
}

// Applies the range flags through the generator's own acceptance rules.
template <typename Generator> void applyRange(const Flags& flags, Generator& generator)
{
    // Each bound is set only when its flag is given, after 0..127 is enforced; the 0 fallback is
    // never used.
    if (flags.has("min"))
        generator.setMinMIDIVal(qint32(number(flags, "min", 0, 0, 127)));
    if (flags.has("max"))
        generator.setMaxMIDIVal(qint32(number(flags, "max", 0, 0, 127)));
}

using Question = std::function<QString()>;

Question intervalQuestions(const Flags& flags)
{
    auto alea = std::make_shared<CAleaInterval>();
    alea->setIntervals(idList(flags, "intervals", allOf(CInterval::kTypes), 1, CInterval::kTypes));
    alea->setAccidentals(qint32(number(flags, "accidentals", 1, -100, 100)));
    const QString direction = flags.has("direction") ? flags.value("direction") : "1";
    if (direction != QLatin1String("1") && direction != QLatin1String("-1") &&
        direction != QLatin1String("both"))
        throw UsageError(QStringLiteral("--direction must be 1, -1 or both: ") + direction);
    applyRange(flags, *alea);
    // A shared counter, so every copy of the closure held by std::function keeps one count across
    // questions.
    auto asked = std::make_shared<int>(0);
    return [alea, direction, asked] {
        // With both directions allowed the exercise alternates them, upward first.
        const int dir =
            direction == QLatin1String("both") ? (*asked % 2 == 0 ? 1 : -1) : direction.toInt();
        // The count is advanced after dir is chosen, so question 0 goes up, question 1 goes down
        // and question 2 goes up again.
        ++*asked;
        alea->setDirection(dir);
        const CInterval interval = alea->Interval();
        // drawn_id reads the history entry at Count() - 1, after Interval() has drawn.
        return object({field("id", interval.ID()),
                       field("drawn_id", alea->History().Entry(alea->History().Count() - 1)),
                       field("direction", dir), field("accepted", JsonBool(alea->LastAccepted())),
                       field("note1", NoteJson(*interval.Note1())),
                       field("note2", NoteJson(*interval.Note2()))});
    };
}

Question chordQuestions(const Flags& flags)
{
    auto alea = std::make_shared<CAleaChord>();
    // Defaults: chord IDs 1..4, root position only, and accidentals 1.
    const QList<qint32> chords = idList(flags, "chords", {1, 2, 3, 4}, 1, CChord::kTypes);
    const QList<qint32> inversions = idList(flags, "inversions", {1}, 1, 5);
    const qint32 accidentals = qint32(number(flags, "accidentals", 1, -100, 100));
    applyRange(flags, *alea);
    return [alea, chords, inversions, accidentals] {
        const CChord chord = alea->Chord(chords, inversions, accidentals);
        return object(
            {field("id", chord.ID()), field("inversion", chord.Inversion()),
             field("accepted", JsonBool(alea->LastAccepted())),
             field("root", NoteJson(*chord.Root())),
             field("notes", noteArray(chord.Notes(), [&](int i) { return *chord.Note(i); }))});
    };
}

QString scaleFields(const CScale& scale)
{
    return field("scale_id", scale.ID()) + u',' + field("key_signature", scale.KeySignature()) +
           u',' + field("sharps", scale.Sharps()) + u',' + field("flats", scale.Flats()) + u',' +
           field("tonic", NoteJson(*scale.Note(1)));
}

Question scaleQuestions(const Flags& flags)
{
    auto alea = std::make_shared<CAleaScale>();
    const QList<qint32> scales = idList(flags, "scales", {1}, 1, CScale::kTypes);
    const bool limitKey = flags.switches.contains(QStringLiteral("limit-key"));
    // --side defaults to kBothSides.
    const qint32 side = qint32(number(flags, "side", CAleaScale::kBothSides, -100, 100));
    applyRange(flags, *alea);
    return [alea, scales, limitKey, side] {
        const CScale scale = alea->MScale(scales, limitKey, side);
        return object(
            {scaleFields(scale), field("accepted", JsonBool(alea->LastAccepted())),
             field("notes", noteArray(scale.Notes(), [&](int i) { return *scale.Note(i); }))});
    };
}

QString sequenceJson(const CSequence& sequence)
{
    QStringList steps;
    for (int s = 1; s <= sequence.SeqSteps(); ++s) {
        const CSeqStep& step = sequence.SeqStep(s);
        QStringList events;
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& event = step.SeqEvent(e);
            // Any event type other than kNoteOn is written as "off".
            const bool on = event.EventType() == CSeqEvent::kNoteOn;
            events.append(object({field("type", JsonString(on ? "on" : "off")),
                                  field("note", NoteJson(event.Note()))}));
        }
        steps.append(object(
            {field("ms", step.Duration()), field("events", u'[' + events.join(u',') + u']')}));
    }
    return u'[' + steps.join(u',') + u']';
}

// Where the melody's key comes from, as the dictation options choose it.
std::function<CScale()> melodyKeys(const Flags& flags)
{
    auto alea = std::make_shared<CAleaScale>();
    applyRange(flags, *alea);
    // Without --keys the key comes from --key, an index into KeyTable that defaults to 0.
    const QString keys = flags.has("keys") ? flags.value("keys") : QStringLiteral("selected");
    QList<qint32> list;
    // For "both", 1 is listed three times, once before each of 2, 3 and 4, so it fills half the
    // list. "selected" and "chromatic" leave the list empty.
    if (keys == QLatin1String("major"))
        list = {1};
    else if (keys == QLatin1String("minor"))
        list = {2, 3, 4};
    else if (keys == QLatin1String("both"))
        list = {1, 2, 1, 3, 1, 4};
    else if (keys != QLatin1String("selected") && keys != QLatin1String("chromatic"))
        throw UsageError(
            QStringLiteral("--keys must be selected, major, minor, both or chromatic: ") + keys);
    // The three list choices draw a new scale for each question; "selected" and "chromatic" use
    // one fixed scale.
    if (!list.isEmpty())
        return [alea, list] { return alea->MScale(list, false, CAleaScale::kBothSides); };

    CScale fixed;
    if (keys == QLatin1String("chromatic"))
        fixed.Value(23, 0, 0, 5);
    else
        fixed = KeyTable::KeyScale(int(number(flags, "key", 0, 0, KeyTable::kKeys - 1)));
    return [alea, fixed] {
        CScale key = fixed;
        // Each question re-ranges a copy of the fixed scale to the generator's MIDI bounds and
        // leaves the fixed scale untouched.
        key.Range(alea->MinMIDIVal(), alea->MaxMIDIVal());
        return key;
    };
}

Question melodyQuestions(const Flags& flags)
{
    // Built first, so an invalid --keys or --key throws before the melody generator is made.
    auto keys = melodyKeys(flags);
    auto alea = std::make_shared<CAleaMelody>();
    const int notes = int(number(flags, "notes", 4, 1, 100));
    const int tempo = int(number(flags, "tempo", 1000, 2, 65535));
    return [keys, alea, notes, tempo] {
        const CScale key = keys();
        CSequence sequence;
        const QList<CNote> melody = alea->Melody(key, notes, tempo, sequence);
        // Scale ID 1 counts as major and any other ID as minor for the key index.
        const int mode = key.ID() == 1 ? KeyTable::kMajor : KeyTable::kMinor;
        // Only scale IDs up to 4 get a key index; others write -1. melody is indexed from 0 while
        // noteArray counts from 1, hence i - 1.
        return object(
            {scaleFields(key),
             field("key_index",
                   key.ID() <= 4 ? KeyTable::KeyIndex(mode, key.Note(1)->MIDIVal()) : -1),
             field("melody", noteArray(int(melody.size()), [&](int i) { return melody[i - 1]; })),
             field("steps", sequenceJson(sequence))});
    };
}

Question functionQuestions(const Flags& flags)
{
    // Scales are limited to 1..4 and families to 0..5, and both default to all.
    const QList<qint32> scales = idList(flags, "scales", {1, 2, 3, 4}, 1, 4);
    const QList<qint32> families = idList(flags, "families", {0, 1, 2, 3, 4, 5}, 0, 5);
    const FunctionQuestionOptions options{flags.switches.contains(QStringLiteral("limit-key")),
                                          flags.switches.contains(QStringLiteral("identification"))};
    auto plan = std::make_shared<CFunctionQuestionPlan>(scales, families, options);
    // The plan is shared, so each call takes its next question from the same plan.
    return [plan] { return FunctionQuestionJson(plan->Next()); };
}

struct Kind {
    QStringList valueFlags;
    QStringList switchFlags;
    std::function<Question(const Flags&)> make;
};

const QMap<QString, Kind>& kinds()
{
    // The function kind does not use this list, so it takes neither --min nor --max.
    static const QStringList common{"count", "seed", "min", "max"};
    // Built once on first use and reused by both lookups in RunGenerateCommand.
    static const QMap<QString, Kind> map{
        {"interval",
         {common + QStringList{"intervals", "accidentals", "direction"}, {}, intervalQuestions}},
        {"chord",
         {common + QStringList{"chords", "inversions", "accidentals"}, {}, chordQuestions}},
        {"scale", {common + QStringList{"scales", "side"}, {"limit-key"}, scaleQuestions}},
        {"melody", {common + QStringList{"keys", "key", "notes", "tempo"}, {}, melodyQuestions}},
        {"function",
         {{"count", "seed", "scales", "families"},
          {"limit-key", "identification"},
          functionQuestions}},
    };
    return map;
}

// Fixes the seed for one run and always lets go of it.
class SeedScope {
public:
    explicit SeedScope(std::optional<quint32> seed)
    {
        // With no seed, releasing here also drops any seed that an earlier run left fixed.
        if (seed)
            CRandomSource::FixSeed(*seed);
        else
            CRandomSource::ReleaseSeed();
    }
    // Runs on every exit, including a UsageError thrown by the maker.
    ~SeedScope() { CRandomSource::ReleaseSeed(); }
    SeedScope(const SeedScope&) = delete;
    SeedScope& operator=(const SeedScope&) = delete;
};

} // namespace

// generate KIND [flags] -> one JSON object per question, as an exercise would ask it; each
// line is written as soon as it is made
ToolResult RunGenerateCommand(const QStringList& args, QTextStream& out)
{
    // An empty argument list or an unknown kind gets the full usage text.
    if (args.isEmpty() || !kinds().contains(args.first()))
        return ToolUsageError(QLatin1String(kUsage));
    const Kind& kind = kinds()[args.first()];
    try {
        const Flags flags = parseFlags(args.mid(1), kind.valueFlags, kind.switchFlags);
        const int count = int(number(flags, "count", 1, 1, kMaxCount));
        std::optional<quint32> seed;
        // Any value in 0..0xFFFFFFFF, the full quint32 range.
        if (flags.has("seed"))
            seed = quint32(number(flags, "seed", 0, 0, 0xFFFFFFFFll));
        const SeedScope scope(seed);
        const Question next = kind.make(flags);
        // Each line goes to out as soon as it is made, so a long run is written while it is
        // generated.
        for (int i = 0; i < count; ++i)
            out << next() << u'\n';
        return ToolResult{};
    } catch (const UsageError& error) {
        return ToolUsageError(error.message());
    }
}
