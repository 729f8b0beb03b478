/*
 * Checks the main menu table through FindMenuEntry, MenuCaption and MainMenuTable. It covers
 * captions with their access-key markers in English and Spanish, and the trailing dots that
 * exercise entries gain when editOpts is set. It also checks each item's text number, command and
 * argument, that each exercise type appears once, where menus, submenus and separators sit, and
 * that names are unique with parents listed earlier. The fixture routes the language source to its
 * own lang field, so a test switches language just by assigning lang before asking for a caption.
 * Tables of cases drive most tests, and each failed expectation is tagged with the entry name.
 */
#include "app/MainMenuTable.h"
#include "exercises/ExerciseCatalogue.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Fixture shared by the menu tests; gtest builds a fresh one per test, so lang starts at English
// in every test.
class MenuTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda captures this and reads lang on every call, so a later assignment to lang
        // switches language at once; TearDown resets the source to null because the captured
        // pointer dies with the fixture.
        SetLangSource([this] { return lang; });
    }
    void TearDown() override { SetLangSource(nullptr); }

    // Returns the caption of the named entry, or a "<missing name>" string when the table has no
    // such entry. A bad name then fails the comparison with a readable value instead of
    // dereferencing null.
    QString caption(const char* name, bool editOpts = false)
    {
        const MenuEntry* entry = FindMenuEntry(QLatin1String(name));
        return entry ? MenuCaption(*entry, editOpts) : QStringLiteral("<missing %1>").arg(name);
    }

    int lang = Lang::English;
};

// One row of the caption table: entry name and the exact caption expected in each language,
// access-key marker included.
struct CaptionCase {
    const char* name;
    const char* english;
    const char* spanish;
};

// Menus and View entries take the marker first; Chords and Help take it second in Spanish.
const CaptionCase kCaptions[] = {
    {"mnuFile", "&File", "&Archivo"},
    {"mnuFileItem_2", "E&xit", "&Salir"},
    {"mnuView", "&View", "&Ver"},
    {"mnuViewItem_0", "&Keyboard", "&Teclado"},
    {"mnuViewItem_1", "&Score", "&Puntuación"},
    {"mnuViewItem_2", "&Progress", "&Progreso"},
    {"mnuViewItem_6", "&Arrange", "&Organizar"},
    {"mnuViewItem_8", "&Options...", "&Opciones..."},
    {"mnuIntervals", "&Intervals", "&Intervalos"},
    {"mnuScales", "&Scales", "&Escalas"},
    {"mnuChords", "&Chords", "A&cordes"},
    {"mnuHelp", "&Help", "A&yuda"},
    {"mnuIntervalsItem_0", "Learn", "Aprender"},
    {"mnuIntervalsItemSM1_1", "Interval Constructor", "Constructor de intervalos"},
    {"mnuScalesItemSM1_1", "Scale Construction Tool", "Herramienta de construcción de escalas"},
    {"mnuChordsItemSM1_1", "Chord Construction Tool", "Herramienta de construcción de acordes"},
    {"mnuIntervalsItem_2", "Construction", "Construcción"},
    {"mnuIntervalsItem_6", "Ear Training", "Entrenamiento auditivo"},
    {"mnuIntervalsItemSM2_0", "Melodic Intervals", "Intervalos melódicos"},
    {"mnuScalesItemSM2_0", "Key Signatures", "Armaduras"},
    {"mnuScalesItemSM4_1", "Melodic Dictation", "Dictado melódico"},
    {"mnuChordsItemSM3_3", "11ths and 13ths", "11ª y 13ª"},
    {"mnuChordsItemSM4_6", "Harmonic Progressions", "Progresiones armónicas"},
    {"mnuHelpItem_0", "Help Topics", "Temas de ayuda"},
    {"mnuHelpItem_2", "World Wide Web", "World Wide Web"},
    {"mnuWWWsb_1", "Music Theory Reference", "Referencia de teoría musical"},
    {"mnuWWWsb_4", "Music Related Articles", "Artículos relacionados con la música"},
    {"mnuScoreItem_0", "Details", "Detalles"},
    {"mnuScoreItem_1", "Formula", "Fórmula"},
    {"mnuScoreItem_3", "Print Scores...", "Imprimir puntuaciones..."},
    {"mnuScoreItem_5", "Delete", "Eliminar"},
};

