#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/frmCCOptions.h"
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
// TExercise over it, with the manual clock, a fixed seed, a private options store and English.
template <class TExercise, class TOptions = frmCCOptions>
class ChordWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([this] { return language; });
        LoadAppTitle();
        CRandomSource::FixSeed(20261213);
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        delete exercise.data();
        delete options.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // chords: list mask or node text as the type stores it; inversions beyond root position.
    TExercise& open(int type, const std::function<void(TOptions&)>& choose = nullptr,
                    bool play = false)
    {
        options = new TOptions;
        options->setOptionsStore(&store);
        options->Load();
        options->setTestType(type);
        if (choose)
            choose(*options);
        options->setPlay(play);
        options->template findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_TRUE(options->OK());
        exercise = new TExercise(host, &keyboard, options);
        exercise->Load();
        exercise->show();
        return *exercise;
    }
    static void onlyInversions(TOptions& o, const QList<qint32>& inversions)
    {
        o.InversionBoxes()->CheckOnly({});
        for (int inversion = 1; inversion <= 5; ++inversion)
            o.InversionBoxes()->Box(inversion)->setChecked(inversions.contains(inversion));
    }
    QPushButton* button(const char* name) const
    {
        return exercise->template findChild<QPushButton*>(QLatin1String(name));
    }
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const char* what) const
    {
        EXPECT_EQ(exercise->Counters().Questions(), questions) << what;
        EXPECT_EQ(exercise->Counters().Hits(), hits) << what;
        EXPECT_EQ(exercise->Counters().Errors(), errors) << what;
    }

    int language = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    FakeHost host;
    ChordKeyboard keyboard;
    CAllExeOpts store;
    QPointer<TOptions> options;
    QPointer<TExercise> exercise;
};
