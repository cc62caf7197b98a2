/*
 * Turns the selected hero and drone into live objects and ties each one to its skill button. Awake
 * loads the hero first, because the drone is placed at the hero's position and told to follow it.
 * Both loads take the same path: table, template, instantiated copy, table handed to the copy,
 * InitObject, then the button's callbacks and its Setup. A later swap goes through ChangeHero,
 * whose coroutine reuses LoadHero and points the existing drone at the new hero instead of loading
 * the drone again.
 */
#include "battle/loading/GamePlay_LoadCharacter.h"

#include "arsenal/drones/Drone_Data.h"
#include "arsenal/drones/Drone_FollowHero.h"
#include "arsenal/drones/Drone_Skill.h"
#include "arsenal/vehicles/VehicleSpawner.h"
#include "battle/damage/Base_Data.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/hero/Hero_Skill.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/loading/SkillLoader.h"
#include "battle/run/GamePlay_Data.h"
#include "core/state/CodeFloat.h"
#include "core/state/GameSetup.h"
#include "core/tables/DroneDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/drones/DroneData.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "engine/assets/Instantiate.h"
#include "engine/log/Log.h"

void GamePlay_LoadCharacter::Apply(const Def& def) {
    heroSkillLoader = def.heroSkillLoader;
    droneSkillLoader = def.droneSkillLoader;
    droneSkillHint = def.droneSkillHint;
}

void GamePlay_LoadCharacter::Awake() {
    // Set before the loads, so Hero() returns the new hero as soon as LoadHero has stored it.
    Instance = this;
    LoadHero(GameSetup::heroSelected());
    LoadDrone();
}

void GamePlay_LoadCharacter::OnDestroy() {
    // If another loader has already taken over Instance, its registration stays.
    if (Instance == this) Instance = nullptr;
}

void GamePlay_LoadCharacter::LoadHero(HeroID heroID) {
    HeroDatabase* table = ResourcesData::GetHeroDatabase(heroID);
    const engine::TemplateRef source = table ? table->source.Get() : engine::TemplateRef{};
    if (!source) {
        // The hero in play, if any, stays: a stage without a hero cannot go on.
        engine::LogError("GamePlay_LoadCharacter: hero {} has no table or no template", static_cast<int>(heroID));
        return;
    }
    // A replacement appears where the old hero stood. The old object is switched off before the
    // new one exists, so the two are not active together.
    engine::GameObject* old = hero.Get();
    const engine::Vector3 at = old ? old->transform().position() : kFirstHeroPosition;
    if (old) old->SetActive(false);

    engine::GameObject& copy = engine::Instantiate(source, at, engine::Quaternion::identity);
    hero = &copy;
    // The table goes in before InitObject, so whatever is initialised there can already read it.
    if (auto* data = copy.GetComponent<Hero_Data>()) data->database = table;
    if (auto* hub = copy.GetComponent<ObjectInit>()) hub->InitObject();
    // Only a first hero walks in to the centre; a replacement is already in position.
    if (auto* motor = copy.GetComponent<Hero_Motor>()) motor->moveToCenter = old == nullptr;

    if (auto* head = copy.GetComponent<Knot_Head>()) {
        // Copied first: hitching a car may add it to the run's list.
        const std::vector<engine::Ref<Knot_Body>> knots = GamePlay_Data::KnotBodys();
        for (const auto& knot : knots) {
            if (Knot_Body* body = knot.Get()) head->AddKnot(body->gameObject());
        }
    }

    // Without a button the hero is still complete, so a missing one ends the load quietly.
    SkillLoader* button = heroSkillLoader.Get();
    if (!button) return;
    engine::Ref<Hero_Skill> skill = copy.GetComponent<Hero_Skill>();
    engine::Ref<Base_Data> life = copy.GetComponent<Base_Data>();
    // The callbacks capture this copy's components, so each LoadHero has to assign them anew, or
    // the button would go on driving the previous hero.
    button->onAction = [skill] {
        if (Hero_Skill* s = skill.Get()) s->Action();
    };
    button->condition = [life] { return life && life->isLife(); };
    const std::unique_ptr<HeroData> stats = table->GetData();
    // The equipment value is a percentage taken off the recharge time: with 20, a 10-second
    // recharge becomes 10 * (1 - 0.2) = 8 seconds.
    const CodeFloat timeLoad =
        stats->timeLoadSkill * CodeFloat(1.0f - EquipmentValues::current.percentageReduceTimeLoadSkill / 100.0f);
    button->Setup(table->mainSkillIcon, stats->maxSkill.value(), timeLoad.value());
}

