#include "score/ScoreNames.h"

#include "text/TextTable.h"
#include "theory/CInterval.h"
#include "theory/CNote.h"

namespace {

// Base name text and qualifier of chord types 1..38; the qualifier goes in parentheses.
struct ChordNaming {
    int text;
    const char* qualifier;
};
constexpr ChordNaming kChords[] = {
    {1089, nullptr},    {1093, nullptr},        {1021, nullptr},    {1045, nullptr},
    {1048, nullptr},    {1090, nullptr},        {1094, nullptr},    {1044, nullptr},
    {1069, nullptr},    {1048, "#5"},           {1048, "b5"},       {1097, nullptr},
    {1476, nullptr},    {1470, nullptr},        {1472, nullptr},    {1485, nullptr},
    {1496, nullptr},    {1517, nullptr},        {1516, nullptr},    {1518, nullptr},
    {1485, "11, no 3"}, {1485, "#11"},          {1496, "11, no 3"}, {1496, "#11"},
    {1518, "11, no 3"}, {1518, "#11"},          {1517, "11, no 3"}, {1517, "#11"},
    {1516, "11"},       {1485, "11, 13, no 3"}, {1485, "#11, 13"},  {1496, "11, 13, no 3"},
    {1496, "#11, 13"},  {1496, "b13"},          {1518, "#11, 13"},  {1517, "11, 13, no 3"},
    {1517, "#11, 13"},  {1516, "11, 13"},
};

constexpr int kInversionTexts[] = {1116, 1056, 1135, 1153, 1066};

constexpr int kScaleTexts[] = {1089, 1490, 1488, 1489, 1446, 1475, 1464, 1509, 1479,
                               1498, 1434, 1478, 1519, 1520, 1521, 1522, 1523, 1524,
                               1525, 1526, 1527, 1528, 1529, 1656, 1657};

struct Key {
    int letter;
    int accidental;
    bool minor;
};
constexpr Key kKeys[] = {
    {0, 0, false},  {0, 0, true},  {0, 1, false},  {0, 1, true},  {1, 0, false}, {1, 0, true},
    {2, -1, false}, {2, -1, true}, {2, 0, false},  {2, 0, true},  {3, 0, false}, {3, 0, true},
    {3, 1, false},  {3, 1, true},  {4, 0, false},  {4, 0, true},  {4, 1, true},  {5, -1, false},
    {5, 0, false},  {5, 0, true},  {6, -1, false}, {6, -1, true}, {6, 0, false}, {6, 0, true},
};
constexpr int kMajorText = 1089;
constexpr int kMelodicMinorText = 1489;

template <typename T, size_t N> constexpr bool inTable(int oneBased, const T (&)[N])
{
    return oneBased >= 1 && oneBased <= int(N);
}

QString noteName(int letter, int accidental)
{
    CNote tonic;
    tonic.Value(letter, accidental, 5);
    return tonic.Name();
}

} // namespace

namespace ScoreNames {

QString IntervalName(int id)
{
    // A new interval's notes are in unison, so no compound name is added.
    return CInterval().Name(id);
}

QString ChordName(int id)
{
    if (!inTable(id, kChords))
        return QString();
    const ChordNaming& chord = kChords[id - 1];
    QString name = LoadText(chord.text);
    if (chord.qualifier)
        name += QStringLiteral(" (") + QLatin1String(chord.qualifier) + QLatin1Char(')');
    return name;
}

QString InversionName(int inversion)
{
    return inTable(inversion, kInversionTexts) ? LoadText(kInversionTexts[inversion - 1])
                                               : QString();
}

QString ScaleName(int id)
{
    return inTable(id, kScaleTexts) ? LoadText(kScaleTexts[id - 1]) : QString();
}

QString KeyLongName(int index)
{
    if (index < 0 || index >= int(std::size(kKeys)))
        return noteName(0, 0) + QLatin1Char(' ');
    const Key& key = kKeys[index];
    return noteName(key.letter, key.accidental) + QLatin1Char(' ') +
           LoadText(key.minor ? kMelodicMinorText : kMajorText);
}

} // namespace ScoreNames
