/*
 * A gtest fixture that sets up an options window of TOptions, confirms it with cmdOK, and then
 * builds the exercise window TExercise over that host, keyboard and options. SetUp installs the
 * process-wide pieces: the manual clock, the language source and a fixed random seed. TearDown
 * removes them again in reverse order, after both windows are gone. Tests call start(), or
 * openOptions() alone, only after SetUp; expectCounters then reads the exercise window's counters.
 */
#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "store/CAllExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>

// An options window of TOptions confirmed with cmdOK, then the exercise window TExercise over
// it, with the manual clock, a fixed seed, English, a private options store and the fake
// keyboard window TKeyboard.
template <class TOptions, class TExercise, class TKeyboard = FakeKeyboard>
class ExerciseWindowTest : public ::testing::Test {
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
        // The exercise window was handed the options, so it is deleted first. A QPointer reads
        // null once its object is gone, and deleting null does nothing.
        delete window.data();
        delete options.data();
        // Runs deleteLater requests still queued, such as the one Unload posts, so no window
        // outlives the test before the globals are removed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    void setLanguage(int lang)
    {
        language = lang;
        // The lambda reads language through this, so a later setLanguage only changes the field;
        // TearDown clears the source before the fixture dies.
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
        // Confirms the options the way the user would, after setUp and setPlay have set them, so
        // OK() reflects the window's own validation.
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
    TKeyboard keyboard;
    CAllExeOpts store;
    QPointer<TOptions> options;
    QPointer<TExercise> window;
};
