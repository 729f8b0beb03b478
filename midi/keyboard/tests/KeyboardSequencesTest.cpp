/*
 * Checks the note sequences that KeyboardSequences builds for intervals, chords and scales. Each
 * sequence is rendered as text and compared with the expected list of steps. Each test builds a
 * theory object and asks for a sequence at velocity 90 on channel 2. It then checks the step
 * durations, the order of note-ons and note-offs, which keys are drawn, and that null or refused
 * input gives no sequence at all.
 */
#include "midi/keyboard/KeyboardSequences.h"

#include "midi/keyboard/tests/QtPrinters.h"
#include "theory/CChord.h"
#include "theory/CInterval.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

namespace {

// One line a step: "duration|+on -off", a key in parentheses when it is not drawn.
QStringList describe(const CSequence& seq)
{
    QStringList out;
    // Steps and events are numbered from 1, so both loops run from 1 up to and including the
    // count.
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        const CSeqStep& step = seq.SeqStep(s);
        QStringList events;
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& ev = step.SeqEvent(e);
            const QString key = QString::number(ev.Note().MIDIVal());
            // Events keep their order inside a step, so an expected "-60 +64" checks that the
            // release comes before the next press.
            events << (ev.EventType() == CSeqEvent::kNoteOn ? QStringLiteral("+")
                                                            : QStringLiteral("-")) +
                          (ev.Show() ? key : QStringLiteral("(") + key + QStringLiteral(")"));
        }
        out << QString::number(step.Duration()) + QLatin1Char('|') + events.join(QLatin1Char(' '));
    }
    return out;
}

// Every note event plays on channel 2, note-ons at velocity 90.
void expectKeyboardVolumeAndChannel(const CSequence& seq)
{
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        for (int e = 1; e <= seq.SeqStep(s).SeqEvents(); ++e) {
            const CSeqEvent& ev = seq.SeqStep(s).SeqEvent(e);
            // ASSERT leaves the helper at the first event that is not a note, because channel and
            // velocity are only read from notes.
            ASSERT_TRUE(ev.IsNoteEvent());
            EXPECT_EQ(ev.Note().Channel(), 2);
            // Only note-ons are held to velocity 90; the value a note-off carries is not checked.
            if (ev.EventType() == CSeqEvent::kNoteOn) {
                EXPECT_EQ(ev.Note().Volume(), 90);
            }
        }
    }
}

// The keys whose note-ons are drawn, in playing order.
QList<int> shownNoteOns(const CSequence& seq)
{
    QList<int> keys;
    for (int s = 1; s <= seq.SeqSteps(); ++s)
        for (int e = 1; e <= seq.SeqStep(s).SeqEvents(); ++e) {
            const CSeqEvent& ev = seq.SeqStep(s).SeqEvent(e);
            if (ev.EventType() == CSeqEvent::kNoteOn && ev.Show())
                keys << ev.Note().MIDIVal();
        }
    return keys;
}

std::shared_ptr<CNote> noteOf(int midiVal)
{
    auto note = std::make_shared<CNote>();
    // Only the MIDI value is set; every other field of the note keeps its default.
    note->setMIDIVal(midiVal);
    return note;
}

CScale scaleOn(int id, int octave)
{
    CScale scale;
    // This is EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
    // returns a value. A refused Value fails the test, but the scale is still returned.
    EXPECT_TRUE(scale.Value(id, 0, 0, octave));
    return scale;
}

} // namespace

TEST(KeyboardSequencesTest, AnIntervalIsHeardMelodicallyThenHarmonically)
{
    const CInterval third(noteOf(60), noteOf(64));
    const auto seq = KeyboardSequences::IntervalSequence(&third, 90, 2);
    ASSERT_TRUE(seq);
    // There are three steps of 1000: 60 alone, then 64 alone, then both together. The last step
    // has duration 0 and only releases both notes.
    EXPECT_EQ(describe(*seq),
              QStringList({"1000|+60", "1000|-60 +64", "1000|-64 +60 +64", "0|-60 -64"}));
    expectKeyboardVolumeAndChannel(*seq);
}

