#pragma once

#include "app/MainMenuTable.h"

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menus, built from MainMenuTable: the menu bar's menus and the hidden
// score pop-up. Menus and entries carry the table's names as object names.
class CMainMenus : public QObject {
    Q_OBJECT
public:
    CMainMenus(QMenuBar* bar, QWidget* owner);

    // A menu, submenu or pop-up by object name ("mnuView", "mnuIntervalsItemSM2"); or nullptr.
    QMenu* Menu(const QString& name) const;
    // The action of any row by its name: item, separator, submenu entry or menu; or nullptr.
    QAction* Entry(const QString& name) const;
    const QList<QAction*>& ExerciseEntries() const { return m_exerciseEntries; }

    // Sets every caption in the current language.
    void Caption(bool editOpts);

signals:
    void chosen(const MenuEntry* entry);

private:
    void addRow(const MenuEntry& entry, QMenuBar* bar, QWidget* owner);

    QHash<QString, QMenu*> m_menus;
    QHash<QString, QAction*> m_entries;
    QList<QAction*> m_exerciseEntries;
};
