/*
 * Tests frmCCOptions, the options window of the ten chord types 11 to 20: level presets, first-use
 * defaults, which inversion boxes are enabled, moving between user-defined and predefined levels,
 * refusals when confirming, the stored record and captions. Each test opens windows over one
 * in-memory store, CAllExeOpts, through open, which loads the store and then sets the type. The
 * windows are listed in windows and deleted in TearDown. The kTriads to kGroups constants give the
 * expected chord ids in each family's list or tree order. confirm clicks cmdOK while a modal
 * driver answers any message box and records its text.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "store/CAllExeOpts.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

using Ids = QList<qint32>;

// The list orders of the families and the chords of the 11ths and 13ths groups, in tree order.
const Ids kTriads{1, 2, 4, 3};
// Sevenths, in list order.
const Ids kSevenths{5, 6, 7, 8, 9, 10, 11};
// Ninths, in list order, where 19 comes before 18.
const Ids kNinths{16, 17, 19, 18, 20};
// The five groups of 11th and 13th chords, each holding its chord ids in tree order.
const QList<Ids> kGroups{{21, 22, 30, 31}, {23, 24, 32, 33, 34}, {25, 26, 35}, {27, 28, 36, 37},
                         {29, 38}};

// QList::mid clamps, so n beyond the size returns the whole list.
Ids first(const Ids& list, int n)
{
    return list.mid(0, n);
}

// The chords of the first n groups joined; for example groups(2) gives {21, 22, 30, 31, 23, 24,
// 32, 33, 34}, and any n above five gives all of them.
Ids groups(int n)
{
    Ids ids;
    for (int g = 0; g < n && g < kGroups.size(); ++g)
        ids << kGroups[g];
    return ids;
}

Ids mixed()
{
    // The mixed types expect triads and ninths in numeric order, not in their list orders,
    // followed by every group.
    return Ids{1, 2, 3, 4} + kSevenths + Ids{16, 17, 18, 19, 20} + groups(5);
}

class ChordOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        setLanguage(Lang::English);
        LoadAppTitle();
    }
    void TearDown() override
    {
        for (auto& w : windows)
            delete w.data();
        // Windows deleted with deleteLater are destroyed here, before the language source is
        // cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetLangSource(nullptr);
    }
    void setLanguage(int lang)
    {
        language = lang;
        // The lambda reads language on every call, so windows opened after setLanguage take the
        // new language.
        SetLangSource([this] { return language; });
    }
    frmCCOptions& open(int type)
    {
        auto* w = new frmCCOptions;
        w->setOptionsStore(&store);
        // Load reads the stored options before the type is changed, so the type's stored record or
        // first-use defaults apply.
        w->Load();
        w->setTestType(type);
        windows << w;
        return *w;
    }
    template <class T = QWidget> static T* child(QWidget& w, const char* name)
    {
        auto* c = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    static void click(QWidget& w, const char* name) { child<QAbstractButton>(w, name)->click(); }
    static Ids checkedChords(frmCCOptions& w)
    {
        // Tree kinds keep their checks in the tree, the others in the list.
        return ChordKinds::UsesTree(ChordKinds::KindOf(w.TestType())) ? w.ChordTree()->CheckedIds()
                                                                       : w.ChordList()->CheckedIds();
    }
    static Ids checkedBoxes(frmCCOptions& w)
    {
        Ids boxes;
        // Box 1 is root position and boxes 2 to 5 are the inversions after it.
        for (int inversion = 1; inversion <= 5; ++inversion)
            if (w.InversionBoxes()->Box(inversion)->isChecked())
                boxes << inversion;
        return boxes;
    }
    // Confirms with cmdOK; returns the refusal shown, if any.
    QString confirm(frmCCOptions& w)
    {
        w.show();
        QString shown;
        // Any message box raised during the click is read and accepted; shown stays empty when
        // none appears.
        ModalDriver<QMessageBox> driver([&](QMessageBox* box) {
            shown = box->text();
            box->accept();
        });
        click(w, "cmdOK");
        return shown;
    }

    int language = Lang::English;
    CAllExeOpts store;
    QList<QPointer<QWidget>> windows;
};

TEST_F(ChordOptions, LevelPresetsOfEveryType)
{
    // r is root position only, and each rN adds the next inversion.
    const Ids r{1}, r1{1, 2}, r2{1, 2, 3}, r3{1, 2, 3, 4}, r4{1, 2, 3, 4, 5};
    const struct {
        int type, level;
        Ids chords, inversions;
        qint32 accidentals;
    } cases[] = {
        {11, 1, first(kTriads, 1), r, 1}, {11, 2, first(kTriads, 2), r, 1},
        {11, 3, first(kTriads, 3), r, 1}, {11, 4, kTriads, r, 1}, {11, 5, kTriads, r1, 1},
        {11, 6, kTriads, r2, 1}, {11, 7, kTriads, r2, 2},
        {16, 1, first(kTriads, 2), r, 1}, {16, 2, first(kTriads, 3), r, 1},
        {16, 3, kTriads, r, 1}, {16, 4, kTriads, r1, 1}, {16, 5, kTriads, r2, 1},
        {16, 6, kTriads, r2, 2},
        {12, 1, first(kSevenths, 1), r, 1}, {12, 3, first(kSevenths, 3), r, 1},
        {12, 7, kSevenths, r, 1}, {12, 8, kSevenths, r1, 1}, {12, 9, kSevenths, r2, 1},
        {12, 10, kSevenths, r3, 1}, {12, 11, kSevenths, r3, 2},
        {17, 1, first(kSevenths, 2), r, 1}, {17, 5, first(kSevenths, 6), r, 1},
        {17, 6, kSevenths, r, 1}, {17, 7, kSevenths, r1, 1}, {17, 8, kSevenths, r2, 1},
        {17, 9, kSevenths, r3, 1}, {17, 10, kSevenths, r3, 2},
        {13, 1, first(kNinths, 1), r, 1}, {13, 4, first(kNinths, 4), r, 1},
        {13, 5, kNinths, r, 1}, {13, 6, kNinths, r1, 1}, {13, 7, kNinths, r2, 1},
        {13, 8, kNinths, r3, 1}, {13, 9, kNinths, r4, 1}, {13, 10, kNinths, r4, 2},
        {18, 1, first(kNinths, 2), r, 1}, {18, 3, first(kNinths, 4), r, 1},
        {18, 4, kNinths, r, 1}, {18, 5, kNinths, r1, 1}, {18, 6, kNinths, r2, 1},
        {18, 7, kNinths, r3, 1}, {18, 8, kNinths, r4, 1}, {18, 9, kNinths, r4, 2},
        {14, 1, groups(1), r, 1}, {14, 2, groups(2), r, 1}, {14, 3, groups(3), r, 1},
        {14, 4, groups(4), r, 1}, {14, 5, groups(5), r, 1}, {14, 6, groups(5), r, 2},
        {19, 1, groups(2), r, 1}, {19, 2, groups(3), r, 1}, {19, 3, groups(4), r, 1},
        {19, 4, groups(5), r, 1}, {19, 5, groups(5), r, 2},
        {15, 1, mixed(), r, 1}, {15, 2, mixed(), r1, 1}, {15, 3, mixed(), r2, 1},
        {15, 4, mixed(), r3, 1}, {15, 5, mixed(), r4, 1}, {15, 6, mixed(), r4, 2},
        {20, 1, mixed(), r, 1}, {20, 4, mixed(), r3, 1}, {20, 6, mixed(), r4, 2},
    };
    for (const auto& c : cases) {
        frmCCOptions& w = open(c.type);
        // Away from the preset first, so the preset has to set everything.
        click(w, "cmdAll");
        w.InversionBoxes()->CheckOnly({2, 3, 4, 5});
        w.InversionBoxes()->Box(1)->setChecked(false);
        w.setAccidentals(c.accidentals == 1 ? 2 : 1);
        child<QSlider>(w, "sldLevel")->setValue(c.level);
        // The slider is moved and ApplyLevel is also called, so the preset is applied whether or
        // not the slider's signal already did it.
        w.ApplyLevel(c.level);
        EXPECT_EQ(checkedChords(w), c.chords) << c.type << " level " << c.level;
        EXPECT_EQ(checkedBoxes(w), c.inversions) << c.type << " level " << c.level;
        EXPECT_EQ(w.Accidentals(), c.accidentals) << c.type << " level " << c.level;
        EXPECT_EQ(w.Chords(), c.chords) << c.type << " level " << c.level;
        // A preset never counts as user defined.
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(child<QLabel>(w, "lblLevelVal")->text(),
                  QStringLiteral("Predefined level: %1").arg(c.level));
    }
}

TEST_F(ChordOptions, ANewUserGetsLevelOneOfEachType)
{
    // Number of levels of types 11 to 20, in order.
    const int levels[] = {7, 11, 10, 6, 6, 6, 10, 9, 5, 6};
    // Construction types start with one chord or group; identification types start with two,
    // except the mixed types, which start with every chord.
    const Ids levelOne[] = {{1}, {5}, {16}, groups(1), mixed(), {1, 2}, {5, 6}, {16, 17},
                            groups(2), mixed()};
    for (int type = 11; type <= 20; ++type) {
        frmCCOptions& w = open(type);
        EXPECT_EQ(w.windowTitle(), TestTypeName(type));
        EXPECT_EQ(w.LevelCount(), levels[type - 11]) << type;
        EXPECT_EQ(w.Level(), 1);
        EXPECT_FALSE(w.UserDefined());
        EXPECT_EQ(w.Chords(), levelOne[type - 11]) << type;
        EXPECT_EQ(w.Inversions(), Ids{1});
        EXPECT_EQ(w.Accidentals(), 1);
        EXPECT_TRUE(w.Play());
        EXPECT_FALSE(w.Timed());
        EXPECT_EQ(w.DurationSeconds(), 60);
        EXPECT_EQ(w.Clave(), 1);
        const bool tree = ChordKinds::UsesTree(ChordKinds::KindOf(type));
        // Exactly one of the tree and the list is visible, as the family requires.
        EXPECT_EQ(w.ChordTree()->isVisibleTo(&w), tree) << type;
        EXPECT_EQ(w.ChordList()->isVisibleTo(&w), !tree) << type;
    }
}

TEST_F(ChordOptions, InversionBoxesAreEnabledAsTheFamilyAllows)
{
    const struct {
        int type;
        QList<bool> enabled;
    } cases[] = {{11, {true, true, true, false, false}}, {17, {true, true, true, true, false}},
                 {13, {true, true, true, true, true}},   {19, {true, false, false, false, false}},
                 {15, {true, true, true, true, true}}};
    for (const auto& c : cases) {
        frmCCOptions& w = open(c.type);
        for (int inversion = 1; inversion <= 5; ++inversion)
            EXPECT_EQ(w.InversionBoxes()->Box(inversion)->isEnabled(), c.enabled[inversion - 1])
                << c.type << " " << inversion;
    }
}

TEST_F(ChordOptions, UserChangesMakeTheLevelUserDefinedAndAPresetChecksRootPositionAgain)
{
    frmCCOptions& w = open(TestTypes::SeventhConstruction);
    w.show();
    // Unchecking root position by hand turns the level user defined.
    child<QCheckBox>(w, "chkRoot")->click();
    EXPECT_TRUE(w.UserDefined());
    EXPECT_EQ(child<QLabel>(w, "lblLevelVal")->text(), QStringLiteral("User defined level"));
    // Choosing a level applies its preset, which checks root position again and clears the
    // user-defined mark.
    child<QSlider>(w, "sldLevel")->setValue(3);
    EXPECT_TRUE(child<QCheckBox>(w, "chkRoot")->isChecked());
    EXPECT_FALSE(w.UserDefined());
    for (const char* control : {"optAcc_2", "chk2", "cmdClear", "cmdAll"}) {
        // value % 5 + 1 always changes the value, for example 3 becomes 4 and 5 becomes 1, so each
        // control is clicked right after a fresh preset.
        child<QSlider>(w, "sldLevel")->setValue(child<QSlider>(w, "sldLevel")->value() % 5 + 1);
        ASSERT_FALSE(w.UserDefined());
        click(w, control);
        EXPECT_TRUE(w.UserDefined()) << control;
    }
    child<QSlider>(w, "sldLevel")->setValue(1);
    // Level 1 checks only the first seventh, so checking the fourth item is a change.
    w.ChordList()->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(w.UserDefined()) << "a check in the list";
    frmCCOptions& tree = open(TestTypes::MixedChordIdentification);
    // In the tree, unchecking a node counts as a user change as well.
    tree.ChordTree()->Nodes()[1]->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(tree.UserDefined()) << "a check in the tree";
}

TEST_F(ChordOptions, TooFewChordsOrInversionsAreRefusedWithTheTypesMessage)
{
    // Shown for construction types.
    const QString one = QStringLiteral("You must select at least one chord type and inversion.");
    // Shown for identification types, which need two chords or two inversions to choose between.
    const QString two = QStringLiteral("You must select at least two chord types or inversions.");
    const struct {
        int type, chords;
        Ids inversions;
        QString refusal;
    } cases[] = {
        {11, 1, {}, {}}, {11, 0, {}, one},  {12, 2, {}, {}},  {16, 1, {}, two},
        {16, 1, {2}, {}}, {16, 2, {}, {}},  {17, 0, {2, 3}, two}, {20, 1, {}, two},
        {14, 1, {}, {}},
    };
    for (const auto& c : cases) {
        frmCCOptions& w = open(c.type);
        click(w, "cmdClear");
        w.InversionBoxes()->CheckOnly(c.inversions);
        if (ChordKinds::UsesTree(ChordKinds::KindOf(c.type))) {
            // Tags of 1000 and above are groups; chord nodes are checked in tree order until
            // c.chords are checked.
            for (QTreeWidgetItem* node : w.ChordTree()->Nodes())
                if (node->data(0, Qt::UserRole).toInt() < 1000 &&
                    w.ChordTree()->CheckedIds().size() < c.chords)
                    node->setCheckState(0, Qt::Checked);
        } else {
            // The low c.chords bits check the first items, for example 2 gives 0b11.
            w.ChordList()->setMask((1 << c.chords) - 1);
        }
        const QString shown = confirm(w);
        EXPECT_EQ(shown, c.refusal) << c.type << " " << c.chords;
        EXPECT_EQ(w.OK(), c.refusal.isEmpty()) << c.type << " " << c.chords;
        if (!c.refusal.isEmpty()) {
            EXPECT_TRUE(w.isVisible());
            // A refused window stays open with focus on its chord view.
            EXPECT_EQ(w.focusWidget(), ChordKinds::UsesTree(ChordKinds::KindOf(c.type))
                                           ? static_cast<QWidget*>(w.ChordTree())
                                           : w.ChordList());
        } else {
            EXPECT_EQ(w.Chords().size(), c.chords);
            // Root position stays checked beside the given inversions, so there is one more than
            // listed.
            EXPECT_EQ(w.Inversions().size(), c.inversions.size() + 1);
        }
    }
}

TEST_F(ChordOptions, ConfirmedOptionsAreStoredInTheirLayoutAndReadBack)
{
    // Both levels add the first and second inversions.
    const struct {
        int type, level;
    } cases[] = {{TestTypes::NinthIdentification, 6}, {TestTypes::MixedChordConstruction, 3}};
    // Level 6 of type 18 and level 3 of type 15 both check root position with the first and second
    // inversions.
    for (const auto& [type, level] : cases) {
        frmCCOptions& w = open(type);
        child<QSlider>(w, "sldLevel")->setValue(level);
        // A hand click, so the stored level is user defined.
        click(w, "optAcc_2");
        w.setClave(4);
        w.setTimed(true);
        w.setDurationSeconds(150);
        w.setPlay(false);
        // Taken before confirming, so the reloaded window can be compared with what was chosen.
        const CChordTheoryRecord chosen = w.Record();
        ASSERT_TRUE(confirm(w).isEmpty());
        w.Unload();
        const auto record = StoredOptions::Find(store, StoredOptions::Key(type));
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(record->Count(), 13);
        QList<qint32> rest;
        // Item 1 holds the chords; items 2 to 13 hold timed, duration, the five inversion checks,
        // accidentals, play, user defined, level and clef.
        for (qint16 i = 2; i <= 13; ++i)
            rest << record->Item(i).lVal();
        // Timed is stored as 1, while user defined is stored as -1; the inversion checks read 1,
        // 1, 1, 0, 0.
        EXPECT_EQ(rest, (QList<qint32>{1, 150, 1, 1, 1, 0, 0, 2, 0, -1, level, 4})) << type;

        frmCCOptions& again = open(type);
        EXPECT_EQ(again.Chords(), chosen.Chords()) << type;
        EXPECT_EQ(again.Inversions(), (Ids{1, 2, 3}));
        EXPECT_EQ(again.Accidentals(), 2) << "Any accidental with a user-defined level";
        EXPECT_TRUE(again.UserDefined());
        // A user-defined record keeps its level number while the checks come from the record.
        EXPECT_EQ(again.Level(), level);
        EXPECT_EQ(again.Clave(), 4);
        EXPECT_EQ(again.Duration(), 150);
        EXPECT_FALSE(again.Play());
    }
}

TEST_F(ChordOptions, AStoredTreeIsLoadedAsStoredAndItsCheckedNodesExpanded)
{
    // One character for each of the 43 nodes of the mixed tree.
    QString nodes(43, QLatin1Char('0'));
    nodes[13] = nodes[15] = QLatin1Char('1'); // Ninths with Dominant Minor 9th
    // The writer's key is the type number as text.
    COptionsWriter writer(QStringLiteral("20"));
    CChordTheoryRecord record(TestTypes::MixedChordIdentification);
    record.nodes = nodes;
    record.inversionChecks = {true, true, false, false, false};
    record.userDefined = true;
    record.level = 5;
    record.Write(writer);
    StoredOptions::Replace(store, writer.Record());
    frmCCOptions& w = open(TestTypes::MixedChordIdentification);
    // The node text comes back unchanged; in the mixed tag order, node 13 is group 1641 and node
    // 15 is chord 17, which is why only 17 is chosen.
    EXPECT_EQ(w.ChordTree()->NodeText(), nodes);
    EXPECT_EQ(w.Chords(), Ids{17});
    EXPECT_EQ(w.Inversions(), (Ids{1, 2}));
    // The checked group is expanded, the unchecked first group is not.
    EXPECT_TRUE(w.ChordTree()->Nodes()[13]->isExpanded());
    EXPECT_FALSE(w.ChordTree()->Nodes()[0]->isExpanded());
    EXPECT_EQ(w.Level(), 5);
}

TEST_F(ChordOptions, CaptionsInBothLanguages)
{
    for (const int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        frmCCOptions& w = open(TestTypes::TriadConstruction);
        const QStringList got = {
            child<QGroupBox>(w, "fraChords")->title(), child<QGroupBox>(w, "Frame1")->title(),
            child<QCheckBox>(w, "chkRoot")->text(),    child<QCheckBox>(w, "chk4")->text(),
            child<QGroupBox>(w, "frAcc")->title(),     child<QRadioButton>(w, "optAcc_1")->text(),
            child<QRadioButton>(w, "optAcc_2")->text(), w.ChordList()->item(2)->text(),
        };
        // Each caption comes from the text table in the current language; group titles get a colon
        // added.
        const QStringList want = {
            LoadText(1033) + ':', LoadText(1084) + ':', LoadText(1116),
            LoadText(1066),       LoadText(1016) + ':', LoadText(1601),
            LoadText(1602),       LoadText(1045),
        };
        EXPECT_EQ(got, want) << lang;
        // No caption may be empty, so a text missing in either language fails.
        EXPECT_FALSE(got.contains(QString()));
    }
}

} // namespace