TEST(KeyboardSequencesTest, AChordIsAnArpeggioARestAndTheBlockChord)
{
    const CChord major; // C major on middle C
    const auto seq = KeyboardSequences::ChordSequence(&major, 90, 2);
    ASSERT_TRUE(seq);
    // The arpeggio adds one note every 500 without releasing any. All three are released for a
    // rest of 250, then the block chord sounds for 1000.
    EXPECT_EQ(describe(*seq), QStringList({"500|+60", "500|+64", "500|+67", "250|-60 -64 -67",
                                           "1000|+60 +64 +67", "0|-60 -64 -67"}));
    expectKeyboardVolumeAndChannel(*seq);
}

TEST(KeyboardSequencesTest, AScaleGoesUpAndDownHoldingItsFirstNoteTwiceAsLong)
{
    const CScale major = scaleOn(1, 5);
    const auto seq =
        KeyboardSequences::ScaleSequence(&major, KeyboardSequences::kShowAll, 300, 90, 2);
    ASSERT_TRUE(seq);
    // The scale plays eight notes up and seven down, which is 15 sounding steps of 300. The return
    // to 60 lasts 600, and a final step of 0 releases it.
    EXPECT_EQ(describe(*seq),
              QStringList({"300|+60", "300|-60 +62", "300|-62 +64", "300|-64 +65", "300|-65 +67",
                           "300|-67 +69", "300|-69 +71", "300|-71 +72", "300|-72 +71",
                           "300|-71 +69", "300|-69 +67", "300|-67 +65", "300|-65 +64",
                           "300|-64 +62", "600|-62 +60", "0|-60"}));
    expectKeyboardVolumeAndChannel(*seq);
}

TEST(KeyboardSequencesTest, AScaleThatAlreadyComesBackIsPlayedOnlyOnce)
{
    const CScale melodic = scaleOn(4, 5);
    // This scale already ends where it starts, so its 15 notes are played as given rather than
    // mirrored. That makes 15 sounding steps plus the release step: 16.
    ASSERT_EQ(melodic.Notes(), 15);
    const auto seq =
        KeyboardSequences::ScaleSequence(&melodic, KeyboardSequences::kShowAll, 200, 90, 2);
    ASSERT_TRUE(seq);
    const QStringList steps = describe(*seq);
    ASSERT_EQ(steps.size(), 16);
    for (int k = 0; k < 14; ++k)
        EXPECT_TRUE(steps[k].startsWith(QStringLiteral("200|"))) << k;
    EXPECT_EQ(steps[0], QStringLiteral("200|+60"));
    // Only the closing note is doubled: 2 × 200 = 400.
    EXPECT_EQ(steps[14], QStringLiteral("400|-62 +60"));
    EXPECT_EQ(steps[15], QStringLiteral("0|-60"));
}

TEST(KeyboardSequencesTest, ShowChoosesWhichKeysAreDrawnAndTheirReleasesFollow)
{
    struct Case {
        int lShow;
        QList<int> shown;
        QString second, last;
    };
    // A release is drawn exactly when its note-on was. With kShowFirst only the first 60 is drawn,
    // so the next step reads "-60 +(62)", and the final 60 is undrawn, so its release is "-(60)".
    const Case cases[] = {
        {KeyboardSequences::kShowAll,
         {60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62, 60},
         "300|-60 +62",
         "0|-60"},
        {KeyboardSequences::kShowFirst, {60}, "300|-60 +(62)", "0|-(60)"},
        {KeyboardSequences::kShowNone, {}, "300|-(60) +(62)", "0|-(60)"},
    };
    const CScale major = scaleOn(1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lShow);
        const auto seq = KeyboardSequences::ScaleSequence(&major, c.lShow, 300, 90, 2);
        ASSERT_TRUE(seq);
        EXPECT_EQ(shownNoteOns(*seq), c.shown);
        EXPECT_EQ(describe(*seq).at(1), c.second);
        EXPECT_EQ(describe(*seq).back(), c.last);
    }
}

TEST(KeyboardSequencesTest, NothingToPlayGivesNoSequence)
{
    CInterval invalid(noteOf(60), noteOf(60));
    // The test first requires that Value refuses two equal notes. Only then does it expect
    // IntervalSequence to return nothing for that interval.
    ASSERT_FALSE(invalid.Value(1, 1));
    EXPECT_FALSE(KeyboardSequences::IntervalSequence(nullptr, 90, 2));
    EXPECT_FALSE(KeyboardSequences::IntervalSequence(&invalid, 90, 2));
    EXPECT_FALSE(KeyboardSequences::ChordSequence(nullptr, 90, 2));
    EXPECT_FALSE(KeyboardSequences::ScaleSequence(nullptr, 0, 300, 90, 2));
}
