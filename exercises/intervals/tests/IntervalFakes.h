#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/intervals/IdentificationAnswer.h"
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

// An options window of TOptions confirmed with cmdOK, then the exercise window TExercise over
// it, with the manual clock, a fixed seed, English and a private options store.
template <class TOptions, class TExercise> class IntervalWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        setLanguage(Lang::English);
        LoadAppTitle();
        CRandomSource::FixSeed(20260105);
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        delete window.data();
        delete options.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    void setLanguage(int lang)
    {
        language = lang;
        SetLangSource([this] { return language; });
    }
    TOptions& openOptions()
    {
        options = new TOptions;
        options->setOptionsStore(&store);
        options->Load();
        return *options;
    }
    TExercise& start(const std::function<void(TOptions&)>& setUp = nullptr, bool play = false)
    {
        TOptions& o = openOptions();
        if (setUp)
            setUp(o);
        o.setPlay(play);
        o.template findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        window = new TExercise(host, &keyboard, options);
        window->Load();
        window->show();
        return *window;
    }
    QPushButton* button(const char* name) const
    {
        return window->template findChild<QPushButton*>(QLatin1String(name));
    }
    void expectCounters(qint32 questions, qint32 hits, qint32 errors, const char* what) const
    {
        EXPECT_EQ(window->Counters().Questions(), questions) << what;
        EXPECT_EQ(window->Counters().Hits(), hits) << what;
        EXPECT_EQ(window->Counters().Errors(), errors) << what;
    }

    int language = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
    FakeHost host;
    IntervalKeyboard keyboard;
    CAllExeOpts store;
    QPointer<TOptions> options;
    QPointer<TExercise> window;
};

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
