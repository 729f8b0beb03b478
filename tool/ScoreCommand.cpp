/*
 * Computes the mark for one exercise result given on the command line. Six counters are required.
 * Five more can define a custom formula, which is registered with CScores before the score is
 * added. The inputs, the formula in force, the mark, the deduction and the formula text in English
 * and Spanish are written as one JSON object.
 */
#include "score/CScores.h"
#include "text/TextTable.h"
#include "tool/JsonOut.h"
#include "tool/ToolRunner.h"

#include <QStringList>

#include <limits>
#include <memory>
#include <optional>

namespace {

const char* const kUsage = "usage: score TYPE NOTES HITS ERRORS REPEAT SECONDS "
                           "[FERRORS FREPEAT MINNOTES USEDEDUCTION DEDUCTION]";

// Holds the name of one positional argument, its inclusive range, and whether true and false are
// accepted.
struct Field {
    const char* name;
    qint64 min;
    qint64 max;
    // Also takes true and false.
    bool flag = false;
};

// The counters are 16-bit values; REPEAT is -1 for exercises without repeats.
const Field kFields[] = {
    {"TYPE", 1, 28},
    {"NOTES", 0, 32767},
    {"HITS", 0, 32767},
    {"ERRORS", 0, 32767},
    {"REPEAT", -1, 32767},
    {"SECONDS", 0, std::numeric_limits<qint32>::max()},
    {"FERRORS", -32768, 32767},
    {"FREPEAT", -32768, 32767},
    {"MINNOTES", -32768, 32767},
    {"USEDEDUCTION", -32768, 32767, true},
    {"DEDUCTION", -32768, 32767},
};
// Six arguments means counters only, and eleven adds the formula fields. kFields is indexed by
// argument position.
constexpr int kCounterCount = 6;
constexpr int kFieldCount = 11;

std::optional<qint64> parseField(const QString& text, const Field& field)
{
    // For a flag field, true maps to -1 and false to 0. Any other text falls through to the number
    // check, so "1" is accepted too.
    if (field.flag) {
        if (text == QLatin1String("true"))
            return -1;
        if (text == QLatin1String("false"))
            return 0;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < field.min || value > field.max)
        return std::nullopt;
    return value;
}

QString formulaText(const CFormula& formula, int lang)
{
    // The language source is reset to null after the text is read.
    SetLangSource([lang] { return lang; });
    const QString text = formula.FormulaString();
    SetLangSource(nullptr);
    return text;
}

} // namespace

// score TYPE NOTES HITS ERRORS REPEAT SECONDS [formula] -> the mark with its deduction; without
// the five formula fields the type's default formula marks it
ToolResult RunScoreCommand(const QStringList& args)
{
    if (args.size() != kCounterCount && args.size() != kFieldCount)
        return ToolUsageError(QLatin1String(kUsage));
    qint64 v[kFieldCount] = {};
    for (int i = 0; i < args.size(); ++i) {
        const std::optional<qint64> value = parseField(args[i], kFields[i]);
        if (!value)
            return ToolUsageError(QStringLiteral("%1 must be a whole number from %2 to %3: %4")
                                      .arg(QLatin1String(kFields[i].name))
                                      .arg(kFields[i].min)
                                      .arg(kFields[i].max)
                                      .arg(args[i]));
        v[i] = *value;
    }
    CScores scores;
    // With eleven arguments a formula is added for TYPE. USEDEDUCTION becomes true for any nonzero
    // value, e.g. -1 from "true".
    if (args.size() == kFieldCount)
        scores.AddFormula(qint32(v[0]), qint32(v[6]), qint32(v[7]), qint32(v[8]), v[9] != 0,
                          qint32(v[10]));
    auto score = std::make_shared<CScore>();
    score->setTestType(qint32(v[0]));
    // The arguments go as NOTES, HITS, ERRORS, 0, SECONDS, REPEAT, so v[5] is passed before v[4].
    score->Value(qint32(v[1]), qint32(v[2]), qint32(v[3]), 0, qint32(v[5]), qint32(v[4]));
    scores.Add(score);
    // The lookup happens after Add, so the JSON shows whichever formula CScores holds for the
    // type.
    const auto formula = scores.Formula(score->TestType());

    // The inputs are echoed as parsed numbers, not as the original text. The key order is fixed by
    // the two format strings.
    const QString json =
        QStringLiteral("{\"type\":%1,\"notes\":%2,\"hits\":%3,\"errors\":%4,\"repeat\":%5,"
                       "\"seconds\":%6,\"formula\":{\"TestType\":%7,\"Errors\":%8,\"Repeat\":%9,")
            .arg(v[0])
            .arg(v[1])
            .arg(v[2])
            .arg(v[3])
            .arg(v[4])
            .arg(v[5])
            .arg(formula->TestType())
            .arg(formula->Errors())
            .arg(formula->Repeat()) +
        QStringLiteral("\"MinNotes\":%1,\"UseDeduction\":%2,\"Deduction\":%3},\"mark\":%4,"
                       "\"deduction\":%5,\"formula_en\":%6,\"formula_es\":%7}")
            .arg(formula->MinNotes())
            .arg(JsonBool(formula->UseDeduction()))
            .arg(formula->Deduction())
            .arg(scores.CalcScore(1))
            .arg(scores.CalcDeduction(1))
            .arg(JsonString(formulaText(*formula, Lang::English)),
                 JsonString(formulaText(*formula, Lang::Spanish)));
    return ToolOk(json);
}
