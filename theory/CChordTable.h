#pragma once

#include "text/TextIds.h"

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
    {1, 0, {{{ChordOp::Add, 6}, {ChordOp::Add, 12}}}, TextId::Major, "", ""},
    {2, 1, {{{ChordOp::Lower, 2}}}, TextId::Minor, "", ""},
    {3, 1, {{{ChordOp::Raise, 3}}}, TextId::Augmented, "", ""},
    {4, 1, {{{ChordOp::Lower, 2}, {ChordOp::Lower, 3}}}, TextId::Diminished, "", ""},
    {5, 1, {{{ChordOp::Add, 19}}}, TextId::DominantSeventh, "", ""},
    {6, 1, {{{ChordOp::Add, 18}}}, TextId::MajorSeventh, "", ""},
    {7, 2, {{{ChordOp::Add, 19}}}, TextId::MinorSeventh, "", ""},
    {8, 4, {{{ChordOp::Add, 20}}}, TextId::DiminishedSeventh, "", ""},
    {9, 4, {{{ChordOp::Add, 19}}}, TextId::HalfDiminishedSeventh, "", ""},
    {10, 5, {{{ChordOp::Raise, 3}}}, TextId::DominantSeventh, "#5", ""},
    {11, 5, {{{ChordOp::Lower, 3}}}, TextId::DominantSeventh, "b5", ""},
    {12, 1, {}, TextId::NeapolitanSixth, "", ""},
    {13, 0, {{{ChordOp::Add, 8}, {ChordOp::Add, 14}}}, TextId::ItalianAugmentedSixth, "", ""},
    {14, 0, {{{ChordOp::Add, 6}, {ChordOp::Add, 14}, {ChordOp::Add, 19}}}, TextId::FrenchAugmentedSixth, "", ""},
    {15, 0, {{{ChordOp::Add, 8}, {ChordOp::Add, 14}, {ChordOp::Add, 20}}}, TextId::GermanAugmentedSixth, "", ""},
    {16, 5, {{{ChordOp::AddAbove, 3}}}, TextId::DominantMajor9th, "", ""},
    {17, 5, {{{ChordOp::AddAbove, 2}}}, TextId::DominanthMinor9th, "", ""},
    {18, 6, {{{ChordOp::AddAbove, 3}}}, TextId::MajorSeventhWithNinth, "", ""},
    {19, 7, {{{ChordOp::AddAbove, 3}}}, TextId::MinorSeventhWithNinth, "", ""},
    {20, 5, {{{ChordOp::AddAbove, 4}}}, TextId::AugmentedNinth, "", ""},
    {21, 16, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, TextId::DominantMajor9th, "11, no 3", "11, no 3"},
    {22, 16, {{{ChordOp::AddAbove, 10}}}, TextId::DominantMajor9th, "#11", "#11"},
    {23, 17, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, TextId::DominanthMinor9th, "11, no 3", "11, no 3"},
    {24, 17, {{{ChordOp::AddAbove, 10}}}, TextId::DominanthMinor9th, "#11", "#11"},
    {25, 20, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, TextId::AugmentedNinth, "11, no 3", "11, no 3"},
    {26, 20, {{{ChordOp::AddAbove, 10}}}, TextId::AugmentedNinth, "#11", "#11"},
    {27, 18, {{{ChordOp::Remove, 2}, {ChordOp::AddAbove, 9}}}, TextId::MajorSeventhWithNinth, "11, no 3", "11, no 3"},
    {28, 18, {{{ChordOp::AddAbove, 10}}}, TextId::MajorSeventhWithNinth, "#11", "#11"},
    {29, 19, {{{ChordOp::AddAbove, 9}}}, TextId::MinorSeventhWithNinth, "11", "11"},
    {30, 21, {{{ChordOp::AddAbove, 15}}}, TextId::DominantMajor9th, "11, 13, no 3", "11,  13, no 3"},
    {31, 22, {{{ChordOp::AddAbove, 15}}}, TextId::DominantMajor9th, "#11, 13", "#11,  13"},
    {32, 23, {{{ChordOp::AddAbove, 15}}}, TextId::DominanthMinor9th, "11, 13, no 3", "11,  13, no 3"},
    {33, 24, {{{ChordOp::AddAbove, 15}}}, TextId::DominanthMinor9th, "#11, 13", "#11,  13"},
    {34, 17, {{{ChordOp::AddAbove, 16}}}, TextId::DominanthMinor9th, "b13", "b13"},
    {35, 26, {{{ChordOp::AddAbove, 15}}}, TextId::AugmentedNinth, "#11, 13", "#11,  13"},
    {36, 27, {{{ChordOp::AddAbove, 15}}}, TextId::MajorSeventhWithNinth, "11, 13, no 3", "11,  13, no 3"},
    {37, 28, {{{ChordOp::AddAbove, 15}}}, TextId::MajorSeventhWithNinth, "#11, 13", "#11,  13"},
    {38, 29, {{{ChordOp::AddAbove, 15}}}, TextId::MinorSeventhWithNinth, "11, 13", "11,  13"},
}};

// Types above this one keep root position whatever inversion is asked for.
inline constexpr int kLastInvertibleChord = 20;

// The row of a chord ID, or nullptr outside 1..38.
constexpr const ChordRow* FindChordRow(int id)
{
    return id >= 1 && id <= static_cast<int>(kChordRows.size()) ? &kChordRows[id - 1] : nullptr;
}
