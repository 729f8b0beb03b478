#pragma once

#include <array>

// One interval type: its size reduced to within an octave and the texts that name it.
struct IntervalRow {
    int id;
    int steps; // letter names between the notes
    int semitones;
    int nameText;
    int compoundText;  // 0 when the name stays simple past the octave
    bool transposable; // the unison and the diminished second are never built by transposing
};

// Interval IDs 1..26; the order is the ID order.
inline constexpr std::array<IntervalRow, 26> kIntervalRows{{
    {1, 0, 0, 1514, 0, false},    {2, 1, 1, 1492, 1604, true},  {3, 1, 2, 1481, 1605, true},
    {4, 1, 3, 1437, 1606, true},  {5, 2, 3, 1493, 1607, true},  {6, 2, 4, 1482, 1608, true},
    {7, 2, 5, 1438, 0, true},     {8, 2, 2, 1455, 0, true},     {9, 3, 5, 1505, 1609, true},
    {10, 3, 6, 1439, 1610, true}, {11, 3, 4, 1456, 0, true},    {12, 4, 7, 1506, 1611, true},
    {13, 4, 8, 1440, 1612, true}, {14, 4, 6, 1457, 1613, true}, {15, 5, 9, 1483, 1614, true},
    {16, 5, 8, 1494, 1615, true}, {17, 5, 10, 1441, 0, true},   {18, 6, 11, 1484, 0, true},
    {19, 6, 10, 1495, 0, true},   {20, 6, 9, 1458, 0, true},    {21, 6, 12, 1442, 0, true},
    {22, 7, 12, 1507, 0, true},   {23, 7, 11, 1460, 0, true},   {24, 7, 13, 1443, 0, true},
    {25, 0, 1, 1529, 0, true},    {26, 1, 0, 1454, 0, false},
}};

inline constexpr int kUnknownIntervalText = 1515;

// The row of an interval ID, or nullptr outside 1..26.
constexpr const IntervalRow* FindIntervalRow(int id)
{
    return id >= 1 && id <= static_cast<int>(kIntervalRows.size()) ? &kIntervalRows[id - 1]
                                                                   : nullptr;
}
