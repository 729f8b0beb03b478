/*
 * Maps chord codes to their display texts and lists every code that has a text, in ascending code
 * order.
 */
#include "exercises/progressions/AnalysisCodes.h"

#include <map>

namespace AnalysisCodes {

namespace {

// A std::map, so iteration runs in ascending code order. Codes 15, 22 and 41 have no entry.
const std::map<qint32, const char*>& texts()
{
    static const std::map<qint32, const char*> table{
        {1, "I"},        {2, "II"},       {3, "III"},     {4, "IV"},      {5, "V"},
        {6, "VI"},       {7, "VII"},      {8, "I7"},      {9, "II7"},     {10, "III7"},
        {11, "IV7"},     {12, "V7"},      {13, "VI7"},    {14, "VII7"},   {16, "V/II"},
        {17, "V/III"},   {18, "V/IV"},    {19, "V/V"},    {20, "V/VI"},   {21, "V/VII"},
        {23, "VII/II"},  {24, "VII/III"}, {25, "VII/IV"}, {26, "VII/V"},  {27, "VII/VI"},
        {28, "VII/VII"}, {29, "I M"},     {30, "III +"},  {31, "IV M"},   {32, "V M"},
        {33, "VI d"},    {34, "VII d"},   {35, "III b"},  {36, "IV m"},   {37, "VI b"},
        {38, "6 N"},     {39, "6 I"},     {40, "6 F"},    {42, "V Dom7"}, {43, "VIId 7"},
    };
    return table;
}

} // namespace

QString CodeText(qint32 code, qint32 language)
{
    // The German sixth, under its current or its legacy code, is handled here rather than from the
    // table. It gets its Spanish name only when language equals kSpanish.
    if (code == kGermanSixth || code == kLegacyGermanSixth)
        return language == kSpanish ? QStringLiteral("6 A") : QStringLiteral("6 G");
    const auto it = texts().find(code);
    return it == texts().end() ? QString() : QString::fromLatin1(it->second);
}

QString InversionSuffix(qint32 inversion)
{
    // Inversion 1 (root position) and any value outside 2..4 get no suffix; inversion 3 gives "
    // (2)".
    if (inversion >= 2 && inversion <= 4)
        return QStringLiteral(" (%1)").arg(inversion - 1);
    return {};
}

const QList<qint32>& AllCodes()
{
    // Built once, on the first call. 41 goes in front of 42, so the list stays sorted; -1 is never
    // listed.
    static const QList<qint32> codes = [] {
        QList<qint32> all;
        for (const auto& entry : texts())
            all << entry.first;
        all.insert(all.indexOf(42), kGermanSixth);
        return all;
    }();
    return codes;
}

} // namespace AnalysisCodes
