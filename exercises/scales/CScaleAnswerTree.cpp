/*
 * Fills a one-column tree with scale groups and their leaves, keeping each leaf's scale id in its
 * user-role data, and turns clicks on leaves into answerChosen. Expanding a group collapses the
 * others. A rebuild keeps the selected scale when its id is still in the new tree.
 */
#include "exercises/scales/CScaleAnswerTree.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QHeaderView>

CScaleAnswerTree::CScaleAnswerTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("twScales"));
    setAccessibleName(LoadText(TextId::Scales));
    setHeaderHidden(true);
    setColumnCount(1);
    connect(this, &QTreeWidget::itemExpanded, this, &CScaleAnswerTree::expanded);
    // Group items carry no data, so their id reads 0 and a click on one answers nothing.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        if (const qint32 id = item->data(0, Qt::UserRole).toInt())
            emit answerChosen(id);
    });
}

void CScaleAnswerTree::Show(const QList<CatalogueNode>& groups)
{
    // The id is read before clear() deletes the items, and is then looked up again in the new
    // tree.
    const qint32 chosen = SelectedId();
    clear();
    for (const CatalogueNode& group : groups) {
        auto* top = new QTreeWidgetItem(this, QStringList{group.caption});
        for (const CatalogueNode& leaf : group.children) {
            auto* item = new QTreeWidgetItem(top, QStringList{leaf.caption});
            item->setData(0, Qt::UserRole, leaf.tag);
        }
    }
    if (topLevelItemCount() > 0)
        topLevelItem(0)->setExpanded(true);
    // Selecting a leaf in another group opens that group, and expanded() then closes the first
    // one.
    if (chosen)
        SelectId(chosen);
}

qint32 CScaleAnswerTree::SelectedId() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

QTreeWidgetItem* CScaleAnswerTree::LeafOf(qint32 id) const
{
    // Only children of top-level items are searched; the first match wins, and an id that is not
    // there gives null.
    for (int g = 0; g < topLevelItemCount(); ++g)
        for (int l = 0; l < topLevelItem(g)->childCount(); ++l)
            if (topLevelItem(g)->child(l)->data(0, Qt::UserRole).toInt() == id)
                return topLevelItem(g)->child(l);
    return nullptr;
}

void CScaleAnswerTree::SelectId(qint32 id)
{
    if (QTreeWidgetItem* leaf = LeafOf(id)) {
        leaf->parent()->setExpanded(true);
        setCurrentItem(leaf);
    }
}

void CScaleAnswerTree::expanded(QTreeWidgetItem* item)
{
    // Collapsing emits no itemExpanded, so this does not call itself again.
    for (int g = 0; g < topLevelItemCount(); ++g)
        if (topLevelItem(g) != item)
            topLevelItem(g)->setExpanded(false);
}
