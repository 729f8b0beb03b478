/*
 * Tests the chord ear training options window and exercise window. The fixture opens the exercise
 * through its options. start also waits out the pause before the first question, and optionsOf
 * makes a standalone options window on the shared store, replacing the previous one. The cases
 * cover each type's starting level and presets, what makes a level user-defined, refusing a single
 * chord in root position, options that persist between windows, the question cycle, inversion
 * rules, repeats in the score, note entry from the staff, both keyboards and MIDI, the reference
 * note, telling, and control layout in both languages.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/ChordEarQuestion.h"
#include "exercises/chords/frmCEOptions.h"
#include "exercises/chords/frmCETest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MidiKeyboardRig.h"
#include "score/CLevelBuilder.h"
#include "score/CScore.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"
#include "text/frmMessBox.h"

#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QSlider>

namespace {

constexpr int kPauseMs = CQuestionCycle::kEarTrainingPauseMs;

class CETest : public ChordWindowTest<frmCETest, frmCEOptions> {
protected:
    void TearDown() override
    {
        // The standalone options window is deleted before the fixture's own teardown, and the MIDI
        // rig is unplugged last. The QPointer is null if the window was already deleted, and
        // deleting null does nothing.
        delete loose.data();
        ChordWindowTest::TearDown();
        midiKeys.Unplug();
    }
    // Confirmed options, the window loaded and the pause before the first question over.
    frmCETest& start(int type, const std::function<void(frmCEOptions&)>& choose = nullptr)
    {
        frmCETest& w = open(type, choose);
        // The first question is asked only after one pause, as the test of the checked chords
        // shows with Tell disabled until then.
        clock.advance(kPauseMs);
        return w;
    }
    // Options window alone, for the type, on the shared store.
    frmCEOptions& optionsOf(int type)
    {
        // Only one standalone options window exists at a time. Each call invalidates the reference
        // the previous call returned, so every loop turn calls this again.
        delete loose.data();
        loose = new frmCEOptions;
        // The store is set before Load, so the window reads what earlier windows confirmed; the
        // type is set after loading.
        loose->setOptionsStore(&store);
        loose->Load();
        loose->setTestType(type);
        return *loose;
    }
    static void check(QWidget& w, const char* name, bool checked)
    {
        w.findChild<QCheckBox*>(QLatin1String(name))->setChecked(checked);
    }
    static bool checked(QWidget& w, const char* name)
    {
        return w.findChild<QCheckBox*>(QLatin1String(name))->isChecked();
    }
    QRadioButton* inversionOption(int index) const
    {
        // The exercise names its buttons optChord_0 to optChord_4, with index 0 for root position.
        return exercise->findChild<QRadioButton*>(QStringLiteral("optChord_%1").arg(index));
    }
    void answer(int id, int inversion)
    {
        // Type and inversion are both set before Done is clicked, because Done scores them
        // together.
        exercise->SelectAnswer(id);
        exercise->ChooseInversion(inversion);
        button("cmdDone")->click();
    }
    static CNote noteOf(int midiVal)
    {
        CNote note;
        // Only the MIDI value is set; the staff and keyboard paths judge from it.
        note.setMIDIVal(midiVal);
        return note;
    }
    void useMIDIKeyboard() { midiKeys.PlugIn(); }

    QPointer<frmCEOptions> loose;
    MidiKeyboardRig midiKeys;
};

TEST_F(CETest, ANewUserStartsEachTypeAtLevelOneWithItsLevelCount)
{
    const struct {
        int type;
        const char* title;
        int levels;
        // Left empty for type 25, whose chords are checked after the loop against a fresh record.
        QList<qint32> chords;
    } cases[] = {
        {21, "Triads - Ear Training", 11, {1, 2}},
        {22, "Sevenths - Ear Training", 20, {5, 6}},
        {23, "Ninths - Ear Training", 27, {16, 17}},
        {24, "11ths and 13ths - Ear Training", 6, {21, 22, 30, 31}},
        {25, "Mixed Chords - Ear Training", 6, {}},
    };
    for (const auto& c : cases) {
        frmCEOptions& o = optionsOf(c.type);
        EXPECT_EQ(o.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(o.LevelCount(), c.levels) << c.type;
        EXPECT_EQ(o.Level(), 1) << c.type;
        EXPECT_FALSE(o.UserDefined()) << c.type;
        if (!c.chords.isEmpty()) {
            EXPECT_EQ(o.Chords(), c.chords) << c.type;
        }
        EXPECT_EQ(o.Inversions(), QList<qint32>{1}) << c.type;
        EXPECT_TRUE(o.Arpeggio()) << c.type;
        EXPECT_TRUE(o.Reference()) << c.type;
        // The default tempo of 6000 matches a slider value of 60, as the preset test below shows.
        EXPECT_EQ(o.Tempo(), 6000) << c.type;
        EXPECT_EQ(o.Clave(), 1) << c.type;
        EXPECT_FALSE(o.Timed()) << c.type;
    }
    // For mixed chords, the default chords are all the chords a fresh CChordEarRecord(25) holds.
    EXPECT_EQ(optionsOf(25).Chords(), CChordEarRecord(25).Chords()) << "mixed: every chord";
}

TEST_F(CETest, PresetsSetChordsInversionsArpeggioAndDurationButKeepRootPosition)
{
    frmCEOptions& o = optionsOf(TestTypes::SeventhEarTraining);
    auto* speed = o.findChild<QSlider*>(QStringLiteral("sldSpeed"));
    // The slider is moved away from its default first, so the preset is seen to set the duration:
    // level 17 brings it back to 60.
    speed->setValue(12);
    o.ApplyLevel(17);
    EXPECT_EQ(o.Chords(), QList<qint32>{9}) << "item 5: half diminished seventh";
    EXPECT_EQ(o.Inversions(), (QList<qint32>{1, 2}));
    EXPECT_TRUE(o.Arpeggio());
    EXPECT_EQ(speed->value(), 60);
    o.ApplyLevel(20);
    EXPECT_EQ(o.Chords(), (QList<qint32>{5, 6, 7, 8, 9}));
    EXPECT_EQ(o.Inversions(), (QList<qint32>{1, 2, 3, 4}));
    EXPECT_FALSE(o.Arpeggio());
    // Root position is unchecked before level 8, and that preset leaves it unchecked, so only
    // inversion 2 remains.
    o.InversionBoxes()->Box(1)->setChecked(false);
    o.ApplyLevel(8);
    EXPECT_EQ(o.Inversions(), QList<qint32>{2}) << "root position keeps its state";

    frmCEOptions& tree = optionsOf(TestTypes::EleventhThirteenthEarTraining);
    tree.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(12);
    tree.ApplyLevel(2);
    EXPECT_EQ(tree.Chords(), (QList<qint32>{21, 22, 30, 31, 23, 24, 32, 33, 34}));
    // With the slider at 12, Tempo reads 1200 (and at 7 below, 700): the tempo is the slider value
    // times 100 in these cases.
    EXPECT_EQ(tree.Tempo(), 1200) << "11ths and 13ths keep their duration";
    tree.ApplyLevel(6);
    EXPECT_FALSE(tree.Arpeggio());

    frmCEOptions& mixed = optionsOf(TestTypes::MixedChordEarTraining);
    // Even with every tree node unchecked, level 3 restores all the mixed chords.
    mixed.ChordTree()->CheckAll(false);
    mixed.ApplyLevel(3);
    EXPECT_EQ(mixed.Chords(), CChordEarRecord(25).Chords());
    EXPECT_EQ(mixed.Inversions(), (QList<qint32>{1, 2, 3}));
}

TEST_F(CETest, TheUsersChangesMakeTheLevelUserDefined)
{
    const struct {
        const char* what;
        std::function<void(frmCEOptions&)> change;
        bool userDefined;
    } cases[] = {
        {"list check", [](frmCEOptions& o) {
             QListWidgetItem* item = o.ChordList()->item(3);
             item->setCheckState(Qt::Checked);
         }, true},
        {"reference", [](frmCEOptions& o) {
             o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->click();
         }, true},
        {"inversion box", [](frmCEOptions& o) { o.InversionBoxes()->Box(2)->click(); }, true},
        {"duration slider", [](frmCEOptions& o) {
             o.findChild<QSlider*>(QStringLiteral("sldSpeed"))
                 ->triggerAction(QAbstractSlider::SliderPageStepSub);
         }, true},
        {"slider set by the window", [](frmCEOptions& o) {
             // Setting the slider's value in code leaves the level as it is; only the page-step
             // action, like a user's drag, makes it user-defined.
             o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(30);
         }, false},
    };
    for (const auto& c : cases) {
        frmCEOptions& o = optionsOf(TestTypes::TriadEarTraining);
        // Each case gets a fresh, shown window, so one change does not carry into the next case.
        o.show();
        c.change(o);
        EXPECT_EQ(o.UserDefined(), c.userDefined) << c.what;
    }
}

TEST_F(CETest, OneChordInRootPositionIsRefusedForEveryType)
{
    // Goes through every ear training type from triads to mixed chords in turn.
    for (int type = TestTypes::TriadEarTraining; type <= TestTypes::MixedChordEarTraining; ++type) {
        frmCEOptions& o = optionsOf(type);
        o.show();
        o.ChordList()->CheckAll(false);
        o.ChordTree()->CheckAll(false);
        // Tree types get a single tree node checked, list types a single list item.
        if (ChordKinds::UsesTree(ChordKinds::KindOf(type)))
            o.ChordTree()->Nodes()[1]->setCheckState(0, Qt::Checked);
        else
            o.ChordList()->item(0)->setCheckState(Qt::Checked);
        o.InversionBoxes()->CheckOnly({});
        QString shown;
        // Accepts the warning when it opens and keeps its text, so the OK click below returns.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        o.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        EXPECT_EQ(shown, QStringLiteral("You must select at least two chord types or inversions."))
            << type;
        EXPECT_FALSE(o.OK()) << type;
    }
}

TEST_F(CETest, ConfirmedOptionsAreStoredAndReadBackByTheNextWindow)
{
    frmCEOptions& o = optionsOf(TestTypes::NinthEarTraining);
    // Bits 1, 2 and 4 check the second, third and fifth items, which read back as chords 17, 19
    // and 20.
    o.ChordList()->setMask(0b10110);
    // Only 3 and 5 are asked for, yet 1, 3 and 5 are read back: root position stays checked.
    o.InversionBoxes()->CheckOnly({3, 5});
    check(o, "chkArp", false);
    check(o, "chkReference", false);
    o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(7);
    o.setClave(4);
    o.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    ASSERT_TRUE(o.OK());
    const CChordEarRecord stored = o.Record();
    // Unloaded before the next optionsOf, so the second window reads what this one stored.
    o.Unload();

    frmCEOptions& again = optionsOf(TestTypes::NinthEarTraining);
    EXPECT_EQ(again.Chords(), (QList<qint32>{17, 19, 20}));
    EXPECT_EQ(again.Inversions(), (QList<qint32>{1, 3, 5}));
    EXPECT_FALSE(again.Arpeggio());
    EXPECT_FALSE(again.Reference());
    EXPECT_EQ(again.Tempo(), 700);
    EXPECT_EQ(again.Clave(), 4);
    EXPECT_EQ(again.Record().ScoreProperties(), stored.ScoreProperties());
}

TEST_F(CETest, TheExerciseOffersTheCheckedChordsAndInversionsAndPlaysEachQuestion)
{
    frmCETest& w = open(TestTypes::TriadEarTraining, [](frmCEOptions& o) {
        // Three items are checked, which the loop below expects as chord IDs 1, 2 and 4.
        o.ChordList()->setMask(0b0111);
        // Only inversions 1 and 3, so only the first and third radio buttons are enabled.
        onlyInversions(o, {1, 3});
        o.setClave(2);
    });
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Triads - Ear Training"));
    EXPECT_EQ(button("cmdRepeat")->text(), QStringLiteral("&Repeat"));
    EXPECT_EQ(button("cmdTell")->text(), QStringLiteral("&Tell me"));
    EXPECT_EQ(button("cmdDone")->text(), QStringLiteral("Done"));
    // Before the first pause ends, nothing has been asked, so Tell is still disabled.
    EXPECT_FALSE(button("cmdTell")->isEnabled()) << "the first question waits a second";
    const QList<bool> enabled{true, false, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(inversionOption(i)->isEnabled(), enabled[i]) << i;
    EXPECT_EQ(inversionOption(0)->text(), QStringLiteral("&Root position"));
    EXPECT_TRUE(inversionOption(0)->isChecked());
    clock.advance(kPauseMs);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlaySequence")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select the chord type and click Done. F1 Help."));
    for (int question = 0; question < 5; ++question) {
        EXPECT_TRUE((QList<int>{1, 2, 4}).contains(w.Question().ID()));
        EXPECT_TRUE((QList<int>{1, 3}).contains(w.Question().Inversion()));
        // A right answer followed by one pause starts the next question.
        answer(w.Question().ID(), w.Question().Inversion());
        clock.advance(kPauseMs);
    }
    EXPECT_EQ(w.Counters().Hits(), 5);
    EXPECT_EQ(w.Counters().Questions(), 5) << "the fifth is counted as the sixth starts";
    // Six sequences: five answered questions and the sixth, which started after the last pause.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlaySequence")), 6);
}

TEST_F(CETest, AnAugmentedTriadIsRightInAnyInversionAndAMajorOneNeedsItsOwn)
{
    frmCETest& w = start(TestTypes::TriadEarTraining, [](frmCEOptions& o) {
        // Chords 1 and 3 are checked, and the loop treats ID 3 as the augmented triad.
        o.ChordList()->setMask(0b1001);
        onlyInversions(o, {1, 2});
    });
    for (int question = 0; question < 12; ++question) {
        const CChord chord = w.Question();
        // Always the inversion the question does not have, out of the two allowed.
        const int otherInversion = chord.Inversion() == 1 ? 2 : 1;
        const qint32 errorsBefore = w.Counters().ErrorsInQuestion();
        answer(chord.ID(), otherInversion);
        if (chord.ID() == 3) {
            EXPECT_EQ(w.Counters().ErrorsInQuestion(), errorsBefore) << "augmented";
        } else {
            EXPECT_EQ(w.Counters().ErrorsInQuestion(), errorsBefore + 1) << "major";
            EXPECT_TRUE(w.ErrorFlag());
            keyboard.finish();
            clock.advance(kPauseMs);
            // After a wrong answer, the error sound and one pause, the same chord is asked again
            // rather than a new one.
            EXPECT_EQ(w.Question().ID(), chord.ID()) << "the same chord is played again";
            answer(chord.ID(), chord.Inversion());
        }
        // The pause after the right answer brings the next question.
        clock.advance(kPauseMs);
    }
    EXPECT_EQ(w.Counters().Hits(), 12);
}

TEST_F(CETest, RepeatTwiceThenRightAddsTwoRepeatsToTheScore)
{
    frmCETest& w = start(TestTypes::SeventhEarTraining);
    button("cmdRepeat")->click();
    button("cmdRepeat")->click();
    // One play for the question plus two repeats.
    EXPECT_EQ(keyboard.count(QStringLiteral("PlaySequence")), 3);
    answer(w.Question().ID(), w.Question().Inversion());
    clock.advance(kPauseMs);
    button("cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const auto& score = host.scores[0];
    EXPECT_EQ(score->TestType(), TestTypes::SeventhEarTraining);
    EXPECT_EQ(score->Notes(), 1);
    EXPECT_EQ(score->Hits(), 1);
    EXPECT_EQ(score->Repeat(), 2);
    EXPECT_EQ(score->Level(),
              CLevelBuilder::Build({22, QVariant::fromValue(qint16(1)), QVariantList{5, 6}, 0,
                                    QVariantList{1}, QVariant::fromValue(qint16(6000)), true,
                                    true}));
    EXPECT_TRUE(score->Level().contains(QStringLiteral("Dominant Seventh")));
}

TEST_F(CETest, NotesComeFromTheStaffByPitchClassAndFromKeyboardsByKey)
{
    useMIDIKeyboard();
    const struct {
        const char* where;
        std::function<void(frmCETest&, int)> enter;
        bool octaveOffIsRight;
    } cases[] = {
        {"staff", [](frmCETest& w, int key) {
             CNote note = noteOf(key);
             w.notNotifyNote(note);
         }, true},
        {"on-screen keyboard", [](frmCETest& w, int key) {
             CNote note = noteOf(key);
             w.kbNotifyNote(note);
         }, false},
        {"MIDI keyboard", [this](frmCETest&, int key) {
             // A MIDI note reaches the window only at the next poll, so the clock moves by one
             // poll period.
             midiKeys.platform->playNoteOn(key);
             clock.advance(CQuestionCycle::kMIDIPollMs);
         }, false},
    };
    for (const auto& c : cases) {
        frmCETest& w = start(TestTypes::TriadEarTraining);
        EXPECT_TRUE(w.PollingMIDI());
        const QList<int> keys = ChordEarQuestion::MIDIVals(w.Question());
        // With the reference note on by default, the lowest note is known before anything is
        // entered.
        ASSERT_TRUE(w.Judge().Known(0)) << "the first note is given";
        for (int i = 1; i < keys.size(); ++i)
            c.enter(w, keys[i] + 12);
        EXPECT_EQ(w.Counters().Hits(), c.octaveOffIsRight ? 1 : 0) << c.where;
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), c.octaveOffIsRight ? 0 : 1) << c.where;
        if (!c.octaveOffIsRight) {
            keyboard.finish();
            // After the error sound and a pause, the exact keys are entered again.
            clock.advance(kPauseMs);
            for (int i = 1; i < keys.size(); ++i)
                c.enter(w, keys[i]);
            EXPECT_EQ(w.Counters().Hits(), 1) << c.where;
        }
        // Close waits for the pause before the next question.
        clock.advance(kPauseMs);
        button("cmdClose")->click();
        // Closing may delete the window or only hide it; either passes.
        EXPECT_TRUE(exercise.isNull() || !exercise->isVisible()) << c.where;
    }
}

TEST_F(CETest, WithoutTheReferenceTheLowestNoteComesOnlyFromAKeyboard)
{
    frmCETest& w = start(TestTypes::TriadEarTraining,
                         [](frmCEOptions& o) { check(o, "chkReference", false); });
    const int lowest = w.Question().Note(1)->MIDIVal();
    CNote fromStaff = noteOf(lowest);
    // With the reference off, the lowest note entered on the staff counts as an error.
    w.notNotifyNote(fromStaff);
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    keyboard.finish();
    clock.advance(kPauseMs);
    CNote fromKeyboard = noteOf(lowest);
    // The same note from the on-screen keyboard becomes known, and no further error is added.
    w.kbNotifyNote(fromKeyboard);
    EXPECT_TRUE(w.Judge().Known(0));
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
}

TEST_F(CETest, TellingShowsTheChordAndCountsTheQuestionButNoHit)
{
    frmCETest& w = start(TestTypes::TriadEarTraining);
    const QString told = w.Question().LongName() + QStringLiteral(", ") +
                         w.Question().InversionName();
    QString shown;
    {
        // The driver accepts the message box that Tell opens and keeps its text. It goes out of
        // scope before the checks below.
        ModalDriver<frmMessBox> box([&](frmMessBox* b) {
            shown = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            b->accept();
        });
        button("cmdTell")->click();
    }
    EXPECT_EQ(shown, told);
    // Telling marks every note of the chord known, and Tell stays disabled until the pause ends.
    EXPECT_TRUE(w.Judge().AllKnown());
    EXPECT_FALSE(button("cmdTell")->isEnabled());
    keyboard.finish();
    clock.advance(kPauseMs);
    EXPECT_EQ(w.Counters().Questions(), 1);
    EXPECT_EQ(w.Counters().Hits(), 0);
    EXPECT_TRUE(button("cmdTell")->isEnabled());
}

TEST_F(CETest, EveryWindowShowsItsControlsWholeInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        // The fixture's language setting applies to the windows opened after it.
        language = lang;
        for (int type : {TestTypes::SeventhEarTraining, TestTypes::MixedChordEarTraining}) {
            frmCEOptions& o = optionsOf(type);
            o.show();
            o.adjustSize();
            // Untidy returns an empty list when every control is shown whole.
            EXPECT_EQ(Untidy(&o), QStringList()) << "options " << type << " lang " << lang;
            frmCETest& w = open(type);
            w.adjustSize();
            EXPECT_EQ(Untidy(&w), QStringList()) << "exercise " << type << " lang " << lang;
            // Both windows are deleted so the next type and language start fresh.
            delete exercise.data();
            delete options.data();
        }
    }
}

} // namespace
