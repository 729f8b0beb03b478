#pragma once

#include <QString>

#include <array>

// The twelve answer buttons of the ear-training window, in the order they are laid out: each
// names an interval and carries its size in semitones.
namespace IEAnswerButtons {

struct Button {
    const char* name;
    // The interval IDs whose names make the caption, joined by "/"; none for the octave's "8".
    int id1;
    int id2;
    int semitones;
};

constexpr int kCount = 12;
constexpr std::array<Button, kCount> kButtons{{
    {"cmdMin2", 2, 0, 1},
    {"cmdMaj2", 3, 0, 2},
    {"cmdMin3", 5, 0, 3},
    {"cmdMaj3", 6, 0, 4},
    {"cmdPer4", 9, 0, 5},
    {"cmdTritone", 10, 14, 6},
    {"cmdPer5", 12, 0, 7},
    {"cmdMin6", 16, 0, 8},
    {"cmdMaj6", 15, 0, 9},
    {"cmdMin7", 19, 0, 10},
    {"cmdMaj7", 18, 0, 11},
    {"cmd8", 0, 0, 12},
}};

// The caption in the current language.
QString Caption(const Button& button);

} // namespace IEAnswerButtons
