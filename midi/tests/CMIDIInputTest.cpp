/*
 * Tests CMIDIInput's ring of received keys by pushing note-ons straight into CMIDI::callback and
 * reading them back with GetMIDIInput until it returns 0. A second reader shows that ClearBuf
 * empties the one buffer all readers share. The cases cover overwriting a full ring, reads that
 * wrap past the last slot, key 0 being dropped, and writes made on another thread.
 */
#include "midi/CMIDIInput.h"
#include "midi/CMIDI.h"
#include "midi/CMIDIInputBuffer.h"
#include "midi/MidiResult.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Sends note-ons of keys first..first+count-1 through the callback, as the MIDI thread does.
void play(int first, int count)
{
    for (int key = first; key < first + count; ++key)
        CMIDI::callback(0, MidiResult::MimData, 0, 0x400090u | (static_cast<quint32>(key) << 8), 0);
}

std::vector<qint32> drain(CMIDIInput& input)
{
    std::vector<qint32> keys;
    // GetMIDIInput returns 0 once nothing is unread, which ends the loop.
    while (const qint32 key = input.GetMIDIInput())
        keys.push_back(key);
    return keys;
}

std::vector<qint32> range(int first, int last)
{
    std::vector<qint32> keys;
    for (int key = first; key <= last; ++key)
        keys.push_back(key);
    return keys;
}

TEST(CMIDIInputTest, UnreadNotesAreKeptUntilTheRingOverwritesThem)
{
    struct Case {
        int played;
        std::vector<qint32> read;
    };
    // 32 slots, one always empty: 31 unread notes fit; the 32nd wraps onto the reader's slot.
    const Case cases[] = {
        {1, {1}}, {3, {1, 2, 3}}, {31, range(1, 31)}, {32, {}}, {40, range(33, 40)},
    };
    CMIDIInput input;
    for (int offset = 0; offset < 3; ++offset) {
        for (const Case& c : cases) {
            input.ClearBuf();
            play(1, offset * 7); // move the ring's start so reads cross slot 31 to 0
            input.ClearBuf();
            // After 32 notes the write position reaches the reader's slot and the ring reads as
            // empty. So 40 notes leave only keys 33 to 40 unread.
            play(1, c.played);
            EXPECT_EQ(drain(input), c.read) << c.played << " offset " << offset;
        }
    }
}

TEST(CMIDIInputTest, ReadingAlongTheWritesWrapsRoundTheRing)
{
    CMIDIInput input;
    input.ClearBuf();
    std::vector<qint32> read;
    for (int key = 1; key <= 100; ++key) {
        // One write followed by one read per key keeps the ring nearly empty while 100 notes pass
        // over its 32 slots about three times.
        play(key, 1);
        read.push_back(input.GetMIDIInput());
    }
    EXPECT_EQ(read, range(1, 100));
    EXPECT_EQ(input.GetMIDIInput(), 0);
}

TEST(CMIDIInputTest, ClearBufDropsEverythingReceivedBefore)
{
    CMIDIInput input;
    CMIDIInput other;
    input.ClearBuf();
    play(60, 5);
    // Clearing through another reader empties what input would have read, because the buffer is
    // shared.
    other.ClearBuf();
    EXPECT_EQ(input.GetMIDIInput(), 0);
    play(72, 2);
    EXPECT_EQ(drain(input), (std::vector<qint32>{72, 73}));
}

TEST(CMIDIInputTest, KeyZeroIsDroppedAndLaterNotesStillArrive)
{
    CMIDIInput input;
    input.ClearBuf();
    play(0, 1);
    play(60, 2);
    EXPECT_EQ(drain(input), (std::vector<qint32>{60, 61}));
}

TEST(CMIDIInputTest, NotesFromAnotherThreadAreAllReadAfterItFinishes)
{
    CMIDIInput input;
    input.ClearBuf();
    // join() makes every write from the thread visible to this one, so all 20 keys must be read.
    std::thread midiThread([] { play(40, 20); });
    midiThread.join();
    EXPECT_EQ(drain(input), range(40, 59));
}

} // namespace
