/*
 * Drives the interval, chord and scale tools through their widgets against a fake host and a fake
 * exercise keyboard. Notes are entered as the staff would enter them, and each test checks the
 * resulting item, the enabled controls, the messages shown and the registrations. The fixture
 * installs a manual clock and a language source read from its lang field, so a test can switch
 * language before opening a tool. Each tool is opened through Load() and shown. Any message box
 * raised during a note entry is recorded and answered, so nothing blocks.
 */
#include "app/tools/frmCCTool.h"
#include "app/tools/frmICTool.h"
#include "app/tools/frmSCTool.h"

#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/testing/FakeExerciseKeyboard.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "notation/CStaffView.h"
#include "text/TextTable.h"
#include "text/frmMessBox.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace {

// Letter indices counted from C; the scale test turns them back to names with (letter + 2) % 7
// counted from A.
enum Letter { C = 0, D, E, F, G, A, B };

CNote note(int letter, int accidental = 0, int octave = 5)
{
    CNote n;
    n.Value(letter, accidental, octave);
    return n;
}

QString describe(const CNote& n)
{
    // Letter, accidental and octave joined by slashes: E flat of octave 5 is "2/-1/5".
    return QStringLiteral("%1/%2/%3").arg(n.Note()).arg(n.Accidental()).arg(n.Octave());
}

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        // The lambda reads lang at each call, so changing lang affects the tools opened
        // afterwards.
        SetLangSource([this] { return lang; });
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }
    template <class Tool> std::unique_ptr<Tool> open()
    {
        auto tool = std::make_unique<Tool>(host, &keyboard);
        // Load() sets the captions, the staff, the list, the registrations and the first item
        // before the tool is shown.
        tool->Load();
        tool->show();
        return tool;
    }
    // Enters a note as the staff would, collecting any message it shows.
    void enter(INoteReceiver& tool, const CNote& entered)
    {
        CNote copy = entered;
        // Answers each frmMessBox opened while the note is handled, recording its lblMess text and
        // accepting it, so the modal loop returns.
        ModalDriver<frmMessBox> box([this](frmMessBox* b) {
            messages << b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            b->accept();
        });
        // The call goes through the note-receiver interface the staff uses, on a copy of the note.
        tool.notNotifyNote(copy);
    }
    template <class T> static T* child(QWidget& w, const char* name)
    {
        T* found = w.findChild<T*>(QLatin1String(name));
        // A missing child fails the test with its object name but still returns null.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QTreeWidgetItem* nodeWithTag(QTreeWidget* tree, int tag)
    {
        // Walks every item at every depth; the first item whose column-0 UserRole tag matches is
        // returned, and null when none does.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == tag)
                return *it;
        }
        return nullptr;
    }

    CManualTimeSource clock;
    FakeKeyboard keyboard;
    FakeHost host;
    QStringList messages;
    int lang = Lang::English;
};

TEST_F(ToolsTest, IntervalToolRefusesATripleSharpAndRecoversOnAnotherType)
{
    auto tool = open<frmICTool>();
    auto* list = child<QListWidget>(*tool, "lwIntervals");
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("minor 2nd."));
    list->setCurrentItem(list->findItems(QStringLiteral("augmented 2nd."), Qt::MatchExactly)[0]);
    messages.clear();
    // B double sharp with an augmented 2nd would need C triple sharp.
    enter(*tool, note(B, 2));
    EXPECT_EQ(messages, QStringList{QStringLiteral("This interval would require triple sharps or flats.")});
    EXPECT_FALSE(tool->PlayButton()->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*tool, "cmdSemitones")->isEnabled());
    // Row 0, the minor 2nd, rebuilds on the same note: B double sharp up a minor 2nd is C double
    // sharp of octave 6.
    list->setCurrentRow(0);
    EXPECT_TRUE(tool->PlayButton()->isEnabled());
    EXPECT_EQ(describe(*tool->Interval().Note2()), describe(note(C, 2, 6)));
}

TEST_F(ToolsTest, IntervalToolInvertsAMajorThirdIntoAMinorSixthAndPlaysIt)
{
    auto tool = open<frmICTool>();
    auto* list = child<QListWidget>(*tool, "lwIntervals");
    list->setCurrentItem(list->findItems(QStringLiteral("major 3rd."), Qt::MatchExactly)[0]);
    enter(*tool, note(C, 0, 3));
    EXPECT_EQ(describe(*tool->Interval().Note2()), describe(note(E)));
    // Inverting the major 3rd C–E gives the minor 6th E–C, with E of octave 5 under C of octave 6.
    QTest::mouseClick(child<QPushButton>(*tool, "cmdInversion"), Qt::LeftButton);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("minor 6th."));
    EXPECT_EQ(describe(*tool->Interval().Note1()), describe(note(E)));
    EXPECT_EQ(describe(*tool->Interval().Note2()), describe(note(C, 0, 6)));
    EXPECT_TRUE(messages.isEmpty());

    QTest::mouseClick(tool->PlayButton(), Qt::LeftButton);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayInterval")), 1);
    EXPECT_FALSE(tool->PlayButton()->isEnabled());
    EXPECT_FALSE(tool->Staff()->isEnabled());
    EXPECT_EQ(child<QStatusBar>(*tool, "stBar")->currentMessage(), QStringLiteral("Playing interval..."));
    // Ending the fake playback re-enables Play and Frame1 and leaves the keyboard with mode 0 and
    // hold off.
    keyboard.finish();
    EXPECT_TRUE(tool->PlayButton()->isEnabled());
    EXPECT_TRUE(child<QWidget>(*tool, "Frame1")->isEnabled());
    EXPECT_EQ(keyboard.mode, 0);
    EXPECT_FALSE(keyboard.hold);
}

