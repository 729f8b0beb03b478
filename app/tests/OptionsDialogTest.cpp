/*
 * Tests the options dialog frmOptions against a fake MIDI platform, a manual clock, a temporary
 * folder for stored files and a shared user profile held by RunState. SetUp installs these and
 * creates a keyboard window with its MIDI already opened, because the dialog is built on that
 * keyboard. open() then builds the dialog with hooks that only count or record calls. Each test
 * checks its effects through those counters, the profile, RunState and the platform's call and
 * message logs. TearDown destroys the dialog before the keyboard and uninstalls the globals.
 */
#include "app/frmOptions.h"

#include "base/testing/CManualTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/frmKeyboard.h"
#include "midi/keyboard/tests/ReportCollector.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "store/AppPaths.h"
#include "store/CDevPrgNames.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

class OptionsDialogTest : public ::testing::Test {
protected:
    // The platform has no mapper, lists outputs as Synth B then Synth A and has one input, while
    // the saved output is Synth A and no input is saved. Tests rely on this to check sorting and
    // which devices are chosen. The language source asks RunState for the current language on
    // every call.
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([] { return RunState().CurrentLang(); });
        ASSERT_TRUE(folder.isValid());
        AppPaths::setWritableFolder(folder.path());
        AppPaths::setProgramFolder(folder.path());
        profile->setLang(Lang::English);
        RunState().SetCurrentUserProf(profile);
        RunState().PrgOpts().setLang(Lang::English);
        RunState().SysSettings().setoutdev(QStringLiteral("Synth A"));
        RunState().SysSettings().setindev(QString());
        platform = std::make_shared<CMidiTestPlatform>();
        platform->setMapper(std::nullopt);
        platform->addOutDevice(QStringLiteral("Synth B"));
        platform->addOutDevice(QStringLiteral("Synth A"));
        platform->addInDevice(QStringLiteral("Keys"));
        IMidiPlatform::install(platform);
        collector = std::make_unique<ReportCollector>();
        keyboard = std::make_unique<frmKeyboard>();
        keyboard->InitMIDI();
    }
    // The dialog holds a reference to the keyboard, so it is destroyed first, and the platform is
    // uninstalled only after the keyboard that used it is gone.
    void TearDown() override
    {
        dialog.reset();
        keyboard.reset();
        collector.reset();
        IMidiPlatform::install(nullptr);
        RunState().SetCurrentUserProf(nullptr);
        AppPaths::setWritableFolder(QString());
        AppPaths::setProgramFolder(QString());
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // Builds and shows a fresh dialog, replacing any earlier one. HasOptions reports an options
    // window only for types up to 4, which is why Edit enables for type 2 but not for 28.
    frmOptions& open()
    {
        frmOptions::Hooks hooks;
        hooks.EditOptions = [this](int type) { edited << type; };
        hooks.HasOptions = [](int type) { return type <= 4; };
        hooks.EditFormula = [this](int type) { formulas << type; };
        hooks.ChangeLang = [this] { ++langChanges; };
        hooks.UIChange = [this] { ++uiChanges; };
        hooks.SaveSysFile = [this] { ++sysSaves; };
        dialog = std::make_unique<frmOptions>(*keyboard, hooks);
        dialog->show();
        return *dialog;
    }
    // Finds a named child of the dialog and reports a missing one with its name. EXPECT_NE is used
    // because gtest's ASSERT macros cannot appear in a function that returns a value.
    template <class T> T* child(const char* name) const
    {
        T* found = dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QStringList items(const QComboBox* list) const
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Finds the exercise tree node whose first column stores the given type under Qt::UserRole, or
    // null when none does.
    QTreeWidgetItem* exerciseNode(int type) const
    {
        for (QTreeWidgetItemIterator it(child<QTreeWidget>("twExe")); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == type)
                return *it;
        }
        return nullptr;
    }
    void ok() { QTest::mouseClick(child<QPushButton>("cmdOK"), Qt::LeftButton); }

    CManualTimeSource clock;
    QTemporaryDir folder;
    std::shared_ptr<CUserProf> profile = std::make_shared<CUserProf>();
    std::shared_ptr<CMidiTestPlatform> platform;
    std::unique_ptr<ReportCollector> collector;
    std::unique_ptr<frmKeyboard> keyboard;
    std::unique_ptr<frmOptions> dialog;
    QList<int> edited;
    QList<int> formulas;
    int langChanges = 0;
    int uiChanges = 0;
    int sysSaves = 0;
};

