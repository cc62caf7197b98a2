/*
 * Checks the real stage content as registered for the game: the ten maps and what lies on them,
 * the boss fence, the directional spawners and the two banners. The constructor fills the global
 * template table, and each test then instantiates or builds what it needs and measures it. Most
 * checks read positions, layers and sizes straight from the copies; frames are stepped only to let
 * a destroyed map go or to time a banner.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/waves/BarrierSettings.h"
#include "battle/waves/BossBarrier.h"
#include "battle/waves/EnemyDirectionSpawner.h"
#include "battle/waves/Map.h"
#include "battle/waves/Wall.h"
#include "battle/pickups/Item.h"
#include "battle/pickups/ItemBox.h"
#include "battle/pickups/TalentSpinBox.h"
#include "battle/pickups/TrapBombEnemy.h"
#include "content/battle/EffectTemplates.h"
#include "content/battle/FieldTemplates.h"
#include "content/battle/PickupTemplates.h"
#include "content/battle/StageTemplates.h"
#include "core/support/StateFixture.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

class StageTemplatesTest : public statetest::StateFixture {
protected:
    StageTemplatesTest() {
        Templates::Clear();
        // What the maps' crates drop and show when they break.
        content::RegisterEffectTemplates();
        content::RegisterPickupTemplates();
        content::RegisterFieldTemplates();
        content::RegisterStageTemplates();
    }
    ~StageTemplatesTest() override { Templates::Clear(); }

    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it is there both when templates are registered and when they are cleared.
    Runtime rt;
};

// Room for the play view zoomed out to size 12 on a 9:16 screen, and for the boss fence.
TEST_F(StageTemplatesTest, EveryStagesMapIsLargerThanTheViewAndTheFenceAndOpenAtTheStart) {
    // A set drops duplicates, so it reaches ten entries only if no two stages share both width and
    // height.
    std::set<std::pair<float, float>> sizes;
    for (int stage = 1; stage <= 10; ++stage) {
        const auto text = Resources::ReadContentFile("tables/maps/Stage" + std::to_string(stage) + ".json");
        ASSERT_TRUE(text) << stage;
        // The stage's table names its map template; a missing key or a value that is not a string
        // makes the parser throw, which fails the test.
        const std::string source = nlohmann::json::parse(*text).at("source").get<std::string>();
        const TemplateRef tmpl = Templates::Get(source);
        ASSERT_TRUE(tmpl) << source;

        GameObject& copy = Instantiate(tmpl);
        Map* map = copy.GetComponent<Map>();
        ASSERT_NE(map, nullptr) << source;
        // Each new map has to take over the shared instance, even though another map held it in
        // the round before.
        EXPECT_EQ(Map::Instance.Get(), map);
        const Bounds b = map->bounds();
        // The centre's own z is used so that only x and y decide whether the start lies inside.
        EXPECT_TRUE(b.Contains({0, 0, b.center.z})) << source;
        // The view needs 2 * 12 * 9 / 16 = 13.5 across plus 4, so 17.5, and 24 + 4 = 28 in height.
        // With a 12 x 18 fence the later checks ask for 18 and 24, so the fence sets the least
        // width and the view the least height.
        EXPECT_GT(b.size().x, 2 * 12 * 9.0f / 16 + 4) << source;
        EXPECT_GT(b.size().y, 2 * 12 + 4) << source;
        EXPECT_GT(b.size().x, content::kBossFenceWidth + 6) << source;
        EXPECT_GT(b.size().y, content::kBossFenceHeight + 6) << source;
        sizes.insert({b.size().x, b.size().y});

        auto* ground = copy.transform().Find("Ground")->gameObject().GetComponent<SpriteRenderer>();
        ASSERT_NE(ground, nullptr) << source;
        // In tiled mode the renderer's own size sets the area covered, so it must equal the map's
        // bounds for the ground to reach every edge.
        EXPECT_EQ(ground->drawMode, SpriteDrawMode::Tiled);
        EXPECT_FLOAT_EQ(ground->size.x, b.size().x);
        EXPECT_FLOAT_EQ(ground->size.y, b.size().y);
        Destroy(copy);
        // A frame is run after Destroy so that this map is gone before the next one is made.
        rt.Step();
    }
    EXPECT_EQ(sizes.size(), 10u) << "each stage has its own size";
}

TEST_F(StageTemplatesTest, EveryMapHasItsCratesTalentBoxesAndTrapsSpreadOverTheOpenGround) {
    const int foes = static_cast<int>(LayerMask::GetMask("Enemy", "Boss"));
    // Taken together, the two masks leave one layer for crates and talent boxes: it must be in the
    // first and not in the second, which only "Boss" satisfies.
    const int cleared = static_cast<int>(LayerMask::GetMask("Enemy", "BulletEnemy"));
    for (int stage = 1; stage <= 10; ++stage) {
        SCOPED_TRACE("Map" + std::to_string(stage));
        GameObject& copy = Instantiate(Templates::Get("Map" + std::to_string(stage)));
        const Bounds b = copy.GetComponent<Map>()->bounds();
        std::vector<GameObject*> placed;
        // The argument true includes inactive children, so a hidden object is counted too.
        const auto crates = copy.GetComponentsInChildren<ItemBox>(true);
        const auto boxes = copy.GetComponentsInChildren<TalentSpinBox>(true);
        const auto traps = copy.GetComponentsInChildren<TrapBombEnemy>(true);
        EXPECT_EQ(crates.size(), 6u);
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_EQ(traps.size(), 3u);
        for (ItemBox* crate : crates) {
            placed.push_back(&crate->gameObject());
            ASSERT_FALSE(crate->itemsSource.empty());
            for (const ItemSpawn& row : crate->itemsSource) {
                EXPECT_GT(row.percentage, 0);
                ASSERT_TRUE(row.source);
                // Looks at the template's root itself, so no copy of the drop has to be made.
                EXPECT_NE(row.source.Root()->GetComponent<Item>(), nullptr) << row.source.name();
            }
            EXPECT_TRUE(crate->explosiveSource);
        }
        for (TalentSpinBox* box : boxes) placed.push_back(&box->gameObject());
        // At this point the list holds only crates and talent boxes; the traps join it afterwards
        // because the layer rule is not asked of them.
        for (GameObject* o : placed) {
            // The hero's weapons hit them; the clearing before a boss leaves them.
            EXPECT_NE(foes & (1 << o->layer()), 0) << o->name;
            EXPECT_EQ(cleared & (1 << o->layer()), 0) << o->name;
        }
        for (TrapBombEnemy* trap : traps) {
            placed.push_back(&trap->gameObject());
            EXPECT_EQ(static_cast<int>(trap->layerTarget), foes) << "enemies set it off and take its blast";
        }
        // Each object is compared with those before it, so every pair is measured once: 11 objects
        // give 55 pairs.
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Vector3 p = placed[i]->transform().position();
            EXPECT_GT(Vector2(p.x, p.y).magnitude(), 6.0f) << "the start stays open";
            // Keeps objects more than 3 units inside the edge: with a half width of 20, a centre
            // may lie less than 17 from the middle.
            EXPECT_LT(std::abs(p.x - b.center.x), b.extents.x - 3.0f);
            EXPECT_LT(std::abs(p.y - b.center.y), b.extents.y - 3.0f);
            for (std::size_t j = 0; j < i; ++j) {
                const Vector3 q = placed[j]->transform().position();
                EXPECT_GT(Vector2(p.x - q.x, p.y - q.y).magnitude(), 4.0f) << placed[i]->name << " and " << placed[j]->name;
            }
        }
        Destroy(copy);
        rt.Step();
    }
}

TEST_F(StageTemplatesTest, TheFenceStandsOnFourWallsAroundItsSize) {
    BossBarrier* barrier = content::BuildBossBarrier().GetComponent<BossBarrier>();
    ASSERT_NE(barrier, nullptr);
    ASSERT_TRUE(barrier->settings);
    EXPECT_FALSE(barrier->barrier->activeSelf());
    barrier->barrier->SetActive(true);
    const BarrierSettings& s = *barrier->settings;
    // Half sizes, because the fence is centred on the origin: for 12 x 18 they are 6 and 9.
    const float w = content::kBossFenceWidth / 2, h = content::kBossFenceHeight / 2;
    // Each side's line in world space, and the normal its wall reflects about.
    struct Side {
        // A reference into the barrier's settings, so these entries must not outlive the barrier.
        const Ref<GameObject>& side;
        Vector2 a, b, normal;
    };
    // Go by the coordinates here: `left` stands at x = +w and `right` at -w, whereas the corner
    // topLeft is at -w and botRight at +w.
    const Side sides[] = {{s.top, {-w, h}, {w, h}, {0, 1}},
                          {s.bot, {-w, -h}, {w, -h}, {0, 1}},
                          {s.left, {w, -h}, {w, h}, {1, 0}},
                          {s.right, {-w, -h}, {-w, h}, {1, 0}}};
    for (const Side& side : sides) {
        ASSERT_TRUE(side.side);
        GameObject& o = *side.side;
        EXPECT_EQ(o.layer(), LayerMask::NameToLayer("Wall")) << o.name;
        auto* edge = o.GetComponent<EdgeCollider2D>();
        ASSERT_NE(edge, nullptr) << o.name;
        ASSERT_EQ(edge->points().size(), 2u);
        // The edge's points are local to its object, so they are brought into world space before
        // they are compared.
        Vector3 p = o.transform().TransformPoint({edge->points()[0].x, edge->points()[0].y, 0});
        Vector3 q = o.transform().TransformPoint({edge->points()[1].x, edge->points()[1].y, 0});
        // An edge may list its ends in either order; the swap puts the lower or left end first, as
        // in the table.
        if (p.x > q.x || p.y > q.y) std::swap(p, q);
        EXPECT_NEAR(p.x, side.a.x, 1e-4f) << o.name;
        EXPECT_NEAR(p.y, side.a.y, 1e-4f) << o.name;
        EXPECT_NEAR(q.x, side.b.x, 1e-4f) << o.name;
        EXPECT_NEAR(q.y, side.b.y, 1e-4f) << o.name;
        // A beam along the normal comes straight back.
        const Vector2 back = o.GetComponent<Wall>()->GetReflection(side.normal);
        EXPECT_NEAR(back.x, -side.normal.x, 1e-4f) << o.name;
        EXPECT_NEAR(back.y, -side.normal.y, 1e-4f) << o.name;
    }
    EXPECT_NEAR(s.topLeft->transform().position().x, -w, 1e-4f);
    EXPECT_NEAR(s.topLeft->transform().position().y, h, 1e-4f);
    EXPECT_NEAR(s.botRight->transform().position().x, w, 1e-4f);
    EXPECT_NEAR(s.botRight->transform().position().y, -h, 1e-4f);
}

TEST_F(StageTemplatesTest, TheDirectionalSpawnersSendTheirOwnEnemiesOneWayAndStayQuietUntilTimed) {
    struct Case {
        const char* name;
        const char* enemy;
        Vector2 up;
    };
    const Case cases[] = {{"EnemyDirectionSpawner1", "EnemyDirection1", {0, 1}},
                          {"EnemyDirectionSpawner2", "EnemyDirection2", {1, 0}}};
    for (const Case& c : cases) {
        GameObject& copy = Instantiate(Templates::Get(c.name));
        auto* spawner = copy.GetComponent<EnemyDirectionSpawner>();
        ASSERT_NE(spawner, nullptr) << c.name;
        EXPECT_EQ(spawner->enemySource.name(), c.enemy);
        // The flag is already set on a fresh copy, which keeps it from firing before it is given a
        // time.
        EXPECT_TRUE(spawner->spawned);
        ASSERT_GT(copy.transform().childCount(), 3) << c.name;
        // Every child is taken as a spawn point, so a child added for another purpose would have
        // to face the same way.
        for (Transform* point : copy.transform().children()) {
            EXPECT_NEAR(point->up().x, c.up.x, 1e-4f) << c.name;
            EXPECT_NEAR(point->up().y, c.up.y, 1e-4f) << c.name;
        }
    }
    EXPECT_EQ(Instantiate(Templates::Get("WarningDirection")).layer(), LayerMask::NameToLayer("UI"));
}

// The wave spawner waits for the boss banner to hide: one that stayed up would hold the stage.
TEST_F(StageTemplatesTest, TheBossBannerHidesItselfEachTimeItIsShownAndTheClearBannerStays) {
    GameObject& canvas = GameObject::Create("Canvas", {.rect = true});
    GameObject& warning = content::BuildBossWarning(canvas);
    GameObject& clear = content::BuildStageClear(canvas);
    EXPECT_FALSE(warning.activeSelf());
    EXPECT_FALSE(clear.activeSelf());
    // Shown once and left alone through both rounds, 320 frames in all, to prove that it has no
    // timer of its own.
    clear.SetActive(true);
    for (int shown = 0; shown < 2; ++shown) {
        warning.SetActive(true);
        // The banner lasts 2.5 s, or 150 frames: it is still up at 140 and gone by 160. The second
        // round would fail here if the timer did not start afresh on each showing.
        rt.Step(60 * 5 / 2 - 10);
        EXPECT_TRUE(warning.activeSelf()) << shown;
        rt.Step(20);
        EXPECT_FALSE(warning.activeSelf()) << shown;
    }
    EXPECT_TRUE(clear.activeSelf());
}

}  // namespace
