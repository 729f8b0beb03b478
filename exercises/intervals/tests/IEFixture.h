#pragma once

#include "base/testing/CManualTimeSource.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/frmIETest.h"
#include "exercises/protocol/CKeyboardLink.h"
#include "exercises/protocol/testing/MidiKeyboardRig.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "midi/CMIDIInput.h"
#include "midi/keyboard/CSeqPlayer.h"
#include "midi/piano/CKeyboard.h"
#include "store/CAllExeOpts.h"
#include "store/CRunState.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <memory>

// An ear-training window over the real player and on-screen keyboard, the manual clock, a
// fixed random seed and the fake main window. Nothing is played aloud: the player has no MIDI.
class IEFixture : public ::testing::Test {
protected:
    static constexpr quint32 kSeed = 11;

    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([this] { return lang; });
        LoadAppTitle();
        CRandomSource::FixSeed(kSeed);
        keyboard = std::make_unique<CKeyboard>();
        player = std::make_unique<CSeqPlayer>(*keyboard);
        link = std::make_unique<CKeyboardLink>(*player, *keyboard, nullptr, [] { return 0; });
        host.keyboard = link.get();
        CMIDIInput().ClearBuf();
    }
    void TearDown() override
    {
        delete window.data();
        delete options.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        link.reset();
        player.reset();
        keyboard.reset();
        midiKeys.Unplug();
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }
    // A profile with MIDI answers on or off, and a MIDI keyboard on the test double's input.
    void useMIDIKeyboard(bool midiAnswer = true) { midiKeys.PlugIn(midiAnswer); }

    // Confirmed options of type, the window loaded and, unless told otherwise, the one-second
    // pause before the first question over.
    frmIETest& start(int type, const std::function<void(frmIEOptions&)>& setUp = nullptr,
                     bool firstQuestion = true)
    {
        options = new frmIEOptions;
        options->setOptionsStore(&store);
        options->Load();
        options->setTestType(type);
        if (setUp)
            setUp(*options);
        options->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_TRUE(options->OK());
        window = new frmIETest(host, link.get(), options);
        window->show();
        window->Load();
        if (firstQuestion)
            clock.advance(frmIETest::kPauseMs);
        return *window;
    }
    QPushButton* button(const char* name) const
    {
        auto* b = window->findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    int first() const { return window->Question().Note1()->MIDIVal(); }
    int second() const { return window->Question().Note2()->MIDIVal(); }
    // Lets the playback run out, in small steps of the clock.
    void finishPlayback()
    {
        for (int i = 0; i < 200 && player->Playing(); ++i)
            clock.advance(50);
        EXPECT_FALSE(player->Playing());
    }

    int lang = Lang::English;
    CManualTimeSource clock{QDateTime(QDate(2026, 1, 5), QTime(10, 0))};
    std::unique_ptr<CKeyboard> keyboard;
    std::unique_ptr<CSeqPlayer> player;
    std::unique_ptr<CKeyboardLink> link;
    FakeHost host;
    CAllExeOpts store;
    QPointer<frmIEOptions> options;
    QPointer<frmIETest> window;
    MidiKeyboardRig midiKeys;
};
