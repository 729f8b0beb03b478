/*
 * Builds the main window's menus from MainMenuTable one row at a time, and relies on the table's
 * order: each row's parent menu must already be in m_menus when the row arrives. Every row's
 * action is indexed by name in m_entries. Caption later walks the same table and uses that index
 * to set texts. Triggered items are forwarded as the chosen signal, which carries a pointer to the
 * item's table row.
 */
#include "app/CMainMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

CMainMenus::CMainMenus(QMenuBar* bar, QWidget* owner) : QObject(owner)
{
    for (const MenuEntry& entry : MainMenuTable())
        addRow(entry, bar, owner);
}

void CMainMenus::addRow(const MenuEntry& entry, QMenuBar* bar, QWidget* owner)
{
    const QString name = QLatin1String(entry.name);
    // A parent that has not been built yet is looked up as nullptr, so a row's parent must come
    // before it in the table.
    QMenu* parent = entry.parent ? m_menus.value(QLatin1String(entry.parent)) : nullptr;
    QAction* action = nullptr;
    switch (entry.kind) {
    case MenuKind::Menu: {
        auto* menu = new QMenu(owner);
        menu->setObjectName(name);
        // Pop-up rows such as mnuScore are built and named but kept off the bar.
        if (!entry.popup)
            bar->addMenu(menu);
        m_menus.insert(name, menu);
        action = menu->menuAction();
        break;
    }
    case MenuKind::Submenu: {
        auto* menu = new QMenu(parent);
        menu->setObjectName(QLatin1String(entry.menu));
        parent->addMenu(menu);
        // The submenu is stored under the name of the menu it opens, so rows that name it as
        // parent can find it. Its entry action is stored under the row's own name below.
        m_menus.insert(QLatin1String(entry.menu), menu);
        action = menu->menuAction();
        break;
    }
    case MenuKind::Separator:
        action = parent->addSeparator();
        break;
    case MenuKind::Item:
        action = parent->addAction(QString());
        // Capturing the row by reference holds up because MainMenuTable returns a function-local
        // static list that lasts for the run.
        connect(action, &QAction::triggered, this, [this, &entry] { emit chosen(&entry); });
        if (entry.command == MenuCommand::Exercise)
            m_exerciseEntries.append(action);
        break;
    }
    action->setObjectName(name);
    // The exercise type, web page number or tool kind travels with the action.
    action->setData(entry.argument);
    m_entries.insert(name, action);
}

QMenu* CMainMenus::Menu(const QString& name) const
{
    return m_menus.value(name);
}

QAction* CMainMenus::Entry(const QString& name) const
{
    return m_entries.value(name);
}

void CMainMenus::Caption(bool editOpts)
{
    for (const MenuEntry& entry : MainMenuTable()) {
        // Separators have no caption; MenuCaption would return an empty string for them anyway.
        if (entry.kind == MenuKind::Separator)
            continue;
        if (QAction* action = Entry(QLatin1String(entry.name)))
            action->setText(MenuCaption(entry, editOpts));
    }
}
