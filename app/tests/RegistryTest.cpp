/*
 * Checks the two registries that map an exercise type or a tool kind to a starter or factory. A
 * type or kind is offered only while a non-empty callable is registered for it, and an exercise
 * type outside the valid range is refused. Changed counts only registrations and removals that
 * take effect. It also checks WindowTypeArgument's table of which types a shared window is given.
 */
#include "app/CExerciseRegistry.h"
#include "app/CToolRegistry.h"
#include "exercises/ExerciseCatalogue.h"

#include <gtest/gtest.h>

namespace {

TEST(ExerciseRegistry, OffersATypeOnlyWhileItHasAStarter)
{
    CExerciseRegistry registry;
    int changes = 0;
    // Refused registrations and the second Unregister must add nothing, so the count ends at 2:
    // one registration and one removal.
    QObject::connect(&registry, &CExerciseRegistry::Changed, [&] { ++changes; });
    int started = 0;
    registry.Register(TestTypes::TriadEarTraining, [&](const ExerciseStart&) { ++started; });
    EXPECT_TRUE(registry.Has(TestTypes::TriadEarTraining));
    EXPECT_FALSE(registry.Has(TestTypes::TriadConstruction));
    registry.Factory(TestTypes::TriadEarTraining)(ExerciseStart{});
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(registry.Factory(TestTypes::TriadConstruction));

    // Out-of-range types and empty starters are not taken.
    registry.Register(0, [](const ExerciseStart&) {});
    registry.Register(29, [](const ExerciseStart&) {});
    registry.Register(TestTypes::TriadConstruction, ExerciseFactory());
    EXPECT_FALSE(registry.Has(0));
    EXPECT_FALSE(registry.Has(29));
    EXPECT_FALSE(registry.Has(TestTypes::TriadConstruction));

    registry.Unregister(TestTypes::TriadEarTraining);
    registry.Unregister(TestTypes::TriadEarTraining);
    EXPECT_FALSE(registry.Has(TestTypes::TriadEarTraining));
    EXPECT_EQ(changes, 2);
}

TEST(ExerciseRegistry, SharedWindowsAreToldTheirType)
{
    // Each type maps either to itself or to -1. The out-of-range 0 and 29 also give -1.
    const struct {
        int type;
        int argument;
    } cases[] = {{1, -1},  {2, -1},  {3, 3},   {4, 4},   {5, 5},   {8, 8},  {9, -1}, {10, -1},
                 {11, 11}, {20, 20}, {25, 25}, {27, 27}, {28, 28}, {0, -1}, {29, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(WindowTypeArgument(c.type), c.argument) << c.type;
}

TEST(ToolRegistry, OffersAToolOnlyWhileItHasAFactory)
{
    CToolRegistry registry;
    int changes = 0;
    QObject::connect(&registry, &CToolRegistry::Changed, [&] { ++changes; });
    // A factory that returns null is still taken; only an empty ToolFactory is refused, as Chord
    // shows.
    registry.Register(ToolKind::Scale, [](QWidget*) { return nullptr; });
    registry.Register(ToolKind::Chord, ToolFactory());
    EXPECT_TRUE(registry.Has(ToolKind::Scale));
    EXPECT_FALSE(registry.Has(ToolKind::Chord));
    EXPECT_FALSE(registry.Has(ToolKind::Interval));
    registry.Unregister(ToolKind::Scale);
    EXPECT_FALSE(registry.Has(ToolKind::Scale));
    EXPECT_EQ(changes, 2);
}

} // namespace
