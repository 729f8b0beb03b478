/*
 * Describes every main-window menu, submenu, entry and separator as one flat list of rows, built
 * once by buildTable into a function-local static. Small helpers fill the MenuEntry fields for
 * each kind of row. The table keeps each menu before its rows, and CMainMenus depends on that
 * order when it builds the menus. Row names take the form of the menu name plus Item_n, or
 * ItemSMk_n for submenu contents. MenuCaption turns a row into its displayed text: it loads the
 * text, places the access-key marker and appends dots where needed.
 */
#include "app/MainMenuTable.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

namespace {

using K = MenuKind;
using C = MenuCommand;
using A = AccessKey;

MenuEntry menu(const char* name, int text, AccessKey key)
{
    // Brace initialisation fills name, parent, kind, text and key in the struct's declaration
    // order; the remaining fields keep their defaults.
    return {name, nullptr, K::Menu, text, key};
}

MenuEntry popupMenu(const char* name)
{
    // With text 0 and no fixed caption, MenuCaption returns an empty string for this menu.
    MenuEntry entry{name, nullptr, K::Menu, 0};
    entry.popup = true;
    return entry;
}

MenuEntry item(const char* name, const char* parent, int text, MenuCommand command,
               int argument = 0, AccessKey key = A::AsInText)
{
    // The positional order here must match MenuEntry's field order, with command before argument.
    return {name, parent, K::Item, text, key, command, argument};
}

MenuEntry dotted(MenuEntry entry)
{
    // Takes the row by value and returns the changed copy, so it can wrap a helper call in the
    // middle of a row stream.
    entry.dots = true;
    return entry;
}

MenuEntry exercise(const char* name, const char* parent, int text, int type)
{
    // The type goes into argument. CMainMenus also adds every Exercise-command action to its list
    // of exercise entries.
    return item(name, parent, text, C::Exercise, type);
}

MenuEntry submenu(const char* name, const char* parent, int text, const char* opens)
{
    // The row's name names its entry action, while menu names the QMenu it opens; later rows use
    // that second name as their parent.
    MenuEntry entry{name, parent, K::Submenu, text};
    entry.menu = opens;
    return entry;
}

MenuEntry separator(const char* name, const char* parent)
{
    // Separators carry no text, but their names still go into CMainMenus's name index like any
    // other row.
    return {name, parent, K::Separator, 0};
}

// Construction, identification or ear training of the five chord kinds, then the sixth entry.
void addChordEntries(QList<MenuEntry>& rows, const char* parent, const char* const names[],
                     int firstType, int lastText, int lastType)
{
    // These are the same texts in the same order as the navigator's chord groups, so the menu and
    // the navigator list the kinds alike.
    static constexpr int kChordTexts[] = {TextId::Triads, TextId::Sevenths, TextId::Ninths, TextId::T11thsAnd13ths, TextId::MixedChords};
    // names must hold seven entries: the five exercises, the separator at index 5 and the closing
    // entry at index 6.
    for (int i = 0; i < 5; ++i)
        rows << exercise(names[i], parent, kChordTexts[i], firstType + i);
    rows << separator(names[5], parent) << exercise(names[6], parent, lastText, lastType);
}

QList<MenuEntry> buildTable()
{
    using namespace TestTypes;
    QList<MenuEntry> rows;
    // Rows are in display order: each menu comes before its rows, and each submenu row comes
    // before the rows of the menu it opens.
    rows << menu("mnuFile", TextId::File, A::First) << item("mnuFileItem_2", "mnuFile", TextId::EXit, C::Exit);

    rows << menu("mnuView", TextId::View, A::First)
         << item("mnuViewItem_0", "mnuView", TextId::Keyboard, C::ToggleKeyboard, 0, A::First)
         << item("mnuViewItem_1", "mnuView", TextId::Score, C::ToggleScore, 0, A::First)
         << item("mnuViewItem_2", "mnuView", TextId::Progress, C::Progress, 0, A::First)
         << separator("mnuViewItem_3", "mnuView")
         << item("mnuViewItem_4", "mnuView", TextId::Toolbar, C::ToggleToolbar, 0, A::First)
         << separator("mnuViewItem_5", "mnuView")
         << item("mnuViewItem_6", "mnuView", TextId::Arrange, C::Arrange, 0, A::First)
         << separator("mnuViewItem_7", "mnuView")
         << dotted(item("mnuViewItem_8", "mnuView", TextId::Options, C::Options, 0, A::First));

    rows << menu("mnuIntervals", TextId::Intervals, A::First)
         << submenu("mnuIntervalsItem_0", "mnuIntervals", TextId::Learn, "mnuIntervalsItemSM1")
         << item("mnuIntervalsItemSM1_0", "mnuIntervalsItemSM1", TextId::IntervalsAtTheAuriloWebSite, C::WebPage, 6)
         << item("mnuIntervalsItemSM1_1", "mnuIntervalsItemSM1", TextId::IntervalConstructor, C::Tool,
                 int(ToolKind::Interval))
         << separator("mnuIntervalsItem_1", "mnuIntervals")
         << exercise("mnuIntervalsItem_2", "mnuIntervals", TextId::Construction, IntervalConstruction)
         << separator("mnuIntervalsItem_3", "mnuIntervals")
         << exercise("mnuIntervalsItem_4", "mnuIntervals", TextId::Identification, IntervalIdentification)
         << separator("mnuIntervalsItem_5", "mnuIntervals")
         << submenu("mnuIntervalsItem_6", "mnuIntervals", TextId::EarTraining, "mnuIntervalsItemSM2")
         << exercise("mnuIntervalsItemSM2_0", "mnuIntervalsItemSM2", TextId::MelodicIntervals,
                     MelodicIntervalEarTraining)
         << exercise("mnuIntervalsItemSM2_1", "mnuIntervalsItemSM2", TextId::HarmonicIntervals,
                     HarmonicIntervalEarTraining);

    rows << menu("mnuScales", TextId::Scales, A::First)
         << submenu("mnuScalesItem_0", "mnuScales", TextId::Learn, "mnuScalesItemSM1")
         << item("mnuScalesItemSM1_0", "mnuScalesItemSM1", TextId::ScalesAtTheAuriloWebSite, C::WebPage, 7)
         << item("mnuScalesItemSM1_1", "mnuScalesItemSM1", TextId::ScaleConstructionTool, C::Tool, int(ToolKind::Scale))
         << separator("mnuScalesItem_1", "mnuScales")
         << submenu("mnuScalesItem_2", "mnuScales", TextId::Construction, "mnuScalesItemSM2")
         << exercise("mnuScalesItemSM2_0", "mnuScalesItemSM2", TextId::KeySignatures, KeySignatureConstruction)
         << exercise("mnuScalesItemSM2_1", "mnuScalesItemSM2", TextId::Scales, ScaleConstruction)
         << separator("mnuScalesItem_3", "mnuScales")
         << submenu("mnuScalesItem_4", "mnuScales", TextId::Identification, "mnuScalesItemSM3")
         << exercise("mnuScalesItemSM3_0", "mnuScalesItemSM3", TextId::KeySignatures, KeySignatureIdentification)
         << exercise("mnuScalesItemSM3_1", "mnuScalesItemSM3", TextId::Scales, ScaleIdentification)
         << separator("mnuScalesItem_5", "mnuScales")
         << submenu("mnuScalesItem_6", "mnuScales", TextId::EarTraining, "mnuScalesItemSM4")
         << exercise("mnuScalesItemSM4_0", "mnuScalesItemSM4", TextId::Scales, ScaleEarTraining)
         << exercise("mnuScalesItemSM4_1", "mnuScalesItemSM4", TextId::MelodicDictation, MelodicDictation);

    // Each array has seven names, one per row that addChordEntries adds, so indices 0 to 6 stay in
    // range.
    static const char* const kSM2[] = {
        "mnuChordsItemSM2_0", "mnuChordsItemSM2_1", "mnuChordsItemSM2_2", "mnuChordsItemSM2_3",
        "mnuChordsItemSM2_4", "mnuChordsItemSM2_5", "mnuChordsItemSM2_6"};
    static const char* const kSM3[] = {
        "mnuChordsItemSM3_0", "mnuChordsItemSM3_1", "mnuChordsItemSM3_2", "mnuChordsItemSM3_3",
        "mnuChordsItemSM3_4", "mnuChordsItemSM3_5", "mnuChordsItemSM3_6"};
    static const char* const kSM4[] = {
        "mnuChordsItemSM4_0", "mnuChordsItemSM4_1", "mnuChordsItemSM4_2", "mnuChordsItemSM4_3",
        "mnuChordsItemSM4_4", "mnuChordsItemSM4_5", "mnuChordsItemSM4_6"};
    // The Chords and Help menus place their access key on the second letter in every language but
    // English.
    rows << menu("mnuChords", TextId::Chords, A::SecondUnlessEnglish)
         << submenu("mnuChordsItem_0", "mnuChords", TextId::Learn, "mnuChordsItemSM1")
         << item("mnuChordsItemSM1_0", "mnuChordsItemSM1", TextId::ChordsAtTheAuriloWebSite, C::WebPage, 8)
         << item("mnuChordsItemSM1_1", "mnuChordsItemSM1", TextId::ChordConstructionTool, C::Tool, int(ToolKind::Chord))
         << separator("mnuChordsItem_1", "mnuChords")
         << submenu("mnuChordsItem_2", "mnuChords", TextId::Construction, "mnuChordsItemSM2");
    addChordEntries(rows, "mnuChordsItemSM2", kSM2, TriadConstruction, TextId::HarmonicFunctions,
                    HarmonicFunctionConstruction);
    rows << separator("mnuChordsItem_3", "mnuChords")
         << submenu("mnuChordsItem_4", "mnuChords", TextId::Identification, "mnuChordsItemSM3");
    addChordEntries(rows, "mnuChordsItemSM3", kSM3, TriadIdentification, TextId::HarmonicFunctions,
                    HarmonicFunctionIdentification);
    rows << separator("mnuChordsItem_5", "mnuChords")
         << submenu("mnuChordsItem_6", "mnuChords", TextId::EarTraining, "mnuChordsItemSM4");
    addChordEntries(rows, "mnuChordsItemSM4", kSM4, TriadEarTraining, TextId::HarmonicProgressions,
                    HarmonicProgressionEarTraining);

    // This row has text 0 but a fixedCaption, so MenuCaption uses the fixed string instead of
    // loading a text.
    MenuEntry web = submenu("mnuHelpItem_2", "mnuHelp", 0, "mnuWWW");
    web.fixedCaption = "World Wide Web";
    rows << menu("mnuHelp", TextId::Help, A::SecondUnlessEnglish)
         << item("mnuHelpItem_0", "mnuHelp", TextId::HelpTopics, C::HelpTopics)
         << separator("mnuHelpItem_1", "mnuHelp") << web
         << item("mnuWWWsb_0", "mnuWWW", TextId::AuriloHomePage, C::WebPage, 0)
         << item("mnuWWWsb_1", "mnuWWW", TextId::MusicTheoryReference, C::WebPage, 1)
         << item("mnuWWWsb_2", "mnuWWW", TextId::MusicTheoryQuestions, C::WebPage, 2)
         << item("mnuWWWsb_3", "mnuWWW", TextId::MusicRelatedLinks, C::WebPage, 3)
         << item("mnuWWWsb_4", "mnuWWW", TextId::MusicRelatedArticles, C::WebPage, 4)
         << item("mnuWWWsb_5", "mnuWWW", TextId::AuriloOnTheWeb, C::WebPage, 5)
         << separator("mnuHelpItem_3", "mnuHelp")
         << item("mnuHelpItem_4", "mnuHelp", TextId::AboutAurilo, C::About);

    // The score pop-up is built like any other menu, but popup keeps it off the menu bar.
    rows << popupMenu("mnuScore") << item("mnuScoreItem_0", "mnuScore", TextId::Details, C::ScoreDetails)
         << item("mnuScoreItem_1", "mnuScore", TextId::Formula, C::ScoreFormula)
         << separator("mnuScoreItem_2", "mnuScore")
         << dotted(item("mnuScoreItem_3", "mnuScore", TextId::PrintScores, C::ScorePrint))
         << separator("mnuScoreItem_4", "mnuScore")
         << item("mnuScoreItem_5", "mnuScore", TextId::Delete, C::ScoreDelete);
    return rows;
}

QString withAccessKey(const QString& text, AccessKey key)
{
    const QString marker = QStringLiteral("&");
    switch (key) {
    case AccessKey::First:
        return marker + text;
    case AccessKey::SecondUnlessEnglish:
        // In English, the marker goes before the first letter, just as with First.
        if (CurrentLang() == Lang::English)
            return marker + text;
        // In other languages the marker follows the first character: a text Abc gives A&bc, and an
        // empty text gives just the marker.
        return text.left(1) + marker + text.mid(1);
    case AccessKey::AsInText:
        break;
    }
    // AsInText returns the text unchanged, keeping any marker the text already carries.
    return text;
}

} // namespace

const QList<MenuEntry>& MainMenuTable()
{
    // The list is built on first use and never changed afterwards, so row pointers held by chosen
    // signals and by FindMenuEntry's callers stay valid for the run.
    static const QList<MenuEntry> table = buildTable();
    return table;
}

const MenuEntry* FindMenuEntry(const QString& name)
{
    // This is a linear search of the table; if two rows shared a name, the first would win.
    for (const MenuEntry& entry : MainMenuTable()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

QString MenuCaption(const MenuEntry& entry, bool editOpts)
{
    // Separators and hidden pop-ups (text 0) have no caption to load.
    if (entry.kind == MenuKind::Separator || (entry.text == 0 && !entry.fixedCaption))
        return QString();
    const QString text =
        entry.fixedCaption ? QString::fromUtf8(entry.fixedCaption) : LoadText(entry.text);
    QString caption = withAccessKey(text, entry.key);
    // The two conditions share one append, so a dotted exercise row shown with editOpts set still
    // gets a single set of dots.
    if (entry.dots || (entry.command == MenuCommand::Exercise && editOpts))
        caption += QStringLiteral("...");
    return caption;
}