TEST_F(ToolsTest, ChordToolEnablesInversionsByTheChordsNotes)
{
    auto tool = open<frmCCTool>();
    auto* tree = child<QTreeWidget>(*tool, "tvChords");
    const auto enabled = [&] {
        QString states;
        // One character per inversion option, '1' for an enabled radio button.
        for (int i = 0; i < frmCCTool::kInversionOptions; ++i)
            states += child<QRadioButton>(*tool, qPrintable(QStringLiteral("optChord_%1").arg(i)))
                              ->isEnabled()
                          ? u'1'
                          : u'0';
        return states;
    };
    // Opening chose the first chord, a triad.
    EXPECT_NE(tool->ChosenID(), 0);
    // A triad: root position and two inversions, with the last two options off.
    EXPECT_EQ(enabled(), QStringLiteral("11100"));
    struct Case {
        int id;
        const char* options;
    };
    // 16: dominant ninth (five notes); 5: dominant seventh; 21: an eleventh, root position only.
    for (const Case c : {Case{16, "11111"}, Case{5, "11110"}, Case{21, "10000"}}) {
        QTreeWidgetItem* node = nodeWithTag(tree, c.id);
        ASSERT_NE(node, nullptr) << c.id;
        tree->setCurrentItem(node);
        EXPECT_EQ(enabled(), QLatin1String(c.options)) << c.id;
    }
    // A fourth inversion chosen, then a triad: back to root position.
    tree->setCurrentItem(nodeWithTag(tree, 16));
    // Option index 3 is inversion 4: Inversion() counts from 1 for root position.
    child<QRadioButton>(*tool, "optChord_3")->click();
    EXPECT_EQ(tool->Chord()->Inversion(), 4);
    // Choosing a three-note chord while option 3 is checked falls back to option 0.
    tree->setCurrentItem(nodeWithTag(tree, 1));
    EXPECT_TRUE(child<QRadioButton>(*tool, "optChord_0")->isChecked());
    EXPECT_EQ(tool->Chord()->Inversion(), 1);
    EXPECT_EQ(tool->Chord()->Notes(), 3);
}

