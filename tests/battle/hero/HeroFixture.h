/*
 * Builds the scene that the hero and loading tests share and offers helpers to change it. The
 * constructor sets up layers, templates, pools, boards and the run, then publishes the tables; a
 * test adds upgrades or talents, calls MakeHero and steps time with Seconds. The tables reach the
 * game as a published copy of the registry, so a new entry needs another Publish, while a changed
 * value inside a listed table shows through its pointer.
 */
#pragma once
// A run of a stage around one hero: the run state, the stage controller with the revive and
// defeat boards, a hero table of 100 damage and 1000 health, the upgrades the hero reads, and the
// hero object with every component it carries in play.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Destroyed.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/hero/Hero_Hitted.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/hero/Hero_Reborn.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/hero/Hero_TeamAbility.h"
#include "battle/run/GamePlay_Data.h"
#include "battle/stage/GamePlay_Controller.h"
#include "core/pools/PoolingManager.h"
#include "core/support/StateFixture.h"
#include "core/tables/GeneralUpgradeDatabase.h"
#include "core/tables/HeroDatabase.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/equipment/EquipmentValues.h"
#include "core/ui/Board_UIs.h"
#include "core/ui/IBoard.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"

namespace herotest {

using namespace engine;

// An upgrade bought at level 1 that gives a fixed value.
class FixedUpgrade : public GeneralUpgradeDatabase {
public:
    // Returned for whatever level is asked, so a test states the exact effect it wants.
    float value = 0.0f;
    float GetValue(int) const override { return value; }
};

// A board with no behaviour of its own, so a test sees just whether it is open or closed.
class QuietBoard : public Behaviour, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
};

class HeroFixture : public statetest::StateFixture {
protected:
    HeroFixture() {
        // Layers are numbered from 1 in list order. The names must be known before a hero or an
        // enemy is made, since those look their layers up by name.
        PhysicsLayerTable layers;
        int layer = 0;
        for (const char* name : {"Hero", "Enemy", "ImmunityEnemy", "BulletEnemy"}) layers.SetName(++layer, name);
        PhysicsWorld::Current()->SetLayerTable(layers);

        // Emptied first, so that the templates registered here are the only ones a test starts
        // with. The pool below takes its sources from them and therefore comes after.
        Templates::Clear();
        for (const char* name : {"CritHit", "MissHit"}) {
            Templates::Register(name, [name]() -> GameObject& { return GameObject::Create(name); });
        }
        GameObject::Create("Pools").AddComponent<PoolingManager>(
            {.sources = {Templates::Get("CritHit"), Templates::Get("MissHit")}});

        GameObject& boards = GameObject::Create("Boards");
        for (const char* name : {"BoardReborn", "BoardDefeat"}) {
            // The boards start inactive, and they are children of the object before Board_UIs is
            // added to it.
            GameObject::Create(name, {.parent = &boards.transform(), .active = false}).AddComponent<QuietBoard>();
        }
        boards.AddComponent<Board_UIs>();
        run = &GameObject::Create("Run").AddComponent<GamePlay_Data>();
        controller = &GameObject::Create("Controller").AddComponent<GamePlay_Controller>();
        EquipmentValues::current = {};

        table.heroID = HeroID::hero1;
        table.data->damage = 100;
        table.data->maxHp = 1000;
        registry.heroDatabases = {&table};
        Publish();
    }
    // Equipment values and templates are static, so they are reset here for the next test.
    ~HeroFixture() override {
        EquipmentValues::current = {};
        Templates::Clear();
    }

