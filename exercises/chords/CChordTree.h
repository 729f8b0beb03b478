#pragma once

#include "theory/CatalogueNode.h"

#include <QList>
#include <QString>
#include <QTreeWidget>

// The chord tree twChords of the chord options and exercise windows: group nodes tagged with
// their text id (1000 or more), chord nodes with the chord ID. In an options window every node
// has a check box: checking a node gives its descendants its state, and each ancestor is then
// checked exactly when one of its children is; the selection is stored as one character per
// node in node order. Expanding a node collapses its siblings and those of its ancestors. In an
// exercise window the tree offers the checked chords as answers.
class CChordTree : public QTreeWidget {
    Q_OBJECT
public:
    enum class Use { Options, Answers };

    explicit CChordTree(Use use, QWidget* parent = nullptr);

    void Show(const QList<CatalogueNode>& nodes);
    // New captions in the current language for the same nodes.
    void Recaption(const QList<CatalogueNode>& nodes);

    // "1" checked, "0" not, per node in node order.
    QString NodeText() const;
    // As loading does: every node checked unless its character is "0"; nothing propagates.
    void setNodeText(const QString& text);
    void CheckAll(bool checked);
    // Checks the first count top-level nodes with all they hold.
    void CheckFirstGroups(int count);
    // Chord IDs of the checked chord nodes, in node order.
    QList<qint32> CheckedIds() const;
    // Expands every checked node (siblings stay open).
    void ExpandChecked();

    // The tag of the selected node (a group's is its text id), or 0.
    int SelectedTag() const;
    void SelectTag(int tag);
    // Every node in node order.
    QList<QTreeWidgetItem*> Nodes() const;

signals:
    void userChecked();
    // A double click on a chord node (not a group): the answer is given.
    void answerChosen();

private:
    void add(const CatalogueNode& node, QTreeWidgetItem* parent);
    void checkChanged(QTreeWidgetItem* item);
    void expanded(QTreeWidgetItem* item);
    void setState(QTreeWidgetItem* item, bool checked);

    Use m_use;
    bool m_setting = false;
};
