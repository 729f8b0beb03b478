#pragma once

#include "theory/CatalogueNode.h"

#include <QList>
#include <QListWidget>

// The chord list lwChords of the chord options and exercise windows: one item per chord,
// captioned with its name and tagged with its ID. In an options window the items have check
// boxes and the selection is stored as a bit mask over the list order; in an exercise window
// the list offers the checked chords as answers.
class CChordList : public QListWidget {
    Q_OBJECT
public:
    enum class Use { Options, Answers };

    explicit CChordList(Use use, QWidget* parent = nullptr);

    // Replaces the items; the window's own filling is never taken for the user's change.
    void Show(const QList<CatalogueNode>& items);
    // New captions in the current language for the same items.
    void Recaption(const QList<CatalogueNode>& items);

    qint32 Mask() const;
    void setMask(qint32 mask);
    void CheckAll(bool checked);
    // Chord IDs of the checked items, in list order.
    QList<qint32> CheckedIds() const;
    // The chord ID of the selected item, or 0.
    int SelectedId() const;
    void SelectId(int id);

signals:
    // The user checked or unchecked an item.
    void userChecked();
    // A double click on an item: the answer is given.
    void answerChosen();

private:
    Use m_use;
    bool m_setting = false;
};
