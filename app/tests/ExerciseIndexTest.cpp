/*
 * Checks the exercise index trees: their exact nesting of text ids and test types, and that every
 * test type appears as exactly one leaf across all trees. shape renders a node as a comparable
 * string and collectTypes gathers the leaf types.
 */
#include "app/ExerciseIndex.h"
#include "exercises/ExerciseCatalogue.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// "text" for roots and groups, "text:type" for leaves, children in brackets.
QString shape(const IndexNode& node)
{
    // The node text is a number, so the shape compares ids rather than translated words.
    QString out = QString::number(node.text);
    // A testType of 0 marks a root or group, which gets no ":type" suffix.
    if (node.testType)
        out += QLatin1Char(':') + QString::number(node.testType);
    if (!node.children.isEmpty()) {
        QStringList children;
        for (const IndexNode& child : node.children)
            children << shape(child);
        // Children join in order inside brackets, so order and nesting both count in the
        // comparison.
        out += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return out;
}

void collectTypes(const IndexNode& node, QList<int>& types)
{
    if (node.testType)
        types << node.testType;
    for (const IndexNode& child : node.children)
        collectTypes(child, types);
}

TEST(ExerciseIndex, TheThreeTreesHoldTheirGroupsAndLeaves)
{
    const char* expected[] = {
        "1080[1040:1,1077:2,1050[1082:3,1081:4]]",
        "1119[1040[1177:5,1119:7],1077[1177:6,1119:8],1050[1119:9,1222:10]]",
        "1033[1040[1003:11,1006:12,1641:13,1642:14,1096:15,1025:26],"
        "1077[1003:16,1006:17,1641:18,1642:19,1096:20,1025:27],"
        "1050[1003:21,1006:22,1641:23,1642:24,1096:25,1558:28]]",
    };
    for (int tree = 0; tree < kIndexTreeCount; ++tree)
        EXPECT_EQ(shape(IndexTree(tree)), QString::fromLatin1(expected[tree])) << tree;
    // An index past kIndexTreeCount yields a bare node with text 0, no type and no children.
    EXPECT_EQ(shape(IndexTree(3)), QStringLiteral("0"));
}

TEST(ExerciseIndex, EveryTypeIsOneLeaf)
{
    QList<int> types;
    for (int tree = 0; tree < kIndexTreeCount; ++tree)
        collectTypes(IndexTree(tree), types);
    // After sorting, the types must be exactly 1 to Count: a missing type or a repeated one shifts
    // an entry and fails.
    std::sort(types.begin(), types.end());
    ASSERT_EQ(types.size(), TestTypes::Count);
    for (int i = 0; i < types.size(); ++i)
        EXPECT_EQ(types[i], i + 1);
}

} // namespace
