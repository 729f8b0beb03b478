/*
 * Checks the error sound's defaults and its names in both languages. It covers the hidden channel
 * 9 hit that each percussion ID plays and the shown semitone-pair figure of ID 7. It also checks
 * how the stored percussion key carries over when the ID is set outside 0..6.
 */
#include "midi/sounds/CErrSound.h"

#include "SeqListing.h"

#include <gtest/gtest.h>

namespace {

struct SoundCase {
    int id;
    const char* english;
    const char* spanish;
    int key;
};

// Mirrors the sound table row by row for IDs 0..6.
const std::vector<SoundCase> kPercussion{
    {0, "Bass Drum", "Tambor bajo", 36},
    {1, "Cowbell", "Cencerro", 56},
    {2, "Bongo", "Bongó", 61},
    {3, "Open Hi Conga", "Tumbadora 1", 63},
    {4, "Low Conga", "Tumbadora 2", 64},
    {5, "Hi Wood Block", "Bloque de madera 1", 76},
    {6, "Lo Wood Block", "Bloque de madera 2", 77},
};

CErrSound soundOf(int id, int volume = 60, int language = 0)
{
    CErrSound sound;
    sound.setID(id);
    sound.setVolume(volume);
    sound.setLanguage(language);
    return sound;
}

} // namespace

TEST(ErrSoundTest, Defaults)
{
    const CErrSound sound;
    EXPECT_EQ(sound.ID(), 0);
    EXPECT_EQ(sound.Volume(), 60);
    EXPECT_EQ(sound.Language(), 0);
    EXPECT_EQ(sound.Count(), 8);
    // A default sound has ID 0 and key 36, so it plays a 50 ms hit and then a 0 ms release of 36.
    EXPECT_EQ(listing(sound.ErrSeq()), (std::vector<std::string>{"50 +36", "0 -36"}));
}

TEST(ErrSoundTest, NamesInBothLanguages)
{
    std::vector<SoundCase> all = kPercussion;
    // ID 7 has names in both languages but no key of its own.
    all.push_back({7, "aurilo v. 1 error sound", "sonido de aurilo v. 1", 0});
    for (const SoundCase& c : all) {
        EXPECT_EQ(soundOf(c.id, 60, 0).Name(), QString::fromUtf8(c.english)) << c.id;
        EXPECT_EQ(soundOf(c.id, 60, 1000).Name(), QString::fromUtf8(c.spanish)) << c.id;
    }
}

TEST(ErrSoundTest, OnlyLanguage1000IsSpanish)
{
    // Only the exact value 1000 selects Spanish; nearby and negative values give English.
    for (int language : {1, -1, 999, 2000})
        EXPECT_EQ(soundOf(4, 60, language).Name(), "Low Conga") << language;
    EXPECT_EQ(soundOf(4, 60, 1000).Name(), "Tumbadora 2");
}

TEST(ErrSoundTest, NameOutsideTheEightIsEmpty)
{
    // Name is empty for IDs outside 0..7 in either language.
    for (int id : {-1, 8, 100})
        for (int language : {0, 1000})
            EXPECT_TRUE(soundOf(id, 60, language).Name().isEmpty()) << id << " " << language;
}

TEST(ErrSoundTest, PercussionIsOneHiddenHitOnChannel9)
{
    for (const SoundCase& c : kPercussion) {
        for (int volume : {60, 90, 127}) {
            const CSequence seq = soundOf(c.id, volume).ErrSeq();
            const std::string k = std::to_string(c.key);
            EXPECT_EQ(listing(seq), (std::vector<std::string>{"50 +" + k, "0 -" + k})) << c.id;
            // Hits must be hidden, on channel 9, and carry the requested volume.
            expectEventsAll(seq, 9, volume, false, "sound " + std::to_string(c.id));
        }
    }
}

TEST(ErrSoundTest, CongaAtVolume90)
{
    const CSequence seq = soundOf(3, 90).ErrSeq();
    ASSERT_EQ(seq.SeqSteps(), 2);
    const CSeqEvent& on = seq.SeqStep(1).SeqEvent(1);
    EXPECT_EQ(on.EventType(), CSeqEvent::kNoteOn);
    EXPECT_EQ(on.Note().MIDIVal(), 63);
    EXPECT_EQ(on.Note().Volume(), 90);
    EXPECT_EQ(on.Note().Channel(), 9);
    EXPECT_EQ(seq.SeqStep(1).Duration(), 50);
    EXPECT_EQ(seq.SeqStep(2).SeqEvent(1).EventType(), CSeqEvent::kNoteOff);
    EXPECT_EQ(seq.SeqStep(2).SeqEvent(1).Note().MIDIVal(), 63);
}

TEST(ErrSoundTest, MelodicFigureIsShownSemitonePairs)
{
    for (int volume : {60, 100}) {
        const CSequence seq = soundOf(7, volume).ErrSeq();
        EXPECT_EQ(listing(seq), (std::vector<std::string>{"50 +60 +61", "50 -60 -61 +65 +66",
                                                          "50 -65 -66 +72 +73", "0 -72 -73"}));
        expectEventsAll(seq, 0, volume, true, "figure");
        // Each release must match a sounding key, nothing may still sound at the end, and the last
        // step must last 0 ms.
        expectReleasesBalance(seq, "figure");
    }
}

TEST(ErrSoundTest, IdsFromSevenUpKeepThePercussionKey)
{
    struct Case {
        std::vector<int> ids;
        int key;
    };
    // Only IDs 0..6 change the key. 5 then 7 then 9 keeps 76, 2 then -1 keeps 61, and 10 alone
    // leaves the default 36. ID() still reports the last ID set.
    for (const Case& c : {Case{{5, 7, 9}, 76}, Case{{1, 8}, 56}, Case{{2, -1}, 61},
                          Case{{6, 7, 3}, 63}, Case{{10}, 36}}) {
        CErrSound sound;
        for (int id : c.ids)
            sound.setID(id);
        EXPECT_EQ(sound.ID(), c.ids.back());
        EXPECT_EQ(sound.ErrSeq().SeqStep(1).SeqEvent(1).Note().MIDIVal(), c.key) << c.key;
    }
}
