/*
 * Tests crates, their drops, equipment pickups and the trap bomb inside a play scene. Crates take
 * their effects and drops from registered templates by way of the pools, and look up upgrades and
 * equipment tables in a published registry. A drop is collected by picking it for the hero and
 * stepping until it switches itself off. Templates and published resources are shared beyond one
 * object, so the fixture fills them before use, clears the templates afterwards and publishes
 * again after changing a list in the registry.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/pickups/ItemBox.h"
#include "battle/pickups/ItemEquipment.h"
#include "battle/pickups/TrapBombEnemy.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/support/PlayFixture.h"
#include "core/pools/PoolingManager.h"
#include "core/tables/EquipmentDatabase.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/ResourcesData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/object/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// Use is pure work for the subclass; doing nothing here leaves just the flight to the collector
// and the switching off to be tested.
class Coin : public Item {
protected:
    void Use() override {}
};

class DamageRecorder : public Behaviour, public IDamageable {
public:
    // A running sum, so a second blast would show as 3000 instead of 1500.
    float taken = 0.0f;
    void TakeDamage(Damager* damager) override {
        if (damager) taken += damager->damage;
    }
};

// Gives the same value at whatever level, so a test sets the percentage directly.
class FixedUpgrade : public GeneralUpgradeDatabase {
public:
    float value = 0.0f;
    float GetValue(int) const override { return value; }
};

// A play scene with a hero at the origin, pools for a coin, an equipment pickup and a break effect,
// and a registry the tests fill.
class PickupsFieldTest : public battletest::PlayFixture {
protected:
    PickupsFieldTest() {
        // The hook creates the pools and the hero, so it has to be assigned before Play().
        extra = [this] {
            // Starts from an empty template table, whatever ran earlier in the process.
            Templates::Clear();
            Templates::Register("Coin", []() -> GameObject& {
                GameObject& o = GameObject::Create("Coin");
                o.AddComponent<Coin>();
                return o;
            });
            Templates::Register("Equipment", []() -> GameObject& {
                GameObject& o = GameObject::Create("Equipment");
                o.AddComponent<ItemEquipment>();
                return o;
            });
            Templates::Register("Boom", []() -> GameObject& { return GameObject::Create("Boom"); });
            pools = &GameObject::Create("Pools").AddComponent<PoolingManager>();
            auto& loader = GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
            hero = &GameObject::Create("Hero");
            loader.hero = hero;
        };
        Play();
        upgrade.upgradeID = GeneralUpgradeID::spawnEquipmentOnKillBox;
        upgrade.SetLevel(1);
        // The registry stores the address of the upgrade, not its value. A test can therefore
        // change upgrade.value later and have it seen without publishing again.
        registry.generalUpgradeDatabases = {&upgrade};
        Publish();
    }
    ~PickupsFieldTest() override { Templates::Clear(); }

    // What is published is a copy of the registry. A later change to its lists has no effect until
    // this is called again.
    void Publish() { Resources::Add("ResourcesData", ResourcesData(registry)); }

    // A standing crate at (10, 0) that drops coins; one that happens to start broken is let return first.
    ItemBox& Crate() {
        // Created inactive so that the body, collider and templates are in place before the crate
        // first becomes active.
        GameObject& o = GameObject::Create("Crate", {.active = false});
        o.transform().SetPosition({10, 0, 0});
        GameObject& body = GameObject::Create("Body", {.parent = &o.transform()});
        auto& col = o.AddComponent<CircleCollider2D>({.radius = 0.5f});
        auto& box = o.AddComponent<ItemBox>();
        box.body = &body;
        box.col = &col;
        box.explosiveSource = Templates::Get("Boom");
        box.equipmentItemSource = Templates::Get("Equipment");
        box.itemsSource = {ItemSpawn{.source = Templates::Get("Coin")}};
        box.timeReload = 5;
        o.SetActive(true);
        // The limit of 31 seconds lies above the longest wait of a crate that starts broken, 29
        // seconds. Such a crate may have moved before it stands, so tests read its position
        // instead of assuming (10, 0).
        rt.StepUntil([&] { return box.activate; }, 31 * 60);
        return box;
    }

    // Returns void because the ASSERT macros need it. A failed ASSERT leaves this helper alone,
    // and the calling test carries on.
    void Collect(GameObject& item) {
        item.GetComponent<Item>()->Pick(hero->transform());
        rt.StepUntil([&] { return !item.activeSelf(); }, 600);
        ASSERT_FALSE(item.activeSelf());
    }

    ResourcesData registry;
    FixedUpgrade upgrade;
    PoolingManager* pools = nullptr;
    GameObject* hero = nullptr;
    Damager hit{.damage = 1};
};

TEST_F(PickupsFieldTest, ACrateBreaksOnceIntoOneDropAndHidesFromTargetSearches) {
    ItemBox& box = Crate();
    ASSERT_TRUE(box.IsVisible());
    box.TakeDamage(&hit);
    // Hits a crate that is already broken: neither a second drop nor a second effect may come of
    // it.
    box.TakeDamage(&hit);
    ASSERT_EQ(box.items.size(), 1u) << "a broken crate drops nothing more";
    EXPECT_EQ(box.items[0]->transform().position(), box.transform().position());
    EXPECT_EQ(pools->CopiesMade(Templates::Get("Boom")), 1);
    EXPECT_FALSE(box.activate);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_FALSE(box.body->activeSelf());
}

TEST_F(PickupsFieldTest, TwoUncollectedDropsHoldTheCrateAndItReturnsAfterACollectionButNotInABossFight) {
    ItemBox& box = Crate();
    box.TakeDamage(&hit);
    Vector3 stood = box.transform().position();
    // 295 frames is just short of the 300 that a reload of 5 seconds takes; the next 10 carry it
    // past.
    rt.Step(5 * 60 - 5);
    EXPECT_FALSE(box.activate) << "one uncollected drop does not hold it, the reload does";
    rt.Step(10);
    ASSERT_TRUE(box.activate);
    // The crate does not return to its old place but stands up 2 units away from it.
    EXPECT_NEAR(Vector3::Distance(box.transform().position(), stood), 2.0f, 1e-4f);

    box.TakeDamage(&hit);
    // The first coin was never collected, so it is still counted when the second one drops.
    ASSERT_EQ(box.items.size(), 2u);
    rt.Step(60 * 60);
    EXPECT_FALSE(box.activate) << "two drops lying about keep it broken";

    stood = box.transform().position();
    // Taken before collecting, because the collected coin leaves the crate's list.
    GameObject& first = *box.items[0];
    Collect(first);
    EXPECT_EQ(box.items.size(), 1u);
    rt.Step(5 * 60 - 5);
    EXPECT_FALSE(box.activate) << "the reload counts from the collection";
    spawner->bossAction = true;
    // 295 + 60 frames is well past the reload, so by now the boss fight is what holds the crate.
    rt.Step(60);
    EXPECT_FALSE(box.activate) << "not during a boss fight";
    // The move to the new place has already happened, and happened once: the boss fight delays the
    // standing up and not the move.
    EXPECT_NEAR(Vector3::Distance(box.transform().position(), stood), 2.0f, 1e-4f);
    spawner->bossAction = false;
    rt.Step(2);
    EXPECT_TRUE(box.activate);
    EXPECT_TRUE(box.IsVisible());
}

TEST_F(PickupsFieldTest, ADropThatOutlivesItsCrateStillArrives) {
    ItemBox& box = Crate();
    box.TakeDamage(&hit);
    // The reference is taken while the crate still exists, as its list goes away with it.
    GameObject& coin = *box.items[0];
    Destroy(box.gameObject());
    rt.Step(1);
    Collect(coin);
}

TEST_F(PickupsFieldTest, ACrateThatStartsBrokenStandsWithinEightToTwentyNineSeconds) {
    // Whether a crate starts broken is left to chance, so up to forty are tried and those that
    // stand are thrown away. Crate() is no use here, since it waits the broken state out.
    for (int tries = 0; tries < 40; ++tries) {
        GameObject& o = GameObject::Create("Crate");
        auto& box = o.AddComponent<ItemBox>();
        if (box.activate) {
            Destroy(o);
            continue;
        }
        int frames = 0;
        // A crate that never returns leaves the loop with 1860 frames and fails the upper bound of
        // 1742.
        while (!box.activate && frames < 31 * 60) {
            rt.Step(1);
            ++frames;
        }
        EXPECT_GE(frames, 8 * 60 - 1);
        EXPECT_LE(frames, 29 * 60 + 2);
        return;
    }
    FAIL() << "no crate of forty started broken";
}

TEST_F(PickupsFieldTest, TheDropTableSkipsRowsWithoutWeight) {
    ItemBox& box = Crate();
    const TemplateRef coin = Templates::Get("Coin");
    const TemplateRef boom = Templates::Get("Boom");
    // The pick is random, hence the twenty tries. The row without weight is put first and then
    // last, so that a slip at either end of the range would show. Weights need not add up to 100.
    box.itemsSource = {ItemSpawn{.source = boom, .percentage = 0}, ItemSpawn{.source = coin, .percentage = 3}};
    for (int i = 0; i < 20; ++i) ASSERT_EQ(box.GetItem()->source, coin);
    box.itemsSource = {ItemSpawn{.source = coin, .percentage = 3}, ItemSpawn{.source = boom, .percentage = 0}};
    for (int i = 0; i < 20; ++i) ASSERT_EQ(box.GetItem()->source, coin);
    // A total weight of zero has to give null, just like an empty table, instead of falling back
    // on some row.
    box.itemsSource = {ItemSpawn{.source = coin, .percentage = 0}};
    EXPECT_EQ(box.GetItem(), nullptr);
    box.itemsSource.clear();
    EXPECT_EQ(box.GetItem(), nullptr);
    box.TakeDamage(&hit);
    EXPECT_TRUE(box.items.empty()) << "an empty table breaks the crate without a drop";
}

TEST_F(PickupsFieldTest, TheBoxUpgradeDecidesTheEquipmentDrop) {
    const TemplateRef equipment = Templates::Get("Equipment");
    // The copies are counted over the whole test, so the case that expects none has to come before
    // the one that expects one.
    for (auto [percent, copies] : {std::pair{0.0f, 0}, std::pair{100.0f, 1}}) {
        upgrade.value = percent;
        ItemBox& box = Crate();
        box.TakeDamage(&hit);
        EXPECT_EQ(pools->CopiesMade(equipment), copies) << percent << " %";
        Destroy(box.gameObject());
    }
}

TEST_F(PickupsFieldTest, EquipmentIsOwnedUnwornAtRankAndLevelOneOnArrival) {
    EquipmentDatabase table;
    table.equipmentID = EquipmentID::armor;
    table.icon = "armor_icon";
    // The registry now points at a local table, so the list is emptied and published again before
    // the test ends.
    registry.equipmentDatabases = {&table};
    Publish();

    GameObject& o = GameObject::Create("Equipment", {.active = false});
    o.transform().SetPosition({2, 0, 0});
    auto& icon = GameObject::Create("Icon", {.parent = &o.transform()}).AddComponent<SpriteRenderer>();
    auto& item = o.AddComponent<ItemEquipment>();
    item.icon = &icon;
    // The item finds its table and sets its icon on becoming active, so both have to be ready by
    // this point.
    o.SetActive(true);
    EXPECT_EQ(item.database, &table);
    EXPECT_NE(icon.sprite(), nullptr);

    Collect(o);
    const std::vector<std::string> owned = table.GetEquipments();
    ASSERT_EQ(owned.size(), 1u);
    // A slot of -1 means that the piece is owned but not worn.
    EXPECT_EQ(table.GetEquipmentProperty(owned[0]), (EquipmentProperty{.rank = 1, .level = 1, .slotEquipped = -1}));

    // Content without equipment tables: the pickup still flies and is used, giving nothing.
    registry.equipmentDatabases.clear();
    Publish();
    // Switching the same pickup on again repeats the lookup, which now finds no table and must
    // clear the old one.
    o.SetActive(true);
    EXPECT_EQ(item.database, nullptr);
    Collect(o);
    EXPECT_EQ(table.GetEquipments().size(), 1u);
}

TEST_F(PickupsFieldTest, TheTrapBlastsOnceOnATouchFromItsMaskOnly) {
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>({.orthographicSize = 5});
    const int heroLayer = LayerMask::NameToLayer("Hero");
    const int enemyLayer = LayerMask::NameToLayer("Enemy");
    auto body = [&](Vector3 at, int layer) -> DamageRecorder& {
        GameObject& o = GameObject::Create("Body", {.layer = layer});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        return o.AddComponent<DamageRecorder>();
    };
    // The bodies stand clear of the trap: 0.5 + 0.2 is a reach of 0.7 and the closest body is 1
    // away. The touches therefore come from the direct calls below and not from physics.
    DamageRecorder& near = body({2, 0, 0}, heroLayer);
    DamageRecorder& offScreen = body({30, 0, 0}, heroLayer);
    DamageRecorder& passer = body({0, 1, 0}, enemyLayer);
    GameObject& o = GameObject::Create("Trap");
    o.AddComponent<CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
    auto& trap = o.AddComponent<TrapBombEnemy>();
    // layerTarget is a bit mask, while NameToLayer gives an index, so the index has to be shifted.
    trap.layerTarget = 1u << heroLayer;
    rt.Step(1);
    trap.camView = &camera;

    trap.OnTriggerEnter2D(*passer.GetComponent<Collider2D>());
    EXPECT_TRUE(o.activeSelf()) << "a body off the mask passes";
    EXPECT_FLOAT_EQ(near.taken, 0.0f);

    trap.OnTriggerEnter2D(*near.GetComponent<Collider2D>());
    // This body is on the mask and could set the trap off again; a second blast would bring the
    // near one to 3000.
    trap.OnTriggerEnter2D(*offScreen.GetComponent<Collider2D>());
    EXPECT_FLOAT_EQ(near.taken, 1500.0f) << "one blast for two touches in a step";
    EXPECT_FLOAT_EQ(offScreen.taken, 0.0f);
    // In view but on another layer, so the mask limits who is hurt as well as who triggers.
    EXPECT_FLOAT_EQ(passer.taken, 0.0f);
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
