/*
 * Writes history scores as CSV text or as one compact JSON object per score, with the start time
 * in the history's own date format in both.
 */
#include "history/HistoryFormat.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

QString csvField(const QString& text)
{
    // A field without a comma, quote or line break goes out as it is; only the level passes
    // through here, the other fields being numbers and the date.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Quotes inside are doubled and the whole field is wrapped, so a"b becomes "a""b".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

QString HistoryCsvHeader()
{
    return QStringLiteral("type,level,questions,hits,errors,repeats,duration,started,mark");
}

QString HistoryCsvRow(const HistoryScore& score)
{
    // Columns follow HistoryCsvHeader's order; changing one means changing the other.
    return QStringList{
        QString::number(score.testType),  csvField(score.level),
        QString::number(score.questions), QString::number(score.hits),
        QString::number(score.errors),    QString::number(score.repeats),
        QString::number(score.duration),  score.started.toString(QLatin1String(kHistoryDateFormat)),
        QString::number(score.mark)}
        .join(u',');
}

QString HistoryCsv(const QList<HistoryScore>& scores)
{
    QString text = HistoryCsvHeader() + u'\n';
    for (const HistoryScore& score : scores)
        text += HistoryCsvRow(score) + u'\n';
    return text;
}

QString HistoryJsonLine(const HistoryScore& score)
{
    const QJsonObject object{
        {QStringLiteral("type"), score.testType},
        {QStringLiteral("level"), score.level},
        {QStringLiteral("questions"), score.questions},
        {QStringLiteral("hits"), score.hits},
        {QStringLiteral("errors"), score.errors},
        {QStringLiteral("repeats"), score.repeats},
        {QStringLiteral("duration"), score.duration},
        {QStringLiteral("started"), score.started.toString(QLatin1String(kHistoryDateFormat))},
        {QStringLiteral("mark"), score.mark}};
    // Compact output has no line breaks, so each score fits on one line.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
