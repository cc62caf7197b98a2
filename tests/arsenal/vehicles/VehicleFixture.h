#pragma once
// A stage's hero loaded as play loads it, with the content's tables, templates and pools, the
// run state, a vehicle spawner whose parking points the test places, and dummies to shoot at. The
// hero stands where the test puts it: it does not walk in to the centre.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "arsenal/support/HeroContentFixture.h"
#include "arsenal/vehicles/VehicleSpawner.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "battle/damage/Base_Data.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "core/state/GameSetup.h"
#include "core/tables/ResourcesData.h"
#include "core/tables/VehicleDatabase.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Image.h"
#include "core/audio/AudioManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace vehicletest {

using namespace engine;
using arsenaltest::HitRecorder;

class VehicleFixture : public arsenaltest::HeroContentFixture {
protected:
    VehicleFixture() {
        std::optional<std::string> text = Resources::ReadContentFile(PhysicsWorld::kLayerTableFile);
        std::optional<PhysicsLayerTable> layers =
            text ? PhysicsLayerTable::FromJson(*text, PhysicsWorld::kLayerTableFile) : std::nullopt;
        if (layers) PhysicsWorld::Current()->SetLayerTable(*layers);
        GameSetup::stageSelected = 1;
        GameSetup::gameMode = GameMode::normal;
        Random::InitState(11);
    }
    ~VehicleFixture() override {
        GameSetup::stageSelected = 1;
        GameSetup::gameMode = GameMode::normal;
    }

    // The selected hero, made by the stage's loader, standing at `at`.
    GameObject& LoadHero(Vector3 at = Vector3::zero) {
        loader = &GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
        Place(at);
        return Hero();
    }
    static GameObject& Hero() { return *GamePlay_LoadCharacter::Hero(); }
    static void Place(Vector3 at) {
        GameObject& hero = Hero();
        if (auto* motor = hero.GetComponent<Hero_Motor>()) motor->moveToCenter = false;
        hero.transform().SetPosition(at);
        if (auto* body = hero.GetComponent<Rigidbody2D>()) body->SetPosition({at.x, at.y});
    }
    static Knot_Head& Head() { return *Hero().GetComponent<Knot_Head>(); }

    // A spawner with parking points there; it starts parking on the next frame.
    VehicleSpawner& Spawner(const std::vector<Vector3>& points) {
        GameObject& o = GameObject::Create("VehicleSpawner");
        for (const Vector3& p : points) {
            GameObject::Create("Point", {.parent = &o.transform()}).transform().SetPosition(p);
        }
        return o.AddComponent<VehicleSpawner>();
    }

    static VehicleDatabase& Table(VehicleID id) {
        VehicleDatabase* table = ResourcesData::GetVehicleDatabase(id);
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // A parked vehicle of that table, as the spawner parks one.
    GameObject& Park(VehicleID id, Vector3 at) {
        GameObject* o = PoolingManager::GetObjectPooled(Table(id).GetSource(), at);
        EXPECT_NE(o, nullptr);
        o->GetComponent<Vehicle_Charge>()->Init();
        return *o;
    }
    // Parked and hitched at once, as a finished charge does.
    GameObject& Hitched(VehicleID id, Vector3 at) {
        GameObject& o = Park(id, at);
        auto* charge = o.GetComponent<Vehicle_Charge>();
        charge->hero = &Head();
        charge->t = charge->timeLoad;
        Frames(1);
        EXPECT_TRUE(charge->Used());
        return o;
    }
    // A parked vehicle of that table whose weapon starts, away from the hero's train.
    GameObject& Armed(VehicleID id, Vector3 at) {
        GameObject& o = Park(id, at);
        o.GetComponent<ObjectInit>()->InitObject();
        return o;
    }
    // An enemy with health that remembers its hits.
    HitRecorder& Foe(Vector3 at) {
        HitRecorder& r = Enemy(at);
        r.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        Base_Data& life = r.gameObject().AddComponent<Base_Data>();
        life.maxHp = life.hp = 1e6f;
        return r;
    }

    // Sounds by key, heard through the game's audio manager.
    void Sounds(std::initializer_list<const char*> keys) {
        AudioSystem::Get().ClearPlays();
        for (const char* key : keys) {
            const AudioClip& clip = AudioClips::Register({.name = std::string("test_") + key, .length = 0.2f, .file = {}});
            Resources::Add(key, AudioPackClip{.name = key, .audioClip = &clip, .loop = false});
        }
        AudioManager::CreateInstance();
    }
    static int Played(const std::string& key) {
        int n = 0;
        for (const auto& r : AudioSystem::Get().plays()) n += r.clip == "test_" + key ? 1 : 0;
        return n;
    }

    GamePlay_LoadCharacter* loader = nullptr;
};

}  // namespace vehicletest
