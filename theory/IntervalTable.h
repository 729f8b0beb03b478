#pragma once

#include "text/TextIds.h"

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
    {1, 0, 0, TextId::Unison, 0, false},    {2, 1, 1, TextId::Minor2nd, TextId::Minor9th, true},  {3, 1, 2, TextId::Major2nd, TextId::Major9th, true},
    {4, 1, 3, TextId::Augmented2nd, TextId::Augmented9th, true},  {5, 2, 3, TextId::Minor3rd, TextId::Minor10th, true},  {6, 2, 4, TextId::Major3rd, TextId::Major10th, true},
    {7, 2, 5, TextId::Augmented3rd, 0, true},     {8, 2, 2, TextId::Diminished3rd, 0, true},     {9, 3, 5, TextId::Perfect4th, TextId::Perfect11th, true},
    {10, 3, 6, TextId::Augmented4th, TextId::Augmented11th, true}, {11, 3, 4, TextId::Diminished4th, 0, true},    {12, 4, 7, TextId::Perfect5th, TextId::Perfect12th, true},
    {13, 4, 8, TextId::Augmented5th, TextId::Augmented12th, true}, {14, 4, 6, TextId::Diminished5th, TextId::Diminished12th, true}, {15, 5, 9, TextId::Major6th, TextId::Major13th, true},
    {16, 5, 8, TextId::Minor6th, TextId::Minor13th, true}, {17, 5, 10, TextId::Augmented6th, 0, true},   {18, 6, 11, TextId::Major7th, 0, true},
    {19, 6, 10, TextId::Minor7th, 0, true},   {20, 6, 9, TextId::Diminished7th, 0, true},    {21, 6, 12, TextId::Augmented7th, 0, true},
    {22, 7, 12, TextId::Perfect8ve, 0, true},   {23, 7, 11, TextId::Diminished8ve, 0, true},   {24, 7, 13, TextId::Augmented8ve, 0, true},
    {25, 0, 1, TextId::Chromatic1529, 0, true},    {26, 1, 0, TextId::Diminished2nd, 0, false},
}};

inline constexpr int kUnknownIntervalText = TextId::UnknownInterval;

// The row of an interval ID, or nullptr outside 1..26.
constexpr const IntervalRow* FindIntervalRow(int id)
{
    return id >= 1 && id <= static_cast<int>(kIntervalRows.size()) ? &kIntervalRows[id - 1]
                                                                   : nullptr;
}
