#pragma once

#include "theory/CatalogueNode.h"

#include <QList>
#include <QTreeWidget>

// The answer tree twScales of scale ear training: groups of scales, each leaf tagged with its
// scale id. One group is open at a time; a click on a leaf answers with it.
class CScaleAnswerTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit CScaleAnswerTree(QWidget* parent = nullptr);

    // Builds the tree with its first group open; the selection survives a rebuild with new
    // captions.
    void Show(const QList<CatalogueNode>& groups);
    // The scale id of the selected leaf, 0 for a group or nothing.
    qint32 SelectedId() const;
    void SelectId(qint32 id);
    QTreeWidgetItem* LeafOf(qint32 id) const;

signals:
    void answerChosen(qint32 id);

private:
    void expanded(QTreeWidgetItem* item);
};
