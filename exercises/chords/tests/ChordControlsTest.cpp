/*
 * Checks the chord selection widgets on their own, with no exercise window: CChordTree in both
 * options and answer use, and CChordList in options use. Each test fills a widget with
 * ChordKinds::Items for one kind. It then sets checks either as the user would, by changing an
 * item's check state, or as a load would, through setNodeText or setMask. Finally it reads back
 * CheckedIds, NodeText, Mask, the expansion state and the signal counts. Only the user changes
 * emit userChecked and propagate to other nodes; the loads set each node exactly as stored.
 */
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/ChordKinds.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

namespace {

using ChordKinds::Kind;

class ChordControls : public ::testing::Test {
protected:
    // The application comes up first. The language source is fixed to English so captions such as
    // the list text read at the end are in English.
    void SetUp() override
    {
        TestApplication();
        SetLangSource([] { return Lang::English; });
    }
    // Clearing the source keeps the English setting from reaching other tests.
    void TearDown() override { SetLangSource(nullptr); }

    // The node with tag, in node order.
    static QTreeWidgetItem* node(CChordTree& tree, int tag)
    {
        // Scans the nodes in order and returns the first one whose Qt::UserRole tag matches. A
        // missing tag fails the test and returns nullptr.
        for (QTreeWidgetItem* item : tree.Nodes())
            if (item->data(0, Qt::UserRole).toInt() == tag)
                return item;
        ADD_FAILURE() << "no node " << tag;
        return nullptr;
    }
    // A click on a check box, as the user gives it.
    static void userCheck(QTreeWidgetItem* item, bool checked)
    {
        // The tree reacts to this check-state change as a user click, so each call emits one
        // userChecked.
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    }
};

TEST_F(ChordControls, CheckingANodeGoesDownToItsDescendantsAndUpToItsAncestors)
{
    CChordTree tree(CChordTree::Use::Options);
    tree.Show(ChordKinds::Items(Kind::Mixed));
    // The spy is attached before setNodeText. Its count is 1 after the first user check, which
    // shows that the load emitted nothing.
    QSignalSpy user(&tree, &CChordTree::userChecked);
    const QString none = QString(43, QLatin1Char('0'));
    // Holds 43 characters, one for each node of the mixed tree.
    tree.setNodeText(none);

    // 33 lies under Dominant Minor 9th under 11ths and 13ths: both ancestors follow.
    userCheck(node(tree, 33), true);
    EXPECT_EQ(tree.CheckedIds(), QList<qint32>{33});
    EXPECT_EQ(node(tree, 1496)->checkState(0), Qt::Checked);
    EXPECT_EQ(node(tree, 1642)->checkState(0), Qt::Checked);
    EXPECT_EQ(node(tree, 1485)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(user.count(), 1);

    // None of the group below 11ths and 13ths, then all of it.
    userCheck(node(tree, 1642), false);
    EXPECT_TRUE(tree.CheckedIds().isEmpty());
    EXPECT_EQ(tree.NodeText(), none);
    userCheck(node(tree, 1642), true);
    EXPECT_EQ(tree.CheckedIds().size(), 18);
    userCheck(node(tree, 1642), false);

    // The last chord unchecked takes its group with it.
    userCheck(node(tree, 1), true);
    userCheck(node(tree, 2), true);
    userCheck(node(tree, 1), false);
    EXPECT_EQ(node(tree, 1003)->checkState(0), Qt::Checked);
    userCheck(node(tree, 2), false);
    EXPECT_EQ(node(tree, 1003)->checkState(0), Qt::Unchecked);
    // There are eight userCheck calls above and one signal for each, however many other nodes a
    // call changed.
    EXPECT_EQ(user.count(), 8);
}

TEST_F(ChordControls, LoadingSetsEveryNodeAsStoredWithoutPropagatingAndExpandsTheChecked)
{
    CChordTree tree(CChordTree::Use::Options);
    tree.Show(ChordKinds::Items(Kind::Mixed));
    QSignalSpy user(&tree, &CChordTree::userChecked);
    // Triads unchecked but major checked; Sevenths checked with no chord; 11ths group with
    // Dominant Major 9th.
    QString text = QString(43, QLatin1Char('0'));
    text[1] = text[5] = text[19] = text[20] = QLatin1Char('1');
    tree.setNodeText(text);
    EXPECT_EQ(tree.NodeText(), text);
    // Only chord nodes yield IDs. The checked groups add none, so the single checked chord gives
    // {1}.
    EXPECT_EQ(tree.CheckedIds(), QList<qint32>{1});
    EXPECT_EQ(user.count(), 0);
    tree.ExpandChecked();
    EXPECT_TRUE(node(tree, 1642)->isExpanded());
    EXPECT_TRUE(node(tree, 1485)->isExpanded());
    EXPECT_TRUE(node(tree, 1006)->isExpanded());
    // The group holding chords 1 and 2 stays collapsed, because it is stored unchecked even though
    // a chord below it is checked.
    EXPECT_FALSE(node(tree, 1003)->isExpanded());
}

TEST_F(ChordControls, ExpandingANodeCollapsesItsSiblingsAndThoseOfItsAncestors)
{
    CChordTree tree(CChordTree::Use::Options);
    tree.Show(ChordKinds::Items(Kind::Mixed));
    tree.CheckAll(true);
    tree.ExpandChecked();
    node(tree, 1496)->setExpanded(false);
    // Collapsing first makes this call a real change, so the expansion handling runs and collapses
    // the siblings of 1496 and of its ancestor 1642.
    node(tree, 1496)->setExpanded(true);
    EXPECT_TRUE(node(tree, 1496)->isExpanded());
    EXPECT_TRUE(node(tree, 1642)->isExpanded());
    for (int sibling : {1485, 1518, 1517, 1516, 1003, 1006, 1641})
        EXPECT_FALSE(node(tree, sibling)->isExpanded()) << sibling;
}

TEST_F(ChordControls, AnswerTreesAnswerOnlyFromChordNodes)
{
    CChordTree tree(CChordTree::Use::Answers);
    tree.Show(ChordKinds::Items(Kind::Extended));
    QSignalSpy answered(&tree, &CChordTree::answerChosen);
    // In answer use, chord nodes have no check box.
    EXPECT_FALSE(node(tree, 21)->flags() & Qt::ItemIsUserCheckable);
    for (int tag : {1485, 21}) {
        QTreeWidgetItem* item = node(tree, tag);
        // The group 1485 is tried first and then chord 21; only the double click on the chord
        // emits answerChosen, giving a count of 1.
        tree.SelectTag(tag);
        EXPECT_EQ(tree.SelectedTag(), tag);
        emit tree.itemDoubleClicked(item, 0);
    }
    EXPECT_EQ(answered.count(), 1);
}

TEST_F(ChordControls, TheListStoresItsChecksAsAMaskOverTheListOrder)
{
    CChordList list(CChordList::Use::Options);
    list.Show(ChordKinds::Items(Kind::Ninths));
    QSignalSpy user(&list, &CChordList::userChecked);
    // Bit k stands for list item k, counting from 0, so 0b10110 checks items 1, 2 and 4, whose IDs
    // are 17, 19 and 20.
    list.setMask(0b10110);
    EXPECT_EQ(list.CheckedIds(), (QList<qint32>{17, 19, 20}));
    EXPECT_EQ(list.Mask(), 0b10110);
    EXPECT_EQ(user.count(), 0);
    // A user check on item 0 sets bit 0 and, unlike setMask, emits one signal.
    list.item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(list.Mask(), 0b10111);
    EXPECT_EQ(user.count(), 1);
    list.CheckAll(false);
    EXPECT_EQ(list.Mask(), 0);
    list.CheckAll(true);
    EXPECT_EQ(list.Mask(), 0b11111);
    EXPECT_EQ(list.item(2)->text(), QStringLiteral("Minor Seventh with Ninth"));
}

} // namespace
