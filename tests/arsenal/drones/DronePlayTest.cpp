// A selected drone in the play scene as the game builds it: it comes into play beside the hero,
// follows it, casts from its skill button, and after a change of hero follows the new one.
#include <gtest/gtest.h>

#include <memory>

#include "arsenal/drones/Drone_FollowHero.h"
#include "arsenal/drones/Drone_Skill.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/loading/SkillLoader.h"
#include "content/GameContent.h"
#include "core/support/GameRegistry.h"
#include "core/events/EventDispatcher.h"
#include "core/language/LanguageManager.h"
#include "core/state/EncodingData.h"
#include "core/state/GameDatas.h"
#include "core/state/GameSetup.h"
#include "core/state/SavePrefs.h"
#include "core/tables/HeroDatabase.h"
#include "core/time/TimeGame.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiDriver.h"
#include "platform/prefs/Preferences.h"

namespace {

// The constructor prepares the process-wide state and Start makes the runtime separately, so a
// test can unlock and select its drone and hero in between, before the scene loads.
class DronePlay : public ::testing::Test {
protected:
    DronePlay() : prefs(platform::Preferences::InMemory()) {
        // The store receives a raw pointer while the fixture keeps ownership. The destructor
        // therefore detaches it before the member is freed.
        SavePrefs::SetStore(prefs.get());
        engine::Log::ForgetOnceKeys();
        EncodingData::SetApplicationId("org.example.touchgame");
        EventDispatcher::Clear();
        content::RegisterGameContent();
        statetest::UseGameRegistry();
        language::LanguageManager::Reload();
        GameSetup::stageSelected = 2;
        GameSetup::gameLevel = GameLevel::normal;
        GameSetup::gameMode = GameMode::normal;
        GameSetup::heroTry = HeroID::none;
        TimeGame::ResetFactors();
    }
    ~DronePlay() override {
        // The runtime goes first, while the preferences and the dispatcher are still in place for
        // whatever its objects do as they end. The store is detached last, before the members
        // themselves are destroyed.
        runtime.reset();
        TimeGame::ResetFactors();
        EventDispatcher::Clear();
        SavePrefs::SetStore(nullptr);
    }
    void Start() {
        // A fixed seed and a fixed step of 1/60 s make the run repeatable and turn step counts
        // into time: Step(30) is half a second and Step(300) is five.
        runtime = std::make_unique<engine::Runtime>(
            engine::RuntimeDef{.headless = true, .seed = 5, .frameStep = 1.0 / 60.0, .screen = {1080, 1920}});
        runtime->LoadSceneNow("GamePlay");
    }
    // Looked up anew on each call, because ChangeHero puts another object in this place. A
    // reference kept from before the change would still mean the old hero.
    static engine::GameObject& Hero() { return *GamePlay_LoadCharacter::Hero(); }
    static engine::Vector3 Beside(const engine::GameObject& hero) {
        return hero.transform().position() + Drone_FollowHero::offset;
    }

    std::unique_ptr<platform::Preferences> prefs;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(DronePlay, TheSelectedDroneFollowsTheHeroCastsFromItsButtonAndFollowsTheNextHero) {
    GameDatas::UnlockDrone(DroneID::coron);
    GameDatas::SetDroneSelected(DroneID::coron);
    GameDatas::UnlockHero(HeroID::hero3);
    Start();
    runtime->Step(30);
    GamePlay_LoadCharacter& cast = *GamePlay_LoadCharacter::Instance;
    engine::GameObject* drone = cast.drone.Get();
    ASSERT_NE(drone, nullptr);
    EXPECT_TRUE(drone->activeInHierarchy());
    EXPECT_FALSE(cast.droneSkillHint->activeSelf());

    // Stopped where it is, the hero has the drone settle beside it.
    Hero().GetComponent<Hero_Motor>()->moveToCenter = false;
    // Five seconds leave almost nothing of the distance: easing by 2 x dt keeps 29/30 of it per
    // step, and (29/30)^300 is about 0.00004.
    runtime->Step(300);
    EXPECT_LT(engine::Vector3::Distance(drone->transform().position(), Beside(Hero())), 0.05f);

    // The button casts the drone's skill: Coron heals the hero, whose heal glow shows.
    engine::GameObject& glow = *Hero().GetComponent<Hero_Heal>()->healObj;
    // Switched off first, so that finding it on later can only be the work of the cast.
    glow.SetActive(false);
    SkillLoader& button = *cast.droneSkillLoader;
    // Without a charge the click could not show one being spent, so the test stops here instead of
    // failing further down.
    ASSERT_GT(button.quantity, 0);
    const int charges = button.quantity;
    EXPECT_TRUE(engine::ui::Click("Canvas/Controls/ButtonSkillDrone").clicked());
    runtime->Step(1);
    EXPECT_EQ(button.quantity, charges - 1);
    // Read one step after the click, while the skill's animation is still the current one on its
    // track.
    const engine::TrackEntry* cast2 =
        drone->GetComponentInChildren<engine::SkeletonAnimator>(true)->state().GetCurrent(Drone_Skill::kTrack);
    ASSERT_NE(cast2, nullptr);
    EXPECT_EQ(cast2->animationName(), drone->GetComponent<Drone_Skill>()->stateSkill);
    // One second lets the cast run on from its animation to the heal itself, which is what turns
    // the glow on.
    runtime->Step(60);
    EXPECT_TRUE(glow.activeSelf());

    // A change of hero: the new hero takes the old one's place and the drone goes with it.
    engine::GameObject* old = &Hero();
    cast.ChangeHero(HeroID::hero3);
    runtime->Step(2);
    engine::GameObject& next = Hero();
    // Just the two addresses are compared. The old pointer is not followed after the change, so it
    // does not matter what became of that hero.
    ASSERT_NE(&next, old);
    EXPECT_EQ(next.GetComponent<Hero_Data>()->database->heroID, HeroID::hero3);
    EXPECT_EQ(drone->GetComponent<Drone_FollowHero>()->target.Get(), &next.transform());
    // The new place beside the hero is about 3.6 away from the previous one, far over the 0.05
    // allowed below, so a drone that stayed behind would fail.
    next.transform().SetPosition(next.transform().position() + engine::Vector3(3.0f, -2.0f, 0.0f));
    runtime->Step(300);
    EXPECT_LT(engine::Vector3::Distance(drone->transform().position(), Beside(next)), 0.05f);
    EXPECT_EQ(cast.drone.Get(), drone) << "the same drone, not a new one";
}

}  // namespace
