/*
 * Checks that CKeyboardLink plays intervals and the error sound through CSeqPlayer, passes mode,
 * hold and note-receiver settings on to CKeyboard, and relays sequence steps and ends only to the
 * receivers currently registered. Timing runs on a manual clock, so each test advances time by
 * exact milliseconds.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/CKeyboardLink.h"
#include "midi/keyboard/CSeqPlayer.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "midi/piano/CKeyboard.h"
#include "midi/piano/IKbdNoteReceiver.h"
#include "theory/CInterval.h"
#include "theory/CNote.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Receiver : ISeqReceiver, IKbdNoteReceiver {
    void NotifySeqStep(int step) override { steps.push_back(step); }
    void NotifySeqEnd() override { ++ends; }
    void kbNotifyNote(CNote& note) override { notes.push_back(note.MIDIVal()); }
    std::vector<int> steps;
    std::vector<int> notes;
    int ends = 0;
};

// The player takes its timer from the time source in force when it is made.
struct InstalledClock {
    InstalledClock() { CTimeSource::install(&clock); }
    ~InstalledClock() { CTimeSource::install(nullptr); }
    CManualTimeSource clock;
};

class KeyboardLinkTest : public ::testing::Test {
protected:
    // Declared first because members are built in declaration order: the clock must be installed
    // before the player below takes its timer.
    InstalledClock installed;
    CManualTimeSource& clock = installed.clock;
    CKeyboard keyboard;
    CSeqPlayer player{keyboard};
    CKeyboardLink link{player, keyboard, nullptr, [] { return 3; }};
    Receiver receiver;
};

std::shared_ptr<CNote> note(int letter, int octave)
{
    auto n = std::make_shared<CNote>();
    n->Value(letter, 0, octave);
    return n;
}

TEST_F(KeyboardLinkTest, PlaysThroughThePlayerAndReportsToTheRegisteredWindow)
{
    link.setNotifySeqEnd(&receiver);
    link.setNotifySeqStep(&receiver);
    const CInterval third(note(0, 5), note(2, 5));
    link.PlayInterval(&third);
    EXPECT_TRUE(link.Playing());
    // The interval sequence lasts exactly 3000 ms on this clock: 2999 ms gives no end, and the
    // next millisecond gives one, after four step notifications.
    clock.advance(2999);
    EXPECT_EQ(receiver.ends, 0);
    clock.advance(1);
    EXPECT_EQ(receiver.ends, 1);
    EXPECT_EQ(receiver.steps, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_FALSE(link.Playing());

    // With both receivers cleared, a second playback runs to completion without reaching them, so
    // the end count stays 1.
    link.setNotifySeqEnd(nullptr);
    link.setNotifySeqStep(nullptr);
    link.PlayInterval(&third);
    clock.advance(5000);
    EXPECT_EQ(receiver.ends, 1);
}

TEST_F(KeyboardLinkTest, ErrorSoundPlaysAndEndSequenceStopsWithoutNotifying)
{
    link.setNotifySeqEnd(&receiver);
    link.PlayError();
    EXPECT_TRUE(link.Playing());
    // Stopping by hand ends playback without an end notification, even with a receiver registered
    // and ample time passing.
    link.EndSequence();
    EXPECT_FALSE(link.Playing());
    clock.advance(10000);
    EXPECT_EQ(receiver.ends, 0);
}

TEST_F(KeyboardLinkTest, ModeHoldingAndNoteReceiverReachTheKeyboard)
{
    // The exercise-side mode constant maps onto CKeyboard::kShow.
    link.setKBMode(IExerciseKeyboard::kModeShow);
    link.setHoldNotes(true);
    link.setNotifyNote(&receiver);
    EXPECT_EQ(keyboard.KBMode(), CKeyboard::kShow);
    EXPECT_EQ(link.KBMode(), CKeyboard::kShow);
    EXPECT_TRUE(keyboard.HoldNotes());
    EXPECT_EQ(keyboard.NotifyNote(), &receiver);
    keyboard.PressKey(64);
    EXPECT_EQ(receiver.notes, (std::vector<int>{64}));

    link.LowRegister();
    EXPECT_EQ(link.MinMIDIVal(), keyboard.MinMIDIVal());
    link.HiRegister();
    EXPECT_LT(keyboard.MinMIDIVal(), link.MaxMIDIVal());
    EXPECT_EQ(link.MIDI(), nullptr);
}

} // namespace
