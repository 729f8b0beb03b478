#pragma once

#include "theory/CatalogueNode.h"

#include <QList>
#include <QTreeWidget>

// The answer tree twFunctions of the identification window: a top node per chosen family, its
// functions below, each tagged with the label text id it answers. Clicking a tagged node gives
// the answer; expanding a node selects it and folds the other branches, collapsing selects it.
class CFunctionTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CFunctionTree(QWidget* parent = nullptr);

    // A lone family starts expanded.
    void Show(const QList<CatalogueNode>& nodes);
    // New captions in the current language for the same nodes.
    void Recaption(const QList<CatalogueNode>& nodes);

    // The tag of the selected node, or 0.
    int SelectedTag() const;
    QString SelectedCaption() const;
    // Opens the branch of the first node with the tag and selects it; false when there is none.
    bool SelectTag(int tag);
    QTreeWidgetItem* NodeWithTag(int tag) const;
    static int TagOf(const QTreeWidgetItem* item);

signals:
    void answerChosen();

private:
    void add(const CatalogueNode& node, QTreeWidgetItem* parent);
    QList<QTreeWidgetItem*> nodes() const;
};