// Outputs appear sorted, with Synth A before Synth B though added in the other order. The saved
// output and the only input are selected. The program list has 128 rows, with the number column
// zero-padded to three digits.
TEST_F(OptionsDialogTest, ListsDevicesSortedWithTheOpenOnesChosenAndNumbersProgramsInThreeDigits)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Options"));
    auto* tabs = child<QTabWidget>("tb");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("MIDI"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Language"));
    EXPECT_EQ(items(child<QComboBox>("cboMIDIOut")),
              QStringList({QStringLiteral("Synth A"), QStringLiteral("Synth B")}));
    EXPECT_EQ(child<QComboBox>("cboMIDIOut")->currentText(), QStringLiteral("Synth A"));
    EXPECT_EQ(child<QComboBox>("cboMIDIIn")->currentText(), QStringLiteral("Keys"));
    EXPECT_TRUE(child<QCheckBox>("chkMIDIThru")->isEnabled());
    auto* names = child<QTreeWidget>("lwNames");
    ASSERT_EQ(names->topLevelItemCount(), 128);
    EXPECT_EQ(names->topLevelItem(5)->text(1), QStringLiteral("005"));
    EXPECT_EQ(names->topLevelItem(0)->text(0), CPrgNames::StandardName(0));
    EXPECT_EQ(names->topLevelItem(127)->text(1), QStringLiteral("127"));
}

// A mapper named "Zz built-in" comes first although it would sort last. InitMIDI runs again so the
// keyboard sees the mapper before the dialog is built.
TEST_F(OptionsDialogTest, TheBuiltInSynthesizerComesFirst)
{
    MidiOutCaps mapper;
    mapper.name = QStringLiteral("Zz built-in");
    platform->setMapper(mapper);
    keyboard->InitMIDI();
    open();
    EXPECT_EQ(items(child<QComboBox>("cboMIDIOut")),
              QStringList({QStringLiteral("Zz built-in"), QStringLiteral("Synth A"),
                           QStringLiteral("Synth B")}));
}

// Changing only check boxes outside the MIDI page leaves the platform's call log untouched and
// saves no system file. The two flags still reach the profile, and one UI change fires.
TEST_F(OptionsDialogTest, OkWithoutTouchingTheMidiPageNeitherSavesNorReopensDevices)
{
    open();
    const QStringList callsBefore = platform->calls();
    child<QCheckBox>("chkOptions")->setChecked(false);
    child<QCheckBox>("chkMIDIAnswer")->setChecked(true);
    ok();
    EXPECT_TRUE(dialog->OK());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(sysSaves, 0);
    EXPECT_EQ(platform->calls(), callsBefore);
    EXPECT_FALSE(profile->EditOpts());
    EXPECT_TRUE(profile->MIDIAnswer());
    EXPECT_EQ(uiChanges, 1);
}

// Index 1 is Synth B after sorting: OK saves the system file once, stores the new output in the
// settings and reopens the keyboard's output on it.
TEST_F(OptionsDialogTest, ChoosingAnotherOutputSavesTheSystemFileAndReopensTheDevices)
{
    open();
    child<QComboBox>("cboMIDIOut")->setCurrentIndex(1);
    ok();
    EXPECT_EQ(sysSaves, 1);
    EXPECT_EQ(RunState().SysSettings().outdev(), QStringLiteral("Synth B"));
    ASSERT_TRUE(keyboard->MIDI()->MIDIOut());
    EXPECT_EQ(keyboard->MIDI()->OutDevice()->Name(), QStringLiteral("Synth B"));
    EXPECT_FALSE(dialog->isVisible());
}

