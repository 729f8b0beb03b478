/*
 * Drives the melodic dictation window with a fake keyboard and clock. The tests cover the scale
 * before the melody, the reference note, the octave rules for keys and typed notes, repeat start
 * steps and the chromatic choice. They also cover scoring of a question left half way, telling the
 * answer, MIDI batches, layout in both languages, and agreement with the command-line melody
 * generator. The fixture records each sequence's start step, so a test can tell which part of the
 * melody was played.
 */
#include "exercises/dictation/frmMEOptions.h"
#include "exercises/dictation/frmMETest.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"
#include "exercises/protocol/testing/MidiKeyboardRig.h"
#include "score/CScore.h"
#include "tool/ToolRunner.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <vector>

namespace {

// The fake keyboard window, also writing down the step each sequence starts from.
struct DictationKeyboard : FakeKeyboard {
    bool PlaySequence(std::shared_ptr<CSequence> seq, bool setVolChan, int lStep,
                      int lLastStep) override
    {
        // Recorded before handing on, so starts.back() is the step of the latest playback.
        starts.push_back(lStep);
        return FakeKeyboard::PlaySequence(std::move(seq), setVolChan, lStep, lLastStep);
    }
    std::vector<int> starts;
};

class METest : public ExerciseWindowTest<frmMEOptions, frmMETest, DictationKeyboard> {
protected:
    // Starts with the options set up, waits for the first question and hears the scale out.
    frmMETest& begin(const std::function<void(frmMEOptions&)>& setUp)
    {
        frmMETest& w = start(setUp);
        clock.advance(frmMETest::kPauseMs);
        // A scale was loaded only when play1 was on; finishing it lets the melody start, and
        // scalesHeard keeps a later begin from finishing the same scale again.
        if (keyboard.count(QStringLiteral("LoadPlaySequence")) > scalesHeard) {
            ++scalesHeard;
            keyboard.finish();
        }
        return w;
    }
    // One of the melody's notes from the on-screen keyboard, moved by octaves.
    void key(int position, int octaves = 0)
    {
        CNote note;
        // Each octave shifts the MIDI value by 12, so key(p, 1) is a wrong entry from the
        // on-screen keyboard.
        note.setMIDIVal(window->Melody()[position - 1].MIDIVal() + 12 * octaves);
        window->kbNotifyNote(note);
    }
    void writeTheRest()
    {
        // Expected is 0 once the melody is complete, which ends the loop.
        while (const int p = window->Judge().Expected())
            key(p);
    }
    void next() { clock.advance(frmMETest::kPauseMs); }
    static void plain(frmMEOptions& o, bool reference, int notes)
    {
        o.setReference(reference);
        o.setNotes(notes);
        // Switches off the scale so the melody plays at once.
        o.setPlay1(false);
    }

    int scalesHeard = 0;
};

TEST_F(METest, TheScaleComesBeforeTheMelodyAndTheReferenceSparesTheFirstNote)
{
    frmMETest& w = begin([](frmMEOptions& o) { o.setNotes(5); });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Melodic Dictation"));
    EXPECT_EQ(keyboard.count(QStringLiteral("LoadPlaySequence")), 1) << "the scale first";
    ASSERT_EQ(keyboard.starts.size(), 1u) << "then the melody";
    EXPECT_EQ(keyboard.starts[0], 1);
    EXPECT_EQ(w.Melody().size(), 5);
    // With the reference, entries start at position 2, so five notes need four entries.
    EXPECT_EQ(w.Judge().Expected(), 2);
    for (int position = 2; position <= 4; ++position)
        key(position);
    expectCounters(0, 0, 0, "four of five");
    EXPECT_EQ(w.Counters().Hits(), 0);
    key(5);
    // The hit is counted as soon as the last note is written, but the question counters change
    // only when the next question starts.
    EXPECT_EQ(w.Counters().Hits(), 1) << "n - 1 entries";
    next();
    expectCounters(1, 1, 0, "counted as the next question starts");
}

TEST_F(METest, TypedNotesTakeAnyOctaveKeysOnlyTheirOwn)
{
    frmMETest& w = begin([](frmMEOptions& o) { plain(o, false, 4); });
    key(1, 1);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1) << "a key an octave off";
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    // Ends the error sound; after the pause the window goes back to listening without playing the
    // melody again.
    keyboard.finish();
    next();
    EXPECT_EQ(keyboard.starts.size(), 1u) << "the melody is not played again";
    const CNote& first = w.Melody()[0];
    // Types the note's letter as the digit '1' plus its letter index, then the sign picked by
    // accidental + 2, so -2 takes the first string and +2 the last.
    QTest::keyClick(window, char('1' + first.Note()));
    static const char* signs[] = {"F", "f", "n", "s", "S"};
    QTest::keyClicks(window, QLatin1String(signs[first.Accidental() + 2]));
    EXPECT_EQ(w.Judge().Expected(), 2) << "typed, in whatever octave";
}

