/*
 * Tests that the magnet draws items lying inside its circle to the hero and leaves the others, and
 * that its talent widens the circle. The fixture gives the hero a collector with a trigger circle
 * on the Magnet layer, then starts him; gems on the Item layer are placed by the test, and time
 * does the rest.
 */
#include <gtest/gtest.h>

#include "arsenal/talents/Magnet.h"
#include "battle/pickups/Item.h"
#include "core/tables/talents/MagnetDatabase.h"
#include "arsenal/support/ArsenalFixture.h"

namespace {

using namespace arsenaltest;

// Counts its uses instead of giving a reward, so a gem used twice would show as well as one not
// used.
class Gem : public Item {
public:
    int used = 0;

protected:
    void Use() override { ++used; }
};

class MagnetTest : public ArsenalFixture {
protected:
    MagnetTest() {
        magnetTable.talentID = TalentID::magnet;
        magnetTable.ranges = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.5f};
        AddTalentTable(magnetTable);
        GameObject& hero = HeroObject();
        GameObject& collector =
            GameObject::Create("Magnet", {.parent = &hero.transform(), .layer = LayerMask::NameToLayer("Magnet")});
        collector.AddComponent<CircleCollider2D>({.radius = Magnet::kBaseRange, .isTrigger = true});
        magnet = &collector.AddComponent<Magnet>();
        // Begin comes after the collector has been attached, so that starting the hero can reach
        // the magnet among his children.
        Begin(hero, table);
    }

    Gem& GemAt(Vector3 at) {
        GameObject& o = GameObject::Create("Gem", {.layer = LayerMask::NameToLayer("Item")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.1f, .isTrigger = true});
        return o.AddComponent<Gem>();
    }

    MagnetDatabase magnetTable;
    Magnet* magnet = nullptr;
};

TEST_F(MagnetTest, DrawsAGemInsideItsRadiusAndLeavesOneOutside) {
    Gem& near = GemAt({0.6f, 0, 0});
    // At 1.2 it lies outside the base circle but inside the 1.5 of the talent's first level, so
    // the same gem serves both halves of the test.
    Gem& far = GemAt({0, 1.2f, 0});
    Seconds(2.0f);
    EXPECT_EQ(near.used, 1) << "flown to the hero and used";
    EXPECT_FALSE(near.gameObject().activeSelf());
    EXPECT_FALSE(far.picked);

    // The talent widens the circle to its first level's range.
    GamePlay_Data::AddTalent(TalentID::magnet);
    EXPECT_FLOAT_EQ(magnet->Range(), 1.5f);
    Seconds(2.0f);
    EXPECT_EQ(far.used, 1);
}

}  // namespace
