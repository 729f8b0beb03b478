#include "app/MainMenuTable.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextTable.h"

namespace {

using K = MenuKind;
using C = MenuCommand;
using A = AccessKey;

MenuEntry menu(const char* name, int text, AccessKey key)
{
    return {name, nullptr, K::Menu, text, key};
}

MenuEntry popupMenu(const char* name)
{
    MenuEntry entry{name, nullptr, K::Menu, 0};
    entry.popup = true;
    return entry;
}

MenuEntry item(const char* name, const char* parent, int text, MenuCommand command,
               int argument = 0, AccessKey key = A::AsInText)
{
    return {name, parent, K::Item, text, key, command, argument};
}

MenuEntry dotted(MenuEntry entry)
{
    entry.dots = true;
    return entry;
}

MenuEntry exercise(const char* name, const char* parent, int text, int type)
{
    return item(name, parent, text, C::Exercise, type);
}

MenuEntry submenu(const char* name, const char* parent, int text, const char* opens)
{
    MenuEntry entry{name, parent, K::Submenu, text};
    entry.menu = opens;
    return entry;
}

MenuEntry separator(const char* name, const char* parent)
{
    return {name, parent, K::Separator, 0};
}

// Construction, identification or ear training of the five chord kinds, then the sixth entry.
void addChordEntries(QList<MenuEntry>& rows, const char* parent, const char* const names[],
                     int firstType, int lastText, int lastType)
{
    static constexpr int kChordTexts[] = {1003, 1006, 1641, 1642, 1096};
    for (int i = 0; i < 5; ++i)
        rows << exercise(names[i], parent, kChordTexts[i], firstType + i);
    rows << separator(names[5], parent) << exercise(names[6], parent, lastText, lastType);
}

QList<MenuEntry> buildTable()
{
    using namespace TestTypes;
    QList<MenuEntry> rows;
    rows << menu("mnuFile", 1055, A::First) << item("mnuFileItem_2", "mnuFile", 1053, C::Exit);

    rows << menu("mnuView", 1196, A::First)
         << item("mnuViewItem_0", "mnuView", 1286, C::ToggleKeyboard, 0, A::First)
         << item("mnuViewItem_1", "mnuView", 1231, C::ToggleScore, 0, A::First)
         << separator("mnuViewItem_3", "mnuView")
         << item("mnuViewItem_4", "mnuView", 1359, C::ToggleToolbar, 0, A::First)
         << separator("mnuViewItem_5", "mnuView")
         << item("mnuViewItem_6", "mnuView", 1201, C::Arrange, 0, A::First)
         << separator("mnuViewItem_7", "mnuView")
         << dotted(item("mnuViewItem_8", "mnuView", 1298, C::Options, 0, A::First));

    rows << menu("mnuIntervals", 1080, A::First)
         << submenu("mnuIntervalsItem_0", "mnuIntervals", 1151, "mnuIntervalsItemSM1")
         << item("mnuIntervalsItemSM1_0", "mnuIntervalsItemSM1", 1150, C::WebPage, 6)
         << item("mnuIntervalsItemSM1_1", "mnuIntervalsItemSM1", 1078, C::Tool,
                 int(ToolKind::Interval))
         << separator("mnuIntervalsItem_1", "mnuIntervals")
         << exercise("mnuIntervalsItem_2", "mnuIntervals", 1040, IntervalConstruction)
         << separator("mnuIntervalsItem_3", "mnuIntervals")
         << exercise("mnuIntervalsItem_4", "mnuIntervals", 1077, IntervalIdentification)
         << separator("mnuIntervalsItem_5", "mnuIntervals")
         << submenu("mnuIntervalsItem_6", "mnuIntervals", 1050, "mnuIntervalsItemSM2")
         << exercise("mnuIntervalsItemSM2_0", "mnuIntervalsItemSM2", 1082,
                     MelodicIntervalEarTraining)
         << exercise("mnuIntervalsItemSM2_1", "mnuIntervalsItemSM2", 1081,
                     HarmonicIntervalEarTraining);

    rows << menu("mnuScales", 1119, A::First)
         << submenu("mnuScalesItem_0", "mnuScales", 1151, "mnuScalesItemSM1")
         << item("mnuScalesItemSM1_0", "mnuScalesItemSM1", 1152, C::WebPage, 7)
         << item("mnuScalesItemSM1_1", "mnuScalesItemSM1", 1118, C::Tool, int(ToolKind::Scale))
         << separator("mnuScalesItem_1", "mnuScales")
         << submenu("mnuScalesItem_2", "mnuScales", 1040, "mnuScalesItemSM2")
         << exercise("mnuScalesItemSM2_0", "mnuScalesItemSM2", 1177, KeySignatureConstruction)
         << exercise("mnuScalesItemSM2_1", "mnuScalesItemSM2", 1119, ScaleConstruction)
         << separator("mnuScalesItem_3", "mnuScales")
         << submenu("mnuScalesItem_4", "mnuScales", 1077, "mnuScalesItemSM3")
         << exercise("mnuScalesItemSM3_0", "mnuScalesItemSM3", 1177, KeySignatureIdentification)
         << exercise("mnuScalesItemSM3_1", "mnuScalesItemSM3", 1119, ScaleIdentification)
         << separator("mnuScalesItem_5", "mnuScales")
         << submenu("mnuScalesItem_6", "mnuScales", 1050, "mnuScalesItemSM4")
         << exercise("mnuScalesItemSM4_0", "mnuScalesItemSM4", 1119, ScaleEarTraining)
         << exercise("mnuScalesItemSM4_1", "mnuScalesItemSM4", 1222, MelodicDictation);

    static const char* const kSM2[] = {
        "mnuChordsItemSM2_0", "mnuChordsItemSM2_1", "mnuChordsItemSM2_2", "mnuChordsItemSM2_3",
        "mnuChordsItemSM2_4", "mnuChordsItemSM2_5", "mnuChordsItemSM2_6"};
    static const char* const kSM3[] = {
        "mnuChordsItemSM3_0", "mnuChordsItemSM3_1", "mnuChordsItemSM3_2", "mnuChordsItemSM3_3",
        "mnuChordsItemSM3_4", "mnuChordsItemSM3_5", "mnuChordsItemSM3_6"};
    static const char* const kSM4[] = {
        "mnuChordsItemSM4_0", "mnuChordsItemSM4_1", "mnuChordsItemSM4_2", "mnuChordsItemSM4_3",
        "mnuChordsItemSM4_4", "mnuChordsItemSM4_5", "mnuChordsItemSM4_6"};
    rows << menu("mnuChords", 1033, A::SecondUnlessEnglish)
         << submenu("mnuChordsItem_0", "mnuChords", 1151, "mnuChordsItemSM1")
         << item("mnuChordsItemSM1_0", "mnuChordsItemSM1", 1149, C::WebPage, 8)
         << item("mnuChordsItemSM1_1", "mnuChordsItemSM1", 1028, C::Tool, int(ToolKind::Chord))
         << separator("mnuChordsItem_1", "mnuChords")
         << submenu("mnuChordsItem_2", "mnuChords", 1040, "mnuChordsItemSM2");
    addChordEntries(rows, "mnuChordsItemSM2", kSM2, TriadConstruction, 1025,
                    HarmonicFunctionConstruction);
    rows << separator("mnuChordsItem_3", "mnuChords")
         << submenu("mnuChordsItem_4", "mnuChords", 1077, "mnuChordsItemSM3");
    addChordEntries(rows, "mnuChordsItemSM3", kSM3, TriadIdentification, 1025,
                    HarmonicFunctionIdentification);
    rows << separator("mnuChordsItem_5", "mnuChords")
         << submenu("mnuChordsItem_6", "mnuChords", 1050, "mnuChordsItemSM4");
    addChordEntries(rows, "mnuChordsItemSM4", kSM4, TriadEarTraining, 1558,
                    HarmonicProgressionEarTraining);

    MenuEntry web = submenu("mnuHelpItem_2", "mnuHelp", 0, "mnuWWW");
    web.fixedCaption = "World Wide Web";
    rows << menu("mnuHelp", 1070, A::SecondUnlessEnglish)
         << item("mnuHelpItem_0", "mnuHelp", 1223, C::HelpTopics)
         << separator("mnuHelpItem_1", "mnuHelp") << web
         << item("mnuWWWsb_0", "mnuWWW", 1414, C::WebPage, 0)
         << item("mnuWWWsb_1", "mnuWWW", 1636, C::WebPage, 1)
         << item("mnuWWWsb_2", "mnuWWW", 1637, C::WebPage, 2)
         << item("mnuWWWsb_3", "mnuWWW", 1415, C::WebPage, 3)
         << item("mnuWWWsb_4", "mnuWWW", 1638, C::WebPage, 4)
         << item("mnuWWWsb_5", "mnuWWW", 1639, C::WebPage, 5)
         << separator("mnuHelpItem_3", "mnuHelp")
         << item("mnuHelpItem_4", "mnuHelp", 1014, C::About);

    rows << popupMenu("mnuScore") << item("mnuScoreItem_0", "mnuScore", 1287, C::ScoreDetails)
         << item("mnuScoreItem_1", "mnuScore", 1230, C::ScoreFormula)
         << separator("mnuScoreItem_2", "mnuScore")
         << dotted(item("mnuScoreItem_3", "mnuScore", 1355, C::ScorePrint))
         << separator("mnuScoreItem_4", "mnuScore")
         << item("mnuScoreItem_5", "mnuScore", 1187, C::ScoreDelete);
    return rows;
}

QString withAccessKey(const QString& text, AccessKey key)
{
    const QString marker = QStringLiteral("&");
    switch (key) {
    case AccessKey::First:
        return marker + text;
    case AccessKey::SecondUnlessEnglish:
        if (CurrentLang() == Lang::English)
            return marker + text;
        return text.left(1) + marker + text.mid(1);
    case AccessKey::AsInText:
        break;
    }
    return text;
}

} // namespace

const QList<MenuEntry>& MainMenuTable()
{
    static const QList<MenuEntry> table = buildTable();
    return table;
}

const MenuEntry* FindMenuEntry(const QString& name)
{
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
    if (entry.dots || (entry.command == MenuCommand::Exercise && editOpts))
        caption += QStringLiteral("...");
    return caption;
}