// The platform fails the output open, so OK reports one message and leaves the dialog shown, while
// OK() already reads true. After clearing the failure and switching back to index 0, OK closes the
// dialog.
TEST_F(OptionsDialogTest, AnOutputThatCannotBeOpenedKeepsTheDialogOpenWithTheErrorShown)
{
    open();
    platform->failWith(MidiOp::OutOpen, 4, 0);
    child<QComboBox>("cboMIDIOut")->setCurrentIndex(1);
    ok();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(collector->messages.size(), 1);
    EXPECT_TRUE(dialog->OK());
    // Another device, then OK again: the dialog closes.
    platform->clearFailures();
    child<QComboBox>("cboMIDIOut")->setCurrentIndex(0);
    ok();
    EXPECT_FALSE(dialog->isVisible());
}

// Renaming program 0 stores a name set only for the shown device, Synth A; the other programs keep
// their standard names and Synth B gets no set. The names are read back through a fresh
// CDevPrgNames, so the set must have reached storage. The keyboard's program box shows the new
// name at index 1, and no system file is saved.
TEST_F(OptionsDialogTest, RenamingProgramZeroStoresASetForTheShownDeviceAndTheKeyboardShowsIt)
{
    open();
    child<QTreeWidget>("lwNames")->topLevelItem(0)->setText(0, QStringLiteral("My Piano"));
    ok();
    CDevPrgNames stored;
    stored.ReadNames();
    const auto names = stored.DevPrgNames(QStringLiteral("Synth A"));
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->PrgName(0), QStringLiteral("My Piano"));
    for (int program = 1; program < CPrgNames::kProgramCount; ++program)
        ASSERT_EQ(names->PrgName(program), CPrgNames::StandardName(program)) << program;
    EXPECT_FALSE(stored.DevPrgNames(QStringLiteral("Synth B")).has_value());
    EXPECT_EQ(keyboard->findChild<QComboBox*>(QStringLiteral("cboProgram"))->itemText(1),
              QStringLiteral("My Piano"));
    EXPECT_EQ(sysSaves, 0);
}

// In both cases the profile becomes Spanish and ChangeLang fires once; the program's language
// changes too only when the user-only box is cleared. Each case resets both languages and the
// counter, and open() replaces the previous dialog.
TEST_F(OptionsDialogTest, LanguageForTheUserOnlyOrForTheProgram)
{
    struct Case {
        bool userOnly;
        int programLang;
    };
    for (const Case c : {Case{true, Lang::English}, Case{false, Lang::Spanish}}) {
        profile->setLang(Lang::English);
        RunState().PrgOpts().setLang(Lang::English);
        langChanges = 0;
        open();
        child<QCheckBox>("chkLangUser")->setChecked(c.userOnly);
        child<QRadioButton>("optEspanol")->setChecked(true);
        ok();
        EXPECT_EQ(profile->Lang(), Lang::Spanish);
        EXPECT_EQ(RunState().PrgOpts().Lang(), c.programLang) << c.userOnly;
        EXPECT_EQ(langChanges, 1);
    }
}

// With the profile already Spanish, the dialog opens with Spanish selected and a Spanish title,
// and OK fires no ChangeLang.
TEST_F(OptionsDialogTest, TheLanguageInUseChangesNothing)
{
    profile->setLang(Lang::Spanish);
    open();
    EXPECT_TRUE(child<QRadioButton>("optEspanol")->isChecked());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Opciones"));
    ok();
    EXPECT_EQ(langChanges, 0);
    EXPECT_EQ(profile->Lang(), Lang::Spanish);
}

