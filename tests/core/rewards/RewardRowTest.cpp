/*
 * Exercises the reward cells of RewardsList and ElementStruct, which come from the shared object
 * pool, and the gold burst that EffectManager sends to its counter. The first two tests fill a
 * row, clear it or set it up again, and judge reuse by the row's children and their active flags.
 * The third drives the burst frame by frame through the runtime and reads the landings from the
 * audio play log.
 */
#include "core/audio/AudioManager.h"
#include "core/pools/PoolingManager.h"
#include "core/rewards/EffectManager.h"
#include "core/rewards/ElementStruct.h"
#include "core/rewards/Gift.h"
#include "core/rewards/GiftCell.h"
#include "core/rewards/RewardsList.h"
#include "core/state/SavePrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "menu/effects/BonusEffect.h"
#include "platform/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using engine::GameObject;

// The order of the members matters: prefs is made before rt and outlives it, and the runtime
// exists before the constructor body creates objects. The destructor body runs before the members
// are destroyed, so SavePrefs drops its store pointer while the store is still alive.
class RewardRowTest : public ::testing::Test {
protected:
    RewardRowTest() : prefs(platform::Preferences::InMemory()) {
        SavePrefs::SetStore(prefs.get());
        engine::Templates::Register("test_reward_cell", []() -> GameObject& {
            GameObject& cell = GameObject::Create("Cell", {.rect = true});
            cell.AddComponent<GiftCell>();
            return cell;
        });
        // Pool fetches give null without a manager, so this must exist before a row is set up.
        GameObject::Create("Pools").AddComponent<PoolingManager>();
        row = &GameObject::Create("Row", {.rect = true}).AddComponent<RewardsList>();
        for (int count : {100, 5, 1}) {
            auto gift = std::make_unique<Gift>();
            gift->source = NamedTemplate("test_reward_cell");
            gift->count = count;
            gifts.push_back(std::move(gift));
        }
    }
    ~RewardRowTest() override { SavePrefs::SetStore(nullptr); }

    // Counts active direct children, because a returned cell stays under the row and is merely
    // switched off; childCount would include the idle ones.
    int ShownCells() const {
        int shown = 0;
        engine::Transform& t = row->transform();
        for (int i = 0; i < t.childCount(); ++i) shown += t.GetChild(i).gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    std::unique_ptr<platform::Preferences> prefs;
    engine::Runtime rt;
    RewardsList* row = nullptr;
    GiftList gifts;
};

TEST_F(RewardRowTest, ARowShowsEachGiftOnceHoweverOftenItIsSetUp) {
    row->Setup(gifts);
    row->Setup(gifts);
    rt.Step();
    // The three gifts share one template but have an entry each. Without reuse the second set-up
    // would leave 6 children instead of 3.
    EXPECT_EQ(row->pools.size(), 3u);
    EXPECT_EQ(ShownCells(), 3);
    EXPECT_EQ(row->transform().childCount(), 3) << "the cells of the first set-up were reused";

    row->Setup(GiftList{});
    rt.Step();
    EXPECT_TRUE(row->pools.empty());
    EXPECT_EQ(ShownCells(), 0);
}

TEST_F(RewardRowTest, ACellListClearedThenFilledAgainReusesItsCells) {
    ElementStruct list{.source = engine::Templates::Get("test_reward_cell"), .parent = row->transform(), .objs = {}};
    std::vector<GameObject*> first;
    for (int i = 0; i < 3; ++i) first.push_back(list.GenerateObject());
    list.Clear();
    EXPECT_TRUE(list.objs.empty());
    EXPECT_EQ(ShownCells(), 0);
    for (int i = 0; i < 3; ++i) {
        GameObject* cell = list.GenerateObject();
        // Looks for the cell anywhere in first, so the order in which cells are reused is left
        // open.
        EXPECT_NE(std::find(first.begin(), first.end(), cell), first.end());
        EXPECT_EQ(&cell->transform().parent()->gameObject(), &row->gameObject());
    }
    EXPECT_EQ(list.objs.size(), 3u);
    EXPECT_EQ(ShownCells(), 3);
}

TEST_F(RewardRowTest, GoldFliesToItsCounterAndLandsWithTheGoldSoundOnRealTime) {
    const engine::AudioClip& clip = engine::AudioClips::Register({.name = "test_reward_gold", .length = 0.3f, .file = {}});
    engine::Resources::Add("gold", AudioPackClip{.name = "gold", .audioClip = &clip, .loop = false});
    AudioManager::CreateInstance();
    GameObject& from = GameObject::Create("Chest");
    GameObject& counter = GameObject::Create("GoldCounter");
    counter.transform().SetPosition({3, 6, 0});

    EffectManager::GoldPop(from.transform());  // no effect service yet: nothing

    GameObject& effects = GameObject::Create("Effects");
    auto& burst = effects.AddComponent<BE::BonusEffect>({.countSeed = 4, .radius = 1, .size = {1, 1}, .speedSeed = {5, 5}});
    GameObject& seed = GameObject::Create("Seed", {.parent = &effects.transform(), .active = false, .rect = true});
    seed.AddComponent<engine::ui::Image>();
    burst.seedSource = seed;
    auto& manager = effects.AddComponent<EffectManager>();
    manager.goldTrans = counter.transform();
    manager.goldIcon = "icon_gold";
    rt.Step();

    // At scale 0 the scaled clock stands still, so seeds that still arrive must be moving on real
    // time.
    engine::Time::SetTimeScale(0.0f);
    EffectManager::GoldPop(from.transform());
    rt.Step(2);
    EXPECT_GT(burst.flying(), 0);
    rt.StepUntil([&burst] { return burst.flying() == 0; }, 600);
    // The time scale is global, so it goes back to 1 before the checks. A wait that used up its
    // 600 frames is caught by the next line.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(burst.flying(), 0);
    const auto& plays = engine::AudioSystem::Get().plays();
    const auto golds = std::count_if(plays.begin(), plays.end(), [](const auto& r) { return r.clip == "test_reward_gold"; });
    // countSeed is 4, so the landings may sound once per seed at the most, and at least one has to
    // be heard.
    EXPECT_GE(golds, 1);
    EXPECT_LE(golds, 4);
    for (int i = 0; i < effects.transform().childCount(); ++i) {
        EXPECT_FALSE(effects.transform().GetChild(i).gameObject().activeSelf()) << "landed seeds hide";
    }
}

}  // namespace
