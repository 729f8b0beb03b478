/*
 * Builds the note pop-up as a list of QActions whose position in m_items equals its item index.
 * Each action's trigger maps its index through ItemValue and passes the result to the registered
 * CNotation. Captions for items 0..4 are set by the staff before each popup, while ChangeLang sets
 * only Cancel and Delete. Delete is appended after Cancel and removed from the end, so it is
 * always index 7 when present.
 */
#include "notation/CNoteMenu.h"

#include "notation/CNotation.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QAction>
#include <QMenu>

namespace {
constexpr int kCancelText = TextId::Cancel;
constexpr int kDeleteText = TextId::Delete;
} // namespace

CNoteMenu::CNoteMenu(QWidget* owner) : QObject(owner), m_menu(new QMenu(owner))
{
    m_menu->setObjectName(QStringLiteral("mnuNote"));
    // Items 0..4 start uncaptioned.
    for (int i = 0; i <= 4; ++i)
        addItem(i);
    QAction* separator = m_menu->addSeparator();
    separator->setObjectName(QStringLiteral("mnuNoteItem_5"));
    // The separator is kept in m_items so Cancel lands at index 6.
    m_items.append(separator);
    addItem(kCancelItem);
    ChangeLang();
}

CNoteMenu::~CNoteMenu()
{
    // The QMenu also has owner as parent. If the owner destroyed it first, the QPointer is null
    // and the delete does nothing.
    delete m_menu;
}

QAction* CNoteMenu::addItem(int index)
{
    QAction* action = m_menu->addAction(QString());
    action->setObjectName(QStringLiteral("mnuNoteItem_%1").arg(index));
    // index is captured by value, so each action reports its own item.
    connect(action, &QAction::triggered, this, [this, index] { itemChosen(index); });
    m_items.append(action);
    return action;
}

QAction* CNoteMenu::Item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

int CNoteMenu::ItemValue(int index)
{
    // For example, index 2 gives -1 and index 4 gives -2, while 6 passes through as 6.
    static constexpr int kAccidentals[] = {0, 1, -1, 2, -2};
    return index >= 0 && index <= 4 ? kAccidentals[index] : index;
}

void CNoteMenu::AddDeleteItem()
{
    // Delete is added at most once.
    if (Item(kDeleteItem))
        return;
    addItem(kDeleteItem);
    ChangeLang();
}

void CNoteMenu::RemoveDeleteItem()
{
    if (QAction* item = Item(kDeleteItem)) {
        // Delete can only be the last entry, so removing the last one removes it.
        m_items.removeLast();
        m_menu->removeAction(item);
        item->deleteLater();
    }
}

void CNoteMenu::ChangeLang()
{
    // Cancel exists from construction on, so this lookup is never null.
    Item(kCancelItem)->setText(LoadText(kCancelText));
    if (QAction* item = Item(kDeleteItem))
        item->setText(LoadText(kDeleteText));
}

void CNoteMenu::Popup(const QPoint& globalPos, int defaultItem)
{
    QAction* chosenDefault = Item(defaultItem);
    // An out-of-range index or the separator leaves the menu with no default.
    if (chosenDefault && chosenDefault->isSeparator())
        chosenDefault = nullptr;
    m_menu->setDefaultAction(chosenDefault);
    m_menu->popup(globalPos, chosenDefault);
}

void CNoteMenu::itemChosen(int index)
{
    // With no receiver registered, the choice is dropped.
    if (m_receiver)
        m_receiver->NotifyNoteMenu(ItemValue(index));
}
