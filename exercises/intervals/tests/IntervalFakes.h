#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "store/CAllExeOpts.h"
#include "text/TextTable.h"
#include "theory/CInterval.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <utility>
#include <vector>

// The fake keyboard window, also writing down its register and the intervals it plays.
struct IntervalKeyboard : FakeKeyboard {
    void HiRegister() override { log << QStringLiteral("HiRegister"); }
    void LowRegister() override { log << QStringLiteral("LowRegister"); }
    void PlayInterval(const CInterval* interval) override
    {
        if (interval)
            played.emplace_back(interval->Note1()->MIDIVal(), interval->Note2()->MIDIVal());
        FakeKeyboard::PlayInterval(interval);
    }
    std::vector<std::pair<int, int>> played;
};

// The interval windows over the fakes, with the interval keyboard.
template <class TOptions, class TExercise>
class IntervalWindowTest : public ExerciseWindowTest<TOptions, TExercise, IntervalKeyboard> {};

// The number and quality rows that name an interval ID, or {-1, -1}.
inline std::pair<int, int> SelectionFor(int id)
{
    for (int number = 0; number < IdentificationAnswer::kNumbers; ++number)
        for (int quality = 0; quality < IdentificationAnswer::kQualities; ++quality)
            if (IdentificationAnswer::AnswerId(number, quality) == id)
                return {number, quality};
    return {-1, -1};
}

// The same pitch spelled with the next letter up (or down when that would need a triple sign).
inline CNote Enharmonic(const CNote& note)
{
    static constexpr int kOffsets[] = {0, 2, 4, 5, 7, 9, 11};
    for (int step : {1, -1}) {
        const int letter = (note.Note() + step + 7) % 7;
        int distance = kOffsets[letter] - kOffsets[note.Note()];
        distance = (distance + 18) % 12 - 6; // nearest way round
        const int accidental = note.Accidental() - distance;
        if (accidental >= -2 && accidental <= 2) {
            CNote other;
            other.Value(letter, accidental, note.Octave());
            return other;
        }
    }
    return note;
}