    // Bought at level 1 with that value.
    void Upgrade(GeneralUpgradeID id, float value) {
        // The first use of an id inserts an empty pointer, which marks the upgrade as not yet
        // made. The map owns the upgrade and the registry keeps a plain pointer to it, so a second
        // call for the same id can change the value without publishing again.
        auto& upgrade = upgrades[id];
        if (!upgrade) {
            upgrade = std::make_unique<FixedUpgrade>();
            upgrade->upgradeID = id;
            registry.generalUpgradeDatabases.push_back(upgrade.get());
            Publish();
        }
        upgrade->value = value;
        upgrade->SetLevel(1);
    }
    // Keeps the address, not a copy: the caller's table has to live as long as the game may look
    // it up.
    void AddTalentTable(TalentDatabase& talent) {
        registry.talentDatabases.push_back(&talent);
        Publish();
    }
    // Stores a copy of the registry as it is now. Entries added afterwards stay unseen until the
    // next call.
    void Publish() { Resources::Add("ResourcesData", ResourcesData(registry)); }

    // Every component the hero carries in play, wired as the hero templates wire them.
    static void AddHeroParts(GameObject& o) {
        o.SetLayer(LayerMask::NameToLayer("Hero"));
        o.AddComponent<CircleCollider2D>({.radius = 0.3f});
        o.AddComponent<Hero_Data>();
        o.AddComponent<Base_Shield>();
        o.AddComponent<Hero_Immune>();
        o.AddComponent<Hero_TeamAbility>();
        o.AddComponent<Hero_Hitted>();
        o.AddComponent<Hero_Heal>();
        o.AddComponent<Hero_Destroyed>();
        o.AddComponent<Hero_Reborn>({.layerTarget = LayerMask::GetMask("Enemy", "BulletEnemy")});
        o.AddComponent<Hero_Motor>();
        o.AddComponent<Hero_TakeDamage>();
        o.AddComponent<ObjectInit>();
    }
    // Points the fixture at the parts of that hero.
    void Watch(GameObject& o) {
        heroData = o.GetComponent<Hero_Data>();
        immune = o.GetComponent<Hero_Immune>();
        destroyed = o.GetComponent<Hero_Destroyed>();
        reborn = o.GetComponent<Hero_Reborn>();
        motor = o.GetComponent<Hero_Motor>();
        intake = o.GetComponent<Hero_TakeDamage>();
        hub = o.GetComponent<ObjectInit>();
        hits = 0;
        intake->onHitted.AddListener([this] { ++hits; });
    }

    // The hero in play: made, given its table, set up.
    GameObject& MakeHero(Vector3 at = Vector3::zero) {
        GameObject& o = GameObject::Create("Hero");
        o.transform().SetPosition(at);
        AddHeroParts(o);
        // The table has to be in place before InitObject, which fills the hero's numbers from it.
        // Watch comes last, so the count of hits starts with a finished hero.
        o.GetComponent<Hero_Data>()->database = &table;
        o.GetComponent<ObjectInit>()->InitObject();
        Watch(o);
        return o;
    }

    // Sixty steps a second. Adding 0.5 rounds to the nearest step, so a product a hair below a
    // whole number does not lose one: 0.25 s gives 15 steps, 3.9 s gives 234.
    void Seconds(float s) { rt.Step(static_cast<int>(s * 60.0f + 0.5f)); }
    bool Open(const char* board) const { return Board_UIs::Instance->IsBoardOpening(board); }

    Runtime rt;
    HeroDatabase table;
    ResourcesData registry;
    std::map<GeneralUpgradeID, std::unique_ptr<FixedUpgrade>> upgrades;
    GamePlay_Data* run = nullptr;
    GamePlay_Controller* controller = nullptr;
    // These stay null until Watch runs; tests that load their hero through the game's loader
    // instead of MakeHero must not use them.
    Hero_Data* heroData = nullptr;
    Hero_Immune* immune = nullptr;
    Hero_Destroyed* destroyed = nullptr;
    Hero_Reborn* reborn = nullptr;
    Hero_Motor* motor = nullptr;
    Hero_TakeDamage* intake = nullptr;
    ObjectInit* hub = nullptr;
    int hits = 0;
};

}  // namespace herotest