TEST_F(METest, RepeatsPlayFromTheFirstStepOrBeforeTheNextNote)
{
    frmMETest& w = begin([](frmMEOptions& o) { plain(o, false, 6); });
    window->findChild<QPushButton*>(QStringLiteral("cmdRepeat_1"))->click();
    EXPECT_EQ(keyboard.starts.back(), 1) << "nothing written yet";
    key(1);
    key(2);
    key(3);
    window->findChild<QPushButton*>(QStringLiteral("cmdRepeat_1"))->click();
    // After three notes the replay starts at step 3, the last written note.
    EXPECT_EQ(keyboard.starts.back(), 3);
    window->findChild<QPushButton*>(QStringLiteral("cmdRepeat_0"))->click();
    EXPECT_EQ(keyboard.starts.back(), 1);
    // Each click counts as a repeat; the three move to the total when the next question starts.
    EXPECT_EQ(w.Counters().RepeatsInQuestion(), 3);
    writeTheRest();
    next();
    EXPECT_EQ(w.Counters().Repeats(), 3);
}

TEST_F(METest, TheChromaticChoicePlaysNoScale)
{
    frmMETest& w = begin([](frmMEOptions& o) {
        // Level 21 is the chromatic choice, whose key has ID 23.
        o.setLevel(21);
        o.setPlay1(true);
        o.setPlay2(true);
    });
    EXPECT_EQ(w.Key().ID(), 23);
    EXPECT_EQ(keyboard.count(QStringLiteral("LoadPlaySequence")), 0);
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("chkScale"))->isEnabled());
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("chkScaleRep"))->isChecked());
    window->findChild<QPushButton*>(QStringLiteral("cmdRepeat_0"))->click();
    EXPECT_EQ(keyboard.count(QStringLiteral("LoadPlaySequence")), 0);
    // The first melody and the repeat: the repeat plays the melody without a scale.
    EXPECT_EQ(keyboard.starts.size(), 2u);
}

TEST_F(METest, AQuestionClosedHalfWayAddsNothing)
{
    frmMETest& w = begin([](frmMEOptions& o) { plain(o, true, 3); });
    for (int question = 0; question < 2; ++question) {
        // One wrong entry, an octave up, then the rest, for each question, so each question has
        // one error.
        key(w.Judge().Expected(), 1);
        keyboard.finish();
        next();
        writeTheRest();
        next();
    }
    expectCounters(2, 2, 2, "two answered, one wrong note each");
    key(w.Judge().Expected(), 1);
    keyboard.finish();
    next();
    // The third question already has an error and gets another, but closing it before it is
    // answered leaves the score with the two answered questions and their two errors.
    key(w.Judge().Expected(), -1);
    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores.front()->Notes(), 2);
    EXPECT_EQ(host.scores.front()->Hits(), 2);
    EXPECT_EQ(host.scores.front()->Errors(), 2);
    EXPECT_EQ(host.scores.front()->Repeat(), 0);
}

TEST_F(METest, TellDrawsAndPlaysTheWholeMelodyThenWaitsForContinue)
{
    frmMETest& w = begin([](frmMEOptions& o) { plain(o, false, 4); });
    QPushButton* next = button("cmdContinue");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());
    key(1);
    const size_t played = keyboard.starts.size();
    button("cmdTell")->click();
    // ShowAnswer draws at once; PlayAnswer follows after TellPlayDelay, 1000 ms, checked at 999
    // and at 1000.
    EXPECT_NE(w.PanelText(1), QStringLiteral("Playing melody...")) << "drawn first, played a second later";
    EXPECT_EQ(keyboard.starts.size(), played);
    clock.advance(999);
    EXPECT_EQ(keyboard.starts.size(), played);
    clock.advance(1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing melody..."));
    ASSERT_EQ(keyboard.starts.size(), played + 1);
    EXPECT_EQ(keyboard.starts.back(), 1);
    // PlayAnswer shows every event of every step.
    for (int s = 1; s <= w.Sequence().SeqSteps(); ++s)
        for (int e = 1; e <= w.Sequence().SeqStep(s).SeqEvents(); ++e)
            EXPECT_TRUE(w.Sequence().SeqStep(s).SeqEvent(e).Show());
    EXPECT_FALSE(next->isVisible()) << "not while the melody plays";
    keyboard.finish();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->text(), QStringLiteral("Click here to continue"));
    // The status stays empty because RestorePromptOnEmptyStatus returns false.
    EXPECT_TRUE(w.PanelText(1).isEmpty());
    clock.advance(60000);
    // Two playbacks: the question's melody and the told one.
    EXPECT_EQ(keyboard.starts.size(), 2u) << "no new melody until the user goes on";
    expectCounters(0, 0, 0, "the told question waits");
    next->click();
    EXPECT_FALSE(next->isVisible());
    // Clicking continue and then waiting the pause counts the told question with no hit and starts
    // the next melody.
    this->next();
    expectCounters(1, 0, 0, "told");
    EXPECT_EQ(keyboard.starts.size(), 3u) << "the next melody";
}