void GamePlay_LoadCharacter::LoadDrone() {
    const DroneID droneID = GameSetup::droneSelected();
    // The button must be switched on before Setup at the end, because Setup starts the recharge
    // only on a button that is active in the hierarchy.
    if (SkillLoader* button = droneSkillLoader.Get()) button->gameObject().SetActive(droneID != DroneID::none);
    if (droneID == DroneID::none) {
        // On the first stage the player cannot own a drone yet, so there is nothing to hint at.
        if (engine::GameObject* hint = droneSkillHint.Get()) hint->SetActive(GameSetup::stageSelected > 1);
        return;
    }
    if (engine::GameObject* hint = droneSkillHint.Get()) hint->SetActive(false);
    DroneDatabase* table = ResourcesData::GetDroneDatabase(droneID);
    const engine::TemplateRef source = table ? table->source.Get() : engine::TemplateRef{};
    engine::GameObject* heroObj = hero.Get();
    // A missing hero also ends the load, since the drone needs a position to start from and
    // someone to follow.
    if (!source || !heroObj) {
        engine::LogError("GamePlay_LoadCharacter: drone {} has no table, no template or no hero", static_cast<int>(droneID));
        return;
    }
    engine::GameObject& copy = engine::Instantiate(source, heroObj->transform().position(), engine::Quaternion::identity);
    // Stored before FollowHero, which reads the drone from this member and does nothing while it
    // is empty.
    drone = &copy;
    FollowHero();
    if (auto* data = copy.GetComponent<Drone_Data>()) data->database = table;
    if (auto* hub = copy.GetComponent<ObjectInit>()) hub->InitObject();

    SkillLoader* button = droneSkillLoader.Get();
    if (!button) return;
    engine::Ref<Base_Data> droneLife = copy.GetComponent<Base_Data>();
    engine::Ref<Drone_Skill> skill = copy.GetComponent<Drone_Skill>();
    button->onAction = [skill] {
        if (Drone_Skill* s = skill.Get()) s->Action();
    };
    button->condition = [droneLife] {
        // The hero is looked up on every check instead of being captured, so after a swap the
        // button tests the life of the hero now in play. Both hero and drone must be alive for the
        // skill to fire.
        engine::GameObject* h = Hero();
        const Base_Data* heroLife = h ? h->GetComponent<Base_Data>() : nullptr;
        return heroLife && heroLife->isLife() && droneLife && droneLife->isLife();
    };
    const std::unique_ptr<DroneData> stats = table->GetData();
    button->Setup(table->iconSkill, stats->maxSkill, stats->timeLoadSkill);
}

// Called after a drone load and after a hero swap. If the drone, its follow component or the hero
// is absent it does nothing, so a stage without a drone can call it too.
void GamePlay_LoadCharacter::FollowHero() {
    engine::GameObject* droneObj = drone.Get();
    auto* follow = droneObj ? droneObj->GetComponent<Drone_FollowHero>() : nullptr;
    if (engine::GameObject* heroObj = hero.Get(); follow && heroObj) follow->SetFollow(*heroObj);
}

void GamePlay_LoadCharacter::ChangeHero(HeroID heroID) { StartCoroutine(IEChangeHero(this, heroID)); }

engine::Routine GamePlay_LoadCharacter::IEChangeHero(GamePlay_LoadCharacter* self, HeroID heroID) {
    // The hero in play coming back as itself keeps its object, and with it what that object has
    // spent (its last chance); only another hero is made anew.
    const engine::GameObject* current = self->hero.Get();
    const Hero_Data* data = current ? current->GetComponent<Hero_Data>() : nullptr;
    // A current hero without data or without a table cannot be identified, so it counts as a
    // different one and is replaced.
    if (!data || !data->database || data->database->heroID != heroID) self->LoadHero(heroID);
    self->FollowHero();
    // The parked vehicles were for the old hero; the new one gets a fresh allowance and points.
    if (VehicleSpawner* spawner = VehicleSpawner::Instance.Get()) spawner->Init();
    // Talents are reloaded once the rest of this frame has run, not in the middle of the swap.
    // This happens even when the hero kept its object.
    co_await engine::WaitForEndOfFrame();
    GamePlay_Data::ReloadTalents();
}
