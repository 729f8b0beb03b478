#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "store/CAllExeOpts.h"
#include "text/TextTable.h"
#include "theory/CChord.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <vector>

// The fake keyboard window, also keeping the lowest notes of the chords it plays.
struct ChordKeyboard : FakeKeyboard {
    void PlayChord(const CChord* chord) override
    {
        if (chord)
            playedBass.push_back(chord->Note(1)->MIDIVal());
        FakeKeyboard::PlayChord(chord);
    }
    std::vector<int> playedBass;
};

// The options window TOptions set up for a type and confirmed, then the exercise window
// TExercise over it, on the shared window fixture with the chord keyboard.
template <class TExercise, class TOptions = frmCCOptions>
class ChordWindowTest : public ExerciseWindowTest<TOptions, TExercise, ChordKeyboard> {
protected:
    using Base = ExerciseWindowTest<TOptions, TExercise, ChordKeyboard>;
    using Base::options;

    void SetUp() override
    {
        Base::SetUp();
        // The seed the chord windows' question sequences were checked with.
        CRandomSource::FixSeed(20261213);
    }

    // chords: list mask or node text as the type stores it; inversions beyond root position.
    TExercise& open(int type, const std::function<void(TOptions&)>& choose = nullptr,
                    bool play = false)
    {
        this->testType = type;
        TExercise& started = this->start(choose, play);
        EXPECT_TRUE(options->OK());
        return started;
    }
    static void onlyInversions(TOptions& o, const QList<qint32>& inversions)
    {
        o.InversionBoxes()->CheckOnly({});
        for (int inversion = 1; inversion <= 5; ++inversion)
            o.InversionBoxes()->Box(inversion)->setChecked(inversions.contains(inversion));
    }

    // The exercise window under test, by the name the chord tests use.
    QPointer<TExercise>& exercise = this->window;
};
