#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <QPointer>

class CNotation;
class QAction;
class QWidget;

// The hidden note pop-up menu of the main window (mnuNote), offering the note at a height with
// each accidental. Items by index: 0 natural, 1 sharp, 2 flat, 3 double sharp, 4 double flat,
// 5 separator, 6 Cancel and, only while the key-signature construction adds it, 7 Delete.
// The main window owns one; every staff registers here as the receiver of the choices.
class CNoteMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int kCancelItem = 6;
    static constexpr int kDeleteItem = 7;

    explicit CNoteMenu(QWidget* owner = nullptr);
    ~CNoteMenu() override;

    QMenu* Menu() const { return m_menu; }
    // The item at index, or null for the separator's absent neighbours (7 before AddDeleteItem).
    QAction* Item(int index) const;
    // What a chosen item passes on: the accidental for 0..4, the index for 6 and 7.
    static int ItemValue(int index);

    CNotation* NotifyNoteMenu() const { return m_receiver; }
    void setNotifyNoteMenu(CNotation* receiver) { m_receiver = receiver; }

    void AddDeleteItem();
    void RemoveDeleteItem();

    // Re-captions the fixed items (Cancel, Delete) from the text table.
    void ChangeLang();

    // Pops the menu up without blocking, with defaultItem shown as the default.
    void Popup(const QPoint& globalPos, int defaultItem);

private:
    QAction* addItem(int index);
    void itemChosen(int index);

    QPointer<QMenu> m_menu;
    QList<QAction*> m_items;
    CNotation* m_receiver = nullptr;
};
