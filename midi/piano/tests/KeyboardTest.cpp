/*
 * Checks CKeyboard on its own, without a widget, by feeding it mouse coordinates and typed
 * strings. It then reads back the MIDI messages a CMidiTestPlatform recorded, the notes a
 * RecordingKbdReceiver got and the key indices passed to the draw callback. SetUp opens one fake
 * output device and then clears its messages, so only what the keyboard sends is compared. With
 * channel 3 and volume 90, a note on comes out as status 0x93 with velocity 90 and a note off as
 * 0x83 with velocity 0.
 */
#include "midi/piano/CKeyboard.h"

#include "midi/CMIDI.h"
#include "midi/piano/tests/RecordingKbdReceiver.h"
#include "midi/testing/CMidiTestPlatform.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using Message = std::tuple<int, int, int>;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform->addOutDevice(QStringLiteral("Synth"));
        midi.QueryMIDIDevices();
        midi.OpenMIDIOut(QString());
        // Drops anything that opening the device produced, so sent starts empty.
        platform->clearMessages();
        kbd.setMIDI(&midi);
        kbd.setChannel(3);
        kbd.setVolume(90);
        kbd.setNotifyNote(&receiver);
        // Records which key index each redraw asks for; the clear test expects -1 as a redraw of
        // every key.
        kbd.setOnDraw([this](int index) { drawnKeys.push_back(index); });
    }

    std::vector<Message> sent() const
    {
        std::vector<Message> out;
        for (const auto& m : platform->messages())
            out.emplace_back(m.status(), m.data1(), m.data2());
        return out;
    }
    // A point inside the key of that MIDI value, in its upper part.
    std::pair<int, int> pointOf(int midiVal) const
    {
        // The upper rectangle is used for every key, white or black, so one helper reaches both.
        const QRect r = CKbdLayout::UpperRect(kbd.Keys().Key(kbd.Keys().IndexOf(midiVal)));
        return {r.center().x(), r.center().y()};
    }
    void click(int midiVal)
    {
        const auto [x, y] = pointOf(midiVal);
        kbd.MouseDown(x, y);
    }
    // Key state is read back through the same MIDI-to-index lookup that the clicks use.
    bool down(int midiVal) const { return kbd.Keys().Key(kbd.Keys().IndexOf(midiVal)).down; }

    std::shared_ptr<CMidiTestPlatform> platform = std::make_shared<CMidiTestPlatform>();
    CMIDI midi{platform};
    CKeyboard kbd;
    RecordingKbdReceiver receiver;
    std::vector<int> drawnKeys;
};

