/*
 * Tests CKeybNote, computer-keyboard note entry. A digit key sets a pending letter and sends its
 * name as status. A following accidental key sends the note, always at octave 5, to the receiver
 * and clears the pending letter. NotifyKey takes the key by reference and zeroes it when it
 * consumes the key, so callers know whether to pass it on. A RecordingReceiver captures what entry
 * sends.
 */
#include "notation/CKeybNote.h"
#include "notation/tests/RecordingReceiver.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

namespace {

TEST(KeybNote, KeyTableIsExactAndCaseSensitive)
{
    // Digits 1 to 7 and their shifted symbols give letters C to B (0 to 6), and 8 or * also give
    // C.
    const std::pair<const char*, int> letters[] = {{"1!8*", 0}, {"2@", 1}, {"3#", 2}, {"4$", 3},
                                                   {"5%", 4},   {"6^", 5}, {"7&", 6}};
    // Case matters: n or N is natural, s sharp, S double sharp, f or b flat, and F or B double
    // flat.
    const std::pair<const char*, int> accidentals[] = {
        {"nN", 0}, {"s", 1}, {"S", 2}, {"fb", -1}, {"FB", -2}};
    QList<int> taken;
    for (const auto& [keys, letter] : letters) {
        for (const char* k = keys; *k; ++k) {
            EXPECT_EQ(CKeybNote::LetterForKey(*k), letter) << *k;
            EXPECT_FALSE(CKeybNote::AccidentalForKey(*k).has_value()) << *k;
            taken.append(*k);
        }
    }
    for (const auto& [keys, accidental] : accidentals) {
        for (const char* k = keys; *k; ++k) {
            EXPECT_EQ(CKeybNote::AccidentalForKey(*k), accidental) << *k;
            EXPECT_FALSE(CKeybNote::LetterForKey(*k).has_value()) << *k;
            taken.append(*k);
        }
    }
    // Every other byte value maps to neither table.
    for (int k = 0; k < 256; ++k) {
        if (!taken.contains(k)) {
            EXPECT_FALSE(CKeybNote::LetterForKey(k).has_value()) << k;
            EXPECT_FALSE(CKeybNote::AccidentalForKey(k).has_value()) << k;
        }
    }
}

struct KeyCase {
    const char* keys;
    const char* consumed;            // '1' where the key is consumed
    QList<std::pair<int, int>> sent; // letter, accidental; always octave 5
    QStringList statuses;
};

TEST(KeybNote, KeySequencesSendNotesAndEchoThePendingLetter)
{
    SetLangSource([] { return Lang::English; });
    // Traces: "25s" makes D pending, then G replaces it and s sends G sharp. "3x" leaves E
    // pending, passes x on and echoes E again. A lone "f" and the final n of "7Bn" have no pending
    // letter, so they are not consumed.
    const KeyCase cases[] = {
        {"3f", "11", {{2, -1}}, {"E"}},
        {"3x", "10", {}, {"E", "E"}},
        {"f", "0", {}, {}},
        {"25s", "111", {{4, 1}}, {"D", "G"}},
        {"8n", "11", {{0, 0}}, {"C"}},
        {"1n", "11", {{0, 0}}, {"C"}},
        {"7Bn", "110", {{6, -2}}, {"B"}},
        {"^S#F", "1111", {{5, 2}, {2, -2}}, {"A", "E"}},
        {"@N", "11", {{1, 0}}, {"D"}},
        {"4sb", "110", {{3, 1}}, {"F"}},
        {"x", "0", {}, {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.keys);
        RecordingReceiver receiver;
        CKeybNote keyb;
        keyb.setNotify(&receiver);
        for (int i = 0; c.keys[i]; ++i) {
            int key = c.keys[i];
            keyb.NotifyKey(key);
            // Consumed exactly when NotifyKey zeroed the key.
            EXPECT_EQ(key == 0, c.consumed[i] == '1') << "key " << c.keys[i];
        }
        ASSERT_EQ(receiver.notes.size(), c.sent.size());
        for (int i = 0; i < c.sent.size(); ++i) {
            EXPECT_EQ(receiver.notes[i].Note(), c.sent[i].first);
            EXPECT_EQ(receiver.notes[i].Accidental(), c.sent[i].second);
            EXPECT_EQ(receiver.notes[i].Octave(), 5);
        }
        EXPECT_EQ(receiver.statuses, c.statuses);
        EXPECT_TRUE(receiver.commands.isEmpty());
    }
}

TEST(KeybNote, StatusUsesTheCurrentLanguage)
{
    // The status is worded when the key arrives, so Spanish "sol" stays after the language changes
    // back.
    SetLangSource([] { return Lang::Spanish; });
    RecordingReceiver receiver;
    CKeybNote keyb;
    keyb.setNotify(&receiver);
    int key = '5';
    keyb.NotifyKey(key);
    SetLangSource([] { return Lang::English; });
    EXPECT_EQ(receiver.statuses, QStringList{"sol"});
}

// Without a receiver the keys are still consumed, and the pending letter is visible through
// Pending.
TEST(KeybNote, WithoutAWindowKeysAreStillInterpreted)
{
    CKeybNote keyb;
    int key = '6';
    keyb.NotifyKey(key);
    EXPECT_EQ(key, 0);
    ASSERT_TRUE(keyb.Pending().has_value());
    EXPECT_EQ(keyb.Pending()->Note(), 5);
    key = 'S';
    keyb.NotifyKey(key);
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(keyb.Pending().has_value());
}

TEST(KeybNote, AFailingWindowLeavesEntryReady)
{
    RecordingReceiver receiver;
    // Each notification throws after being recorded. Both notes still arrive, the second being E
    // flat, and nothing is left pending.
    receiver.failing = true;
    CKeybNote keyb;
    keyb.setNotify(&receiver);
    for (int k : {'2', 's', '3', 'b'}) {
        int key = k;
        keyb.NotifyKey(key);
        EXPECT_EQ(key, 0);
    }
    ASSERT_EQ(receiver.notes.size(), 2);
    EXPECT_EQ(receiver.notes[1].Note(), 2);
    EXPECT_EQ(receiver.notes[1].Accidental(), -1);
    EXPECT_FALSE(keyb.Pending().has_value());
}

} // namespace