TEST_F(METest, AMIDIKeyboardBatchIsJudgedInOrderUpToTheFirstWrongKey)
{
    MidiKeyboardRig midiKeys;
    midiKeys.PlugIn();
    // A whole melody of ten notes played between two polls is one batch.
    frmMETest& w = begin([](frmMEOptions& o) { plain(o, false, 10); });
    // With a MIDI keyboard plugged in, the cycle polls, and every note-on between two polls
    // arrives as one batch.
    EXPECT_TRUE(w.Cycle().PollingMIDI());
    for (const CNote& note : w.Melody())
        midiKeys.platform->playNoteOn(note.MIDIVal());
    // One poll period later all ten notes are judged together, completing the melody.
    clock.advance(CQuestionCycle::kMIDIPollMs);
    EXPECT_EQ(w.Counters().Hits(), 1) << "all ten in one batch";
    next();
    // Right, then wrong, then right again: the first is written, the error sounds, the rest
    // of the batch is dropped.
    midiKeys.platform->playNoteOn(w.Melody()[0].MIDIVal());
    // One semitone above the second note: the wrong key of the batch.
    midiKeys.platform->playNoteOn(w.Melody()[1].MIDIVal() + 1);
    midiKeys.platform->playNoteOn(w.Melody()[2].MIDIVal());
    clock.advance(CQuestionCycle::kMIDIPollMs);
    EXPECT_EQ(w.Judge().Expected(), 2);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    midiKeys.Unplug();
}

} // namespace

namespace {

using MELayout = ExerciseWindowTest<frmMEOptions, frmMETest, DictationKeyboard>;

// For English and Spanish, the options window and the exercise window in an MDI frame must report
// no layout faults.
TEST_F(MELayout, BothWindowsShowTheirControlsWholeInBothLanguages)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        frmMEOptions& o = openOptions();
        o.show();
        o.adjustSize();
        EXPECT_EQ(Untidy(&o), QStringList()) << "frmMEOptions lang " << lang;
        o.hide();
        auto* w = new frmMETest(host, &keyboard, options);
        QMdiSubWindow* frame = FrameThenLoad(mdi, w);
        EXPECT_EQ(FrameFaults(frame) + Untidy(w), QStringList()) << "frmMETest lang " << lang;
        delete frame;
        // Deletes the options window so the next language opens a fresh one.
        delete options.data();
    }
}

} // namespace

namespace {

using MESameGenerator = ExerciseWindowTest<frmMEOptions, frmMETest, DictationKeyboard>;

// The tool's melodies are the exercise's: the same seed gives the same key and notes.
TEST_F(MESameGenerator, TheToolAndTheWindowDrawTheSameMelody)
{
    constexpr quint32 kSeed = 77;
    // The tool's settings mirror the window's: major keys, five notes and a 1000 ms beat, which
    // speed 60 gives.
    const ToolResult tool =
        RunTool({"generate", "melody", "--keys", "major", "--notes", "5", "--tempo", "1000",
                 "--min", "55", "--max", "86", "--count", "1", "--seed", QString::number(kSeed)});
    ASSERT_EQ(tool.exitCode, 0) << tool.err.toStdString();
    const QJsonObject line = QJsonDocument::fromJson(tool.out.toUtf8()).object();
    QList<int> expected;
    for (const QJsonValue& note : line[QStringLiteral("melody")].toArray())
        expected << note.toObject()[QStringLiteral("midi")].toInt();
    ASSERT_EQ(expected.size(), 5);

    // The seed is released and fixed again just before the window starts, so the window draws from
    // the same seed as the tool.
    CRandomSource::ReleaseSeed();
    CRandomSource::FixSeed(kSeed);
    frmMETest& w = start([](frmMEOptions& o) {
        o.setLevel(9); // major keys
        o.setNotes(5);
        o.setSpeed(60);
        // No scale first, so the first question goes straight to the melody.
        o.setPlay1(false);
    });
    clock.advance(frmMETest::kPauseMs);
    QList<int> heard;
    for (const CNote& note : w.Melody())
        heard << note.MIDIVal();
    EXPECT_EQ(heard, expected);
}

} // namespace