// Switches lang before each lookup, so every row is checked in both languages in one pass. For
// example, mnuChords must give "&Chords" in English and "A&cordes" in Spanish, with the marker on
// the second letter.
TEST_F(MenuTableTest, CaptionsCarryTheirAccessKeysInBothLanguages)
{
    for (const CaptionCase& c : kCaptions) {
        lang = Lang::English;
        EXPECT_EQ(caption(c.name), QString::fromUtf8(c.english)) << c.name;
        lang = Lang::Spanish;
        EXPECT_EQ(caption(c.name), QString::fromUtf8(c.spanish)) << c.name;
    }
}

// With editOpts true, an exercise entry gains "..." ("Construction" becomes "Construction...");
// with false it stays plain. Entries with another kind or command, such as the Ear Training
// submenu or Delete, are unchanged, and Options keeps its own dots with editOpts off.
TEST_F(MenuTableTest, ExerciseEntriesEndWithDotsOnlyWhileOptionsComeFirst)
{
    EXPECT_EQ(caption("mnuIntervalsItem_2", true), QStringLiteral("Construction..."));
    EXPECT_EQ(caption("mnuChordsItemSM2_6", true), QStringLiteral("Harmonic Functions..."));
    EXPECT_EQ(caption("mnuIntervalsItem_2", false), QStringLiteral("Construction"));
    // Entries that start no exercise keep their captions.
    EXPECT_EQ(caption("mnuIntervalsItem_6", true), QStringLiteral("Ear Training"));
    EXPECT_EQ(caption("mnuViewItem_8", false), QStringLiteral("&Options..."));
    EXPECT_EQ(caption("mnuScoreItem_5", true), QStringLiteral("Delete"));
}

// One row of the item table: entry name, expected text number, command and argument. For Exercise
// the argument is the exercise type, for Tool it is the ToolKind as int, and otherwise it is the
// value listed.
struct EntryCase {
    const char* name;
    int text;
    MenuCommand command;
    int argument;
};

// Every entry that does something, with its caption text and its argument.
const EntryCase kEntries[] = {
    {"mnuFileItem_2", 1053, MenuCommand::Exit, 0},
    {"mnuViewItem_0", 1286, MenuCommand::ToggleKeyboard, 0},
    {"mnuViewItem_1", 1231, MenuCommand::ToggleScore, 0},
    {"mnuViewItem_2", 1731, MenuCommand::Progress, 0},
    {"mnuViewItem_4", 1359, MenuCommand::ToggleToolbar, 0},
    {"mnuViewItem_6", 1201, MenuCommand::Arrange, 0},
    {"mnuViewItem_8", 1298, MenuCommand::Options, 0},
    {"mnuIntervalsItemSM1_0", 1150, MenuCommand::WebPage, 6},
    {"mnuIntervalsItemSM1_1", 1078, MenuCommand::Tool, int(ToolKind::Interval)},
    {"mnuIntervalsItem_2", 1040, MenuCommand::Exercise, 1},
    {"mnuIntervalsItem_4", 1077, MenuCommand::Exercise, 2},
    {"mnuIntervalsItemSM2_0", 1082, MenuCommand::Exercise, 3},
    {"mnuIntervalsItemSM2_1", 1081, MenuCommand::Exercise, 4},
    {"mnuScalesItemSM1_0", 1152, MenuCommand::WebPage, 7},
    {"mnuScalesItemSM1_1", 1118, MenuCommand::Tool, int(ToolKind::Scale)},
    {"mnuScalesItemSM2_0", 1177, MenuCommand::Exercise, 5},
    {"mnuScalesItemSM3_0", 1177, MenuCommand::Exercise, 6},
    {"mnuScalesItemSM2_1", 1119, MenuCommand::Exercise, 7},
    {"mnuScalesItemSM3_1", 1119, MenuCommand::Exercise, 8},
    {"mnuScalesItemSM4_0", 1119, MenuCommand::Exercise, 9},
    {"mnuScalesItemSM4_1", 1222, MenuCommand::Exercise, 10},
    {"mnuChordsItemSM1_0", 1149, MenuCommand::WebPage, 8},
    {"mnuChordsItemSM1_1", 1028, MenuCommand::Tool, int(ToolKind::Chord)},
    {"mnuChordsItemSM2_0", 1003, MenuCommand::Exercise, 11},
    {"mnuChordsItemSM2_1", 1006, MenuCommand::Exercise, 12},
    {"mnuChordsItemSM2_2", 1641, MenuCommand::Exercise, 13},
    {"mnuChordsItemSM2_3", 1642, MenuCommand::Exercise, 14},
    {"mnuChordsItemSM2_4", 1096, MenuCommand::Exercise, 15},
    {"mnuChordsItemSM3_0", 1003, MenuCommand::Exercise, 16},
    {"mnuChordsItemSM3_1", 1006, MenuCommand::Exercise, 17},
    {"mnuChordsItemSM3_2", 1641, MenuCommand::Exercise, 18},
    {"mnuChordsItemSM3_3", 1642, MenuCommand::Exercise, 19},
    {"mnuChordsItemSM3_4", 1096, MenuCommand::Exercise, 20},
    {"mnuChordsItemSM4_0", 1003, MenuCommand::Exercise, 21},
    {"mnuChordsItemSM4_1", 1006, MenuCommand::Exercise, 22},
    {"mnuChordsItemSM4_2", 1641, MenuCommand::Exercise, 23},
    {"mnuChordsItemSM4_3", 1642, MenuCommand::Exercise, 24},
    {"mnuChordsItemSM4_4", 1096, MenuCommand::Exercise, 25},
    {"mnuChordsItemSM2_6", 1025, MenuCommand::Exercise, 26},
    {"mnuChordsItemSM3_6", 1025, MenuCommand::Exercise, 27},
    {"mnuChordsItemSM4_6", 1558, MenuCommand::Exercise, 28},
    {"mnuHelpItem_0", 1223, MenuCommand::HelpTopics, 0},
    {"mnuWWWsb_0", 1414, MenuCommand::WebPage, 0},
    {"mnuWWWsb_1", 1636, MenuCommand::WebPage, 1},
    {"mnuWWWsb_2", 1637, MenuCommand::WebPage, 2},
    {"mnuWWWsb_3", 1415, MenuCommand::WebPage, 3},
    {"mnuWWWsb_4", 1638, MenuCommand::WebPage, 4},
    {"mnuWWWsb_5", 1639, MenuCommand::WebPage, 5},
    {"mnuHelpItem_4", 1014, MenuCommand::About, 0},
    {"mnuScoreItem_0", 1287, MenuCommand::ScoreDetails, 0},
    {"mnuScoreItem_1", 1230, MenuCommand::ScoreFormula, 0},
    {"mnuScoreItem_3", 1355, MenuCommand::ScorePrint, 0},
    {"mnuScoreItem_5", 1187, MenuCommand::ScoreDelete, 0},
};

