#pragma once

#include "generate/CRandomSource.h"
#include "theory/CNote.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

// Every generator test runs on a fixed seed, so a failure repeats exactly.
class SeededTest : public ::testing::Test {
protected:
    void SetUp() override { CRandomSource::FixSeed(20240607u); }
    void TearDown() override { CRandomSource::ReleaseSeed(); }
};

// "C#5", "Bbb3": letter, accidental signs, octave.
inline std::string Spelled(const CNote& note)
{
    static const char* const letters = "CDEFGAB";
    static const char* const signs[] = {"bb", "b", "", "#", "x"};
    return std::string(1, letters[note.Note()]) + signs[note.Accidental() + 2] +
           std::to_string(note.Octave());
}

// The same without the octave.
inline std::string PitchName(const CNote& note)
{
    const std::string s = Spelled(note);
    return s.substr(0, s.find_first_of("0123456789"));
}