TEST_F(KeyboardTest, EachModeSoundsDrawsAndNotifiesAsItShould)
{
    struct Case {
        int mode;
        std::vector<Message> onPress;
        bool downAfterPress;
        int currentAfterPress;
        std::vector<Message> onRelease;
        bool downAfterRelease;
    };
    // Silent must run first: it reports the keyboard's starting current note, 60, because a silent
    // press does not change it, whereas after the Play case the current note is 64. PressedKey is
    // 64 after every press and -1 after every release, whatever the mode.
    const Case cases[] = {
        // Silent first: the current note is still the one the keyboard was created with.
        {CKeyboard::kSilent, {}, false, 60, {}, false},
        {CKeyboard::kPlay, {{0x93, 64, 90}}, true, 64, {{0x83, 64, 0}}, false},
        {CKeyboard::kShow, {}, true, 64, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each case starts with no key down, so the key that Show leaves down cannot affect the
        // next case.
        kbd.ClearKeys();
        kbd.setKBMode(c.mode);
        receiver.notes.clear();
        click(64);
        EXPECT_EQ(sent(), c.onPress);
        EXPECT_EQ(down(64), c.downAfterPress);
        EXPECT_EQ(kbd.PressedKey(), 64);
        EXPECT_EQ(kbd.CurrentNote().MIDIVal(), c.currentAfterPress);
        ASSERT_EQ(receiver.notes.size(), 1);
        EXPECT_EQ(receiver.notes[0].MIDIVal(), c.currentAfterPress);
        // The press's messages are discarded so that only the release's messages are compared.
        platform->clearMessages();
        kbd.MouseUp();
        EXPECT_EQ(sent(), c.onRelease);
        EXPECT_EQ(down(64), c.downAfterRelease);
        EXPECT_EQ(kbd.PressedKey(), -1);
        platform->clearMessages();
    }
}

TEST_F(KeyboardTest, ThePressedNoteCarriesTheKeyboardsChannelAndVolume)
{
    click(61);
    ASSERT_EQ(receiver.notes.size(), 1);
    EXPECT_EQ(receiver.notes[0].MIDIVal(), 61);
    EXPECT_EQ(receiver.notes[0].Channel(), 3);
    EXPECT_EQ(receiver.notes[0].Volume(), 90);
}

TEST_F(KeyboardTest, TheKeyboardKeepsTheNoteTheReceiverLeaves)
{
    // The receiver may change the note it is handed, and the keyboard stores the changed one as
    // its current note.
    receiver.rewrite = [](CNote& note) { note.setMIDIVal(76); };
    click(64);
    EXPECT_EQ(kbd.CurrentNote().MIDIVal(), 76);
    kbd.MouseUp();
    // The note that ends is the current one; the key released is the one clicked.
    EXPECT_EQ(sent(), (std::vector<Message>{{0x93, 64, 90}, {0x83, 76, 0}}));
    EXPECT_FALSE(down(64));
}

TEST_F(KeyboardTest, FailuresOfTheReceiverOrTheDeviceDoNotStopThePress)
{
    // The receiver throws and every short message fails with code 7; the test passes only if
    // MouseDown lets neither stop it, so the key still goes down and comes back up.
    receiver.failing = true;
    platform->failWith(MidiOp::OutShortMsg, 7);
    click(67);
    EXPECT_TRUE(down(67));
    EXPECT_EQ(receiver.notes.size(), 1);
    kbd.MouseUp();
    EXPECT_FALSE(down(67));
}

TEST_F(KeyboardTest, ClicksOffTheKeysAndReleasesWithoutAPressDoNothing)
{
    // The point 599,10 lies right of the last key and 10,-1 lies above the keyboard; the MouseUp
    // then has no pressed key to release.
    kbd.MouseDown(599, 10);
    kbd.MouseDown(10, -1);
    kbd.MouseUp();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(receiver.notes.isEmpty());
    EXPECT_TRUE(drawnKeys.empty());
}

TEST_F(KeyboardTest, TheLeftmostKeyFollowsTheRegister)
{
    // The same point at the left edge reaches 36 in the low register and 48 in the high one,
    // twelve keys apart.
    kbd.LowRegister();
    kbd.MouseDown(1, 10);
    kbd.MouseUp();
    kbd.HiRegister();
    kbd.MouseDown(1, 10);
    ASSERT_EQ(receiver.notes.size(), 2);
    EXPECT_EQ(receiver.notes[0].MIDIVal(), 36);
    EXPECT_EQ(receiver.notes[1].MIDIVal(), 48);
}

TEST_F(KeyboardTest, TypedNotesTakeTheirAccidentalFromTheNextKey)
{
    struct Case {
        const char* typed;
        std::vector<int> played;
        int pending;
    };
    const Case cases[] = {
        {"3b", {63}, 0}, {"3x", {}, 0},   {"1s", {61}, 0}, {"1S", {62}, 0}, {"8F", {70}, 0},
        {"5f", {66}, 0}, {"2B", {60}, 0}, {"qn", {72}, 0}, {"In", {84}, 0}, {"Ys", {82}, 0},
        {"3", {}, 64},   {"33n", {}, 0},  {"9", {}, 0},    {"z", {}, 0},    {"6n4s", {69, 66}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh keyboard per case keeps one string's pending note from carrying into the next,
        // and no receiver is attached.
        CKeyboard typing;
        typing.setMIDI(&midi);
        typing.setChannel(3);
        typing.setVolume(90);
        platform->clearMessages();
        typing.TypeKey(QString::fromLatin1(c.typed));
        std::vector<Message> expected;
        for (int v : c.played)
            expected.emplace_back(0x93, v, 90);
        EXPECT_EQ(sent(), expected);
        EXPECT_EQ(typing.PendingNote(), c.pending);
    }
}

TEST_F(KeyboardTest, TypedNotesStayDownUntilZeroSilencesAndClears)
{
    // The mouse-held 72 and the typed 64 are both down, and the MouseUp does not release the typed
    // note.
    kbd.HoldKey(72);
    kbd.TypeKey(QStringLiteral("3n"));
    kbd.MouseUp();
    EXPECT_TRUE(down(64));
    EXPECT_EQ(receiver.notes.size(), 1);
    platform->clearMessages();
    kbd.TypeKey(QStringLiteral("0"));
    // Typing 0 sends controller 123, all notes off, on channel 3, clears every down and held key
    // and then asks for a full redraw.
    EXPECT_EQ(sent(), (std::vector<Message>{{0xB3, 123, 0}}));
    EXPECT_FALSE(down(64));
    EXPECT_FALSE(down(72));
    EXPECT_FALSE(kbd.Keys().Key(kbd.Keys().IndexOf(72)).held);
    EXPECT_EQ(drawnKeys.back(), -1);
}

TEST_F(KeyboardTest, WithoutADeviceKeysAreStillDrawnAndNotified)
{
    // Without a device no message is sent, yet the key goes down, the receiver is told, and only
    // key index 2 (50 less the leftmost 48) is redrawn.
    kbd.setMIDI(nullptr);
    click(50);
    EXPECT_TRUE(down(50));
    EXPECT_EQ(receiver.notes.size(), 1);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(drawnKeys, std::vector<int>{2});
}

} // namespace