// First counts every Item-kind entry in MainMenuTable and requires that count to equal the number
// of rows, so an item added to the table without a row here fails. Then each row must resolve to
// an Item with matching text, command and argument; ASSERT_NE stops at a missing name because the
// checks after it dereference the entry.
TEST_F(MenuTableTest, EveryEntryHasItsTextCommandAndArgument)
{
    int items = 0;
    for (const MenuEntry& entry : MainMenuTable())
        items += entry.kind == MenuKind::Item ? 1 : 0;
    EXPECT_EQ(items, int(std::size(kEntries)));
    for (const EntryCase& c : kEntries) {
        const MenuEntry* entry = FindMenuEntry(QLatin1String(c.name));
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->kind, MenuKind::Item) << c.name;
        EXPECT_EQ(entry->text, c.text) << c.name;
        EXPECT_EQ(entry->command, c.command) << c.name;
        EXPECT_EQ(entry->argument, c.argument) << c.name;
    }
}

// Collects the argument of every Exercise entry, sorts it and compares it with the full range
// TestTypes::First to Last. A duplicate, a gap or an out-of-range type each makes the two lists
// differ.
TEST_F(MenuTableTest, EveryExerciseTypeHasExactlyOneEntry)
{
    QList<int> types;
    for (const MenuEntry& entry : MainMenuTable()) {
        if (entry.command == MenuCommand::Exercise)
            types << entry.argument;
    }
    std::sort(types.begin(), types.end());
    QList<int> all;
    for (int type = TestTypes::First; type <= TestTypes::Last; ++type)
        all << type;
    EXPECT_EQ(types, all);
}

// One row of the placement table: entry name, its kind, its parent's name (null at top level) and
// the name of the menu it opens (null unless it opens one).
struct PlaceCase {
    const char* name;
    MenuKind kind;
    const char* parent;
    const char* opens;
};

