#pragma once

#include <array>

// How one chord type is built: start from a base type (or a bare root), then apply up to
// three steps in order. Positions are 1-based in root position.
enum class ChordOp {
    None,
    Add,      // the interval above the root
    AddAbove, // the interval above the root raised one octave (ninths, elevenths, thirteenths)
    Raise,    // the note at the position up a chromatic semitone
    Lower,    // the note at the position down a chromatic semitone
    Remove,   // drop the note at the position
};

struct ChordStep {
    ChordOp op = ChordOp::None;
    int arg = 0; // interval ID for Add/AddAbove, position otherwise
};

struct ChordRow {
    int id;
    int base; // chord type built first, 0 for none
    std::array<ChordStep, 3> steps;
    int nameText;
    const char* qualifier;     // joined into the name as " (qualifier)", empty for none
    const char* treeQualifier; // the leaf caption under a ninth type in the chord tree
};

// Chord types 1..38; the order is the ID order.
inline constexpr std::array<ChordRow, 38> kChordRows{{
    {1, 0, {{{ChordOp::Add, 6}, {ChordOp::Add, 12}}}, 1089, "", ""},
    {2, 1, {{{ChordOp::Lower, 2}}}, 1093, "", ""},
    {3, 1, {{{ChordOp::Raise, 3}}}, 1021, "", ""},
    {4, 1, {{{ChordOp::Lower, 2}, {ChordOp::Lower, 3}}}, 1045, "", ""},
    {5, 1, {{{ChordOp::Add, 19}}}, 1048, "", ""},
    {6, 1, {{{ChordOp::Add, 18}}}, 1090, "", ""},
    {7, 2, {{{ChordOp::Add, 19}}}, 1094, "", ""},
    {8, 4, {{{ChordOp::Add, 20}}}, 1044, "", ""},
    {9, 4, {{{ChordOp::Add, 19}}}, 1069, "", ""},
    {10, 5, {{{ChordOp::Raise, 3}}}, 1048, "#5", ""},
    {11, 5, {{{ChordOp::Lower, 3}}}, 1048, "b5", ""},
    {12, 1, {}, 1097, "", ""},
    {13, 0, {{{ChordOp::Add, 8}, {ChordOp::Add, 14}}}, 1476, "", ""},
    {14, 0, {{{ChordOp::Add, 6}, {ChordOp::Add, 14}, {ChordOp::Add, 19}}}, 1470, "", ""},
    {15, 0, {{{ChordOp::Add, 8}, {ChordOp::Add, 14}, {ChordOp::Add, 20}}}, 1472, "", ""},
    {16, 5, {{{ChordOp::AddAbove, 3}}}, 1485, "", ""},
    {17, 5, {{{ChordOp::AddAbove, 2}}}, 1496, "", ""},
    {18, 6, {{{ChordOp::AddAbove, 3}}}, 1517, "", ""},
    {19, 7, {{{ChordOp::AddAbove, 3}}}, 1516, "", ""},
    {20, 5, {{{ChordOp::AddAbove, 4}}}, 1518, "", ""},
    {21, 16, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, 1485, "11, no 3", "11, no 3"},
    {22, 16, {{{ChordOp::AddAbove, 10}}}, 1485, "#11", "#11"},
    {23, 17, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, 1496, "11, no 3", "11, no 3"},
    {24, 17, {{{ChordOp::AddAbove, 10}}}, 1496, "#11", "#11"},
    {25, 20, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, 1518, "11, no 3", "11, no 3"},
    {26, 20, {{{ChordOp::AddAbove, 10}}}, 1518, "#11", "#11"},
    {27, 18, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, 1517, "11, no 3", "11, no 3"},
    {28, 18, {{{ChordOp::AddAbove, 10}}}, 1517, "#11", "#11"},
    {29, 19, {{{ChordOp::AddAbove, 9}}}, 1516, "11", "11"},
    {30, 21, {{{ChordOp::AddAbove, 15}}}, 1485, "11, 13, no 3", "11,  13, no 3"},
    {31, 22, {{{ChordOp::AddAbove, 15}}}, 1485, "#11, 13", "#11,  13"},
    {32, 23, {{{ChordOp::AddAbove, 15}}}, 1496, "11, 13, no 3", "11,  13, no 3"},
    {33, 24, {{{ChordOp::AddAbove, 15}}}, 1496, "#11, 13", "#11,  13"},
    {34, 17, {{{ChordOp::AddAbove, 16}}}, 1496, "b13", "b13"},
    {35, 26, {{{ChordOp::AddAbove, 15}}}, 1518, "#11, 13", "#11,  13"},
    {36, 27, {{{ChordOp::AddAbove, 15}}}, 1517, "11, 13, no 3", "11,  13, no 3"},
    {37, 28, {{{ChordOp::AddAbove, 15}}}, 1517, "#11, 13", "#11,  13"},
    {38, 29, {{{ChordOp::AddAbove, 15}}}, 1516, "11, 13", "11,  13"},
}};

// Types above this one keep root position whatever inversion is asked for.
inline constexpr int kLastInvertibleChord = 20;

// The row of a chord ID, or nullptr outside 1..38.
constexpr const ChordRow* FindChordRow(int id)
{
    return id >= 1 && id <= static_cast<int>(kChordRows.size()) ? &kChordRows[id - 1] : nullptr;
}
