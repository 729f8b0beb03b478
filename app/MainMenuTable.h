#pragma once

#include <QList>
#include <QString>

// What choosing a menu entry does.
enum class MenuCommand {
    None,
    Exit,
    ToggleKeyboard,
    ToggleScore,
    ToggleToolbar,
    Arrange,
    Options,
    Exercise, // argument: the exercise type
    WebPage,  // argument: the web page number
    Tool,     // argument: a ToolKind
    HelpTopics,
    About,
    ScoreDetails,
    ScoreFormula,
    ScorePrint,
    ScoreDelete,
    Progress,
};

enum class MenuKind { Menu, Submenu, Item, Separator };

// Where a caption's access-key marker goes.
enum class AccessKey {
    AsInText,           // the text carries its own marker, or none
    First,              // before the first letter
    SecondUnlessEnglish // before the second letter in any language but English
};

// The construction tools, as the Learn entries name them.
enum class ToolKind { Interval = 1, Scale = 2, Chord = 3 };

// One menu, entry or separator of the main window. Menus sit on the menu bar, or are hidden
// pop-ups when popup is set; every other row sits in the menu named parent.
struct MenuEntry {
    const char* name;   // object name of the entry: mnuIntervalsItem(2) is "mnuIntervalsItem_2"
    const char* parent; // object name of the menu holding it; nullptr for menus
    MenuKind kind;
    int text; // caption text id; 0 for separators and fixed captions
    AccessKey key = AccessKey::AsInText;
    MenuCommand command = MenuCommand::None;
    int argument = 0;
    const char* menu = nullptr; // object name of the menu a submenu opens
    bool popup = false;
    bool dots = false;                  // caption always ends with "..."
    const char* fixedCaption = nullptr; // a caption the text table does not hold
};

// Every row, in display order; a menu's rows follow it.
const QList<MenuEntry>& MainMenuTable();
const MenuEntry* FindMenuEntry(const QString& name);

// The caption in the current language: the text with its access-key marker and, for
// exercise entries while the options are shown before each exercise, "...".
QString MenuCaption(const MenuEntry& entry, bool editOpts);
