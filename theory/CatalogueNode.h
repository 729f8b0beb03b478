#pragma once

#include <QList>
#include <QString>

// One entry of a list or tree of catalogue items, independent of any widget.
struct CatalogueNode {
    QString caption;
    int tag = 0;
    QString key;
    QList<CatalogueNode> children;
};
