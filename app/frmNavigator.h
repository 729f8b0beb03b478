#pragma once

#include <QWidget>

struct IndexNode;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The exercise index that drops down from the toolbar: intervals and scales on the left,
// chords on the right. Leaves carry their exercise type; leaves of types that cannot start
// yet are greyed.
class frmNavigator : public QWidget {
    Q_OBJECT
public:
    explicit frmNavigator(QWidget* parent = nullptr);

    // twIndex(0) intervals, (1) scales, (2) chords; nullptr for any other index.
    QTreeWidget* twIndex(int index) const;
    QLabel* lblClose() const { return m_lblClose; }
    // The exercise type of a tree node; 0 for roots and groups.
    static int NodeType(const QTreeWidgetItem* item);

    // Rebuilds the three trees and the close label in the current language.
    void ChangeLang();
    // Just under the toolbar, at its left.
    void SetWPos(const QWidget* toolbar);

signals:
    // A leaf with a type was clicked.
    void exerciseChosen(int testType);
    // A typed character for the running exercise.
    void keyTyped(const QString& text);
    // Closed with its label: the main window takes the focus back.
    void closedByUser();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTree(int index);
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const IndexNode& node);
    void refreshEnabled();
    void fitHeights();
    void nodeClicked(QTreeWidgetItem* item);
    // True when the key was the navigator's to take.
    bool handleKey(QKeyEvent* event);

    QTreeWidget* m_trees[3];
    QLabel* m_lblClose;
};