TEST_F(ToolsTest, ChordToolIgnoresNotesOnAGroupAndBuildsOnTheEnteredRoot)
{
    auto tool = open<frmCCTool>();
    auto* tree = child<QTreeWidget>(*tool, "tvChords");
    tree->setCurrentItem(nodeWithTag(tree, 1));
    enter(*tool, note(D));
    // left(3) keeps letter and accidental: D is letter 1 and natural, whatever octave the root
    // sits in.
    EXPECT_EQ(describe(*tool->Chord()->Root()).left(3), QStringLiteral("1/0"));
    // Top-level items are groups; a note entered on one leaves the last chord as it was and shows
    // no message.
    tree->setCurrentItem(tree->topLevelItem(0));
    const QString before = describe(*tool->Chord()->Root());
    enter(*tool, note(F));
    EXPECT_EQ(describe(*tool->Chord()->Root()), before);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ToolsTest, ScaleToolDrawsTheSignsTheKeyDoesNotGive)
{
    auto tool = open<frmSCTool>();
    auto* tree = child<QTreeWidget>(*tool, "twScales");
    struct Case {
        int id;
        CNote tonic;
        int keySignature;
        int sharps;
        QStringList signed_;
    };
    // D major: two sharps in the signature, no signs on the notes; A harmonic minor: the G
    // sharp only; C chromatic: each of its five sharps once.
    const Case cases[] = {
        {1, note(D), 1, 2, {}},
        {3, note(A), 0, 0, {QStringLiteral("G#")}},
        {23, note(C), 0, 0,
         {QStringLiteral("C#"), QStringLiteral("D#"), QStringLiteral("F#"), QStringLiteral("G#"),
          QStringLiteral("A#")}},
    };
    for (const Case& c : cases) {
        tree->setCurrentItem(nodeWithTag(tree, c.id));
        enter(*tool, c.tonic);
        ASSERT_TRUE(tool->Scale().has_value()) << c.id;
        const CScale& scale = *tool->Scale();
        EXPECT_EQ(scale.KeySignature(), c.keySignature) << c.id;
        EXPECT_EQ(scale.Sharps(), c.sharps) << c.id;
        QStringList shown;
        for (int i = 1; i <= scale.Notes(); ++i) {
            const CNote& n = *scale.Note(i);
            // Counts a sign where the mode is 2, or where the mode is 1 and the note has an
            // accidental; natural notes in mode 1 are not counted. The letter comes from the
            // index: C (0) gives 'A'+2, and B (6) gives 'A'+(8 % 7).
            const int mode = frmSCTool::NoteDrawMode(scale, i);
            if (mode == 2 || (mode == 1 && n.Accidental() != 0))
                shown << QString(QChar(u'A' + (n.Note() + 2) % 7)) +
                             QString(n.Accidental() > 0 ? "#" : n.Accidental() < 0 ? "b" : "");
        }
        EXPECT_EQ(shown, c.signed_) << c.id;
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ToolsTest, ScaleToolOnAGroupNodeClearsTheStaffAndSaysSo)
{
    auto tool = open<frmSCTool>();
    auto* tree = child<QTreeWidget>(*tool, "twScales");
    // The picture of a cleared staff, kept for comparison after drawing and after choosing the
    // group node.
    const QImage blank = [&] {
        tool->Staff()->Clear();
        return tool->Staff()->Picture();
    }();
    enter(*tool, note(C));
    ASSERT_TRUE(tool->Scale().has_value());
    EXPECT_NE(tool->Staff()->Picture(), blank);
    // Choosing the first top-level item, a group node, and then entering D clears the scale and
    // the staff and disables Play, with one message shown.
    tree->setCurrentItem(tree->topLevelItem(0));
    enter(*tool, note(D));
    EXPECT_FALSE(tool->Scale().has_value());
    EXPECT_EQ(tool->Staff()->Picture(), blank);
    EXPECT_FALSE(tool->PlayButton()->isEnabled());
    EXPECT_EQ(messages, QStringList{QStringLiteral(
                            "This scale is not supported starting on the selected note, please "
                            "select another note or an enharmonic note")});
}

TEST_F(ToolsTest, ToolsRegisterWhileOpenAndLetGoWhenClosed)
{
    auto tool = open<frmSCTool>();
    EXPECT_EQ(host.started.size(), 1u);
    EXPECT_EQ(keyboard.endReceiver, tool.get());
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("Scale Constructor"));
    QTest::mouseClick(tool->PlayButton(), Qt::LeftButton);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 1);
    // Ownership is given up before close(), so the unique_ptr does not destroy the window itself.
    tool.release()->close();
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(keyboard.endReceiver, nullptr);
    // Closing ended the host registration, dropped the keyboard's end receiver and sent one
    // EndSequence.
    EXPECT_EQ(keyboard.count(QStringLiteral("EndSequence")), 1);
}

TEST_F(ToolsTest, NotesComeFromTheMouseOnTheStaffAndFromTheComputerKeyboard)
{
    auto tool = open<frmICTool>();
    // A double click on the middle line of the treble staff, wherever the staff's size puts it.
    const QPoint middleLine =
        tool->Staff()->FromStaff(QPointF(60, tool->Staff()->Notation().Geometry().StaffLineY(3)));
    QTest::mouseClick(tool->Staff(), Qt::LeftButton, {}, middleLine);
    QTest::mouseDClick(tool->Staff(), Qt::LeftButton, {}, middleLine);
    QTest::mouseRelease(tool->Staff(), Qt::LeftButton, {}, middleLine);
    EXPECT_EQ(describe(*tool->Interval().Note1()), describe(note(B)));
    // A digit picks the letter, a letter its accidental: E flat.
    QTest::keyClick(tool.get(), '3');
    QTest::keyClick(tool.get(), 'f');
    EXPECT_EQ(describe(*tool->Interval().Note1()), describe(note(E, -1)));
    // The first row, the minor 2nd, is still chosen, so E flat rebuilds with F flat above it.
    EXPECT_EQ(describe(*tool->Interval().Note2()), describe(note(F, -1)));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ToolsTest, EveryToolIsTidyInBothLanguages)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        // Set before opening, so each tool takes its captions in this language.
        lang = language;
        const auto look = [&](QWidget& tool) {
            tool.adjustSize();
            QCoreApplication::processEvents();
            // Untidy lists layout problems; the tool's object name and the language go into any
            // failure message.
            EXPECT_EQ(Untidy(&tool), QStringList()) << tool.objectName().toStdString() << language;
            // Saves a picture of each tool in each language for a person to look at; the test does
            // not read these files back.
            tool.grab().save(QStringLiteral("/tmp/tool-%1-%2.png")
                                 .arg(tool.objectName(), language == Lang::English ? "en" : "es"));
        };
        auto interval = open<frmICTool>();
        enter(*interval, note(F, 1));
        look(*interval);
        auto chord = open<frmCCTool>();
        enter(*chord, note(E, -1));
        look(*chord);
        auto scale = open<frmSCTool>();
        enter(*scale, note(B, -1));
        look(*scale);
    }
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
