/*
 * Checks that handles find their own record and nothing else, first on a bare table and then
 * through colliders in a world. A slot is used again after a removal, so a handle has to carry
 * more than its slot number to be told from a later one. Records keep their address while the
 * table's list is reordered by removals. Disabling a collider takes its record out, and enabling
 * it makes a new one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsTestWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RecordTable.h"

namespace engine {
namespace {

struct Note {
    int value;
};

TEST(RecordTableTest, AHandleFindsOnlyTheRecordItWasMadeFor) {
    // The number sets this table apart from the one made with 8 below, whose handles must not be
    // mixed with these.
    RecordTable<Note> table(7);
    auto first = table.Add(std::make_unique<Note>(Note{1}));
    auto second = table.Add(std::make_unique<Note>(Note{2}));
    Note* kept = table.Find(second);
    table.Remove(first);
    auto third = table.Add(std::make_unique<Note>(Note{3}));  // takes the first one's slot
    ASSERT_EQ(third.slot, first.slot) << "the case this is about";

    EXPECT_EQ(table.Find(first), nullptr) << "a stale handle must not read the record in its old slot";
    EXPECT_EQ(table.Find(third)->value, 3);
    EXPECT_EQ(table.Find(second), kept) << "records stay where they are while they live";
    RecordTable<Note> otherWorld(8);
    otherWorld.Add(std::make_unique<Note>(Note{4}));
    EXPECT_EQ(otherWorld.Find(second), nullptr) << "a handle of another world finds nothing";
    EXPECT_EQ(table.Find(RecordHandle<Note>{}), nullptr) << "nor does one that names nothing";
    table.Remove(first);  // twice: nothing happens
    EXPECT_EQ(table.size(), 2u);
}

TEST(RecordTableTest, RemovingARecordMovesTheLastIntoItsPlaceInTheList) {
    RecordTable<Note> table(1);
    auto a = table.Add(std::make_unique<Note>(Note{1}));
    table.Add(std::make_unique<Note>(Note{2}));
    auto c = table.Add(std::make_unique<Note>(Note{3}));
    // The list goes from 1, 2, 3 to 3, 2: the last record fills the gap.
    table.Remove(a);
    ASSERT_EQ(table.all().size(), 2u);
    EXPECT_EQ(table.all()[0]->value, 3) << "steps walk the list: its order must not depend on slots";
    EXPECT_EQ(table.all()[1]->value, 2);
    // Record 3 now sits at index 0, not where it was added. Removing it works only if the table
    // updated its index when it moved.
    table.Remove(c);
    EXPECT_EQ(table.all()[0]->value, 2);
}

TEST(ColliderRecordTest, AColliderOutOfTheWorldHasNoRecordAndGetsANewOneBack) {
    test::PhysicsTestWorld world;
    auto& first = world.Object("first").AddComponent<BoxCollider2D>();
    // Taken while the collider is still registered, to be looked up after its record is gone.
    auto left = first.handle();
    first.SetEnabled(false);
    EXPECT_FALSE(first.isRegistered());
    auto& second = world.Object("second").AddComponent<BoxCollider2D>();
    EXPECT_EQ(world.world.Find(left), nullptr) << "the slot went to the second collider, the handle stays stale";
    EXPECT_EQ(world.world.Find(second.handle())->collider, &second);
    first.SetEnabled(true);
    ASSERT_TRUE(first.isRegistered());
    EXPECT_EQ(world.world.Find(first.handle())->collider, &first);
}

}  // namespace
}  // namespace engine