// The menus, submenus and separators, each where it belongs.
const PlaceCase kPlaces[] = {
    {"mnuFile", MenuKind::Menu, nullptr, nullptr},
    {"mnuViewItem_3", MenuKind::Separator, "mnuView", nullptr},
    {"mnuViewItem_5", MenuKind::Separator, "mnuView", nullptr},
    {"mnuViewItem_7", MenuKind::Separator, "mnuView", nullptr},
    {"mnuIntervalsItem_0", MenuKind::Submenu, "mnuIntervals", "mnuIntervalsItemSM1"},
    {"mnuIntervalsItem_6", MenuKind::Submenu, "mnuIntervals", "mnuIntervalsItemSM2"},
    {"mnuScalesItem_0", MenuKind::Submenu, "mnuScales", "mnuScalesItemSM1"},
    {"mnuScalesItem_2", MenuKind::Submenu, "mnuScales", "mnuScalesItemSM2"},
    {"mnuScalesItem_4", MenuKind::Submenu, "mnuScales", "mnuScalesItemSM3"},
    {"mnuScalesItem_6", MenuKind::Submenu, "mnuScales", "mnuScalesItemSM4"},
    {"mnuChordsItem_0", MenuKind::Submenu, "mnuChords", "mnuChordsItemSM1"},
    {"mnuChordsItem_2", MenuKind::Submenu, "mnuChords", "mnuChordsItemSM2"},
    {"mnuChordsItem_4", MenuKind::Submenu, "mnuChords", "mnuChordsItemSM3"},
    {"mnuChordsItem_6", MenuKind::Submenu, "mnuChords", "mnuChordsItemSM4"},
    {"mnuChordsItemSM2_5", MenuKind::Separator, "mnuChordsItemSM2", nullptr},
    {"mnuHelpItem_2", MenuKind::Submenu, "mnuHelp", "mnuWWW"},
    {"mnuScoreItem_2", MenuKind::Separator, "mnuScore", nullptr},
    {"mnuScoreItem_4", MenuKind::Separator, "mnuScore", nullptr},
};

// Parent and menu go through QString::fromLatin1, so a null pointer matches a null expectation and
// strings compare by content, not by address. Afterwards the menu bar is taken as the Menu entries
// without popup, in table order, and must be exactly the six listed. mnuScore is a popup menu and
// so stays off the bar.
TEST_F(MenuTableTest, MenusSubmenusAndSeparatorsSitWhereTheyBelong)
{
    for (const PlaceCase& c : kPlaces) {
        const MenuEntry* entry = FindMenuEntry(QLatin1String(c.name));
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->kind, c.kind) << c.name;
        EXPECT_EQ(QString::fromLatin1(entry->parent), QString::fromLatin1(c.parent)) << c.name;
        EXPECT_EQ(QString::fromLatin1(entry->menu), QString::fromLatin1(c.opens)) << c.name;
    }
    QStringList bar;
    for (const MenuEntry& entry : MainMenuTable()) {
        if (entry.kind == MenuKind::Menu && !entry.popup)
            bar << QLatin1String(entry.name);
    }
    EXPECT_EQ(bar, (QStringList{"mnuFile", "mnuView", "mnuIntervals", "mnuScales", "mnuChords",
                                "mnuHelp"}));
    EXPECT_TRUE(FindMenuEntry(QStringLiteral("mnuScore"))->popup);
}

// Walks the table once in order: a name already seen is a duplicate, and a parent not yet seen was
// listed after its child. The name a submenu entry opens is also added to seen, so entries whose
// parent is that submenu name count as having their parent first.
TEST_F(MenuTableTest, NamesAreUniqueAndParentsComeFirst)
{
    QSet<QString> seen;
    for (const MenuEntry& entry : MainMenuTable()) {
        const QString name = QLatin1String(entry.name);
        EXPECT_FALSE(seen.contains(name)) << entry.name;
        if (entry.parent) {
            EXPECT_TRUE(seen.contains(QLatin1String(entry.parent))) << entry.name;
        }
        seen.insert(name);
        if (entry.menu)
            seen.insert(QLatin1String(entry.menu));
    }
}

} // namespace

// Collects text errors while building every caption in both languages, then reports all of them
// joined with "; ". The hook is cleared before the check because its lambda holds a reference to
// the local misses list.
TEST_F(MenuTableTest, EveryCaptionLoadsWithoutAMissingTextInEitherLanguage)
{
    QStringList misses;
    SetTextErrorHook([&](const QString& message) { misses << message; });
    for (int l : {Lang::English, Lang::Spanish}) {
        lang = l;
        for (const MenuEntry& entry : MainMenuTable())
            MenuCaption(entry, false);
    }
    SetTextErrorHook(nullptr);
    EXPECT_TRUE(misses.isEmpty()) << misses.join(QStringLiteral("; ")).toStdString();
}