// There are three top-level groups, and Edit starts disabled. For type 2 both buttons enable and
// each click reports type 2 through its hook. Type 28 has no options window, so only Formula
// enables, and a group node disables both. Each hook is thus called exactly once.
TEST_F(OptionsDialogTest, ExerciseNodesEnableEditAndFormulaAndOpenTheirType)
{
    open();
    auto* tree = child<QTreeWidget>("twExe");
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    auto* edit = child<QPushButton>("cmdEdit");
    auto* formula = child<QPushButton>("cmdFormula");
    EXPECT_FALSE(edit->isEnabled());
    tree->setCurrentItem(exerciseNode(2));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(formula->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::mouseClick(formula, Qt::LeftButton);
    // A type without an options window still has a formula.
    tree->setCurrentItem(exerciseNode(28));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_TRUE(formula->isEnabled());
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(formula->isEnabled());
    EXPECT_EQ(edited, QList<int>{2});
    EXPECT_EQ(formulas, QList<int>{2});
}

// Expanding chords collapses intervals and makes chords bold. Inside chords, expanding the second
// child collapses the first, so one branch stays open per level.
TEST_F(OptionsDialogTest, ExpandingANodeFoldsTheOtherBranches)
{
    open();
    auto* tree = child<QTreeWidget>("twExe");
    QTreeWidgetItem* intervals = tree->topLevelItem(0);
    QTreeWidgetItem* chords = tree->topLevelItem(2);
    intervals->setExpanded(true);
    chords->setExpanded(true);
    EXPECT_FALSE(intervals->isExpanded());
    EXPECT_TRUE(chords->font(0).bold());
    EXPECT_FALSE(intervals->font(0).bold());
    ASSERT_GE(chords->childCount(), 2);
    chords->child(0)->setExpanded(true);
    chords->child(1)->setExpanded(true);
    EXPECT_TRUE(chords->isExpanded());
    EXPECT_FALSE(chords->child(0)->isExpanded());
    EXPECT_TRUE(chords->child(1)->isExpanded());
}

// The list holds eight sounds with row 0 current. Picking row 3 stores it in the profile at once
// and sends MIDI, seen in the message log cleared just before. Cancel then leaves OK() false
// without undoing the choice.
TEST_F(OptionsDialogTest, ChoosingAnErrorSoundSetsItAtOnceAndPlaysIt)
{
    open();
    auto* sounds = child<QListWidget>("lstErr");
    ASSERT_EQ(sounds->count(), 8);
    EXPECT_EQ(sounds->currentRow(), 0);
    platform->clearMessages();
    sounds->setCurrentRow(3);
    EXPECT_EQ(profile->ErrSound(), 3);
    EXPECT_FALSE(platform->messages().empty());
    // Cancel keeps the choice already made.
    QTest::mouseClick(child<QPushButton>("cmdCancel"), Qt::LeftButton);
    EXPECT_FALSE(dialog->OK());
    EXPECT_EQ(profile->ErrSound(), 3);
}

// Secure settings owned by another administrator, with the MIDI, exercise and language locks set
// and applied by CheckRights, disable the listed controls and Formula while Edit stays enabled.
// The lock is lifted at the end because RunState is shared by later tests.
TEST_F(OptionsDialogTest, LockedAreasCannotBeChanged)
{
    CAurSys& sys = RunState().SysSettings();
    sys.setSecure(true);
    sys.setAdmName(QStringLiteral("someone else"));
    sys.setSecMIDI(true);
    sys.setSecExe(true);
    sys.setSecLang(true);
    RunState().CheckRights();
    open();
    for (const char* name : {"cboMIDIOut", "cboMIDIIn", "chkMIDIThru", "lwNames", "chkLangUser"})
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    child<QTreeWidget>("twExe")->setCurrentItem(exerciseNode(1));
    EXPECT_TRUE(child<QPushButton>("cmdEdit")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdFormula")->isEnabled());
    // The program's language stays, whatever the box says.
    child<QRadioButton>("optEspanol")->setChecked(true);
    child<QCheckBox>("chkLangUser")->setChecked(false);
    ok();
    EXPECT_EQ(profile->Lang(), Lang::Spanish);
    EXPECT_EQ(RunState().PrgOpts().Lang(), Lang::English);
    sys.setSecure(false);
    RunState().CheckRights();
}

} // namespace

namespace {

// For each language, runs Untidy on every page after processEvents lets the layout settle,
// expecting no findings. Each page is also saved as an image named by page and language.
TEST_F(OptionsDialogTest, EveryPageIsTidyInBothLanguages)
{
    for (int language : {Lang::English, Lang::Spanish}) {
        profile->setLang(qint16(language));
        open();
        auto* tabs = child<QTabWidget>("tb");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            EXPECT_EQ(Untidy(dialog.get()), QStringList()) << language << " page " << page;
            dialog->grab().save(QStringLiteral("/tmp/options-%1-%2.png")
                                    .arg(page)
                                    .arg(language == Lang::English ? "en" : "es"));
        }
    }
}

} // namespace
