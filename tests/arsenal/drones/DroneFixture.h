#pragma once
// A drone in play as the stage loads it: the game's own tables and templates, the hero the player
// selected, and the drone the player selected, both made by the stage's cast loader. Around them:
// targets that record their hits and freezes and can be pushed, a joystick held still, and the
// sounds the skills play.
#include <gtest/gtest.h>

#include <string>

#include "arsenal/drones/Drone_Data.h"
#include "arsenal/support/HeroContentFixture.h"
#include "battle/damage/IFreeze.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/loading/GamePlay_LoadCharacter.h"
#include "battle/movement/Joystick.h"
#include "core/audio/AudioManager.h"
#include "core/state/GameDatas.h"
#include "core/tables/DroneDatabase.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace dronetest {

using namespace arsenaltest;

// A target that also remembers every freeze it is given.
class FreezeRecorder : public HitRecorder, public IFreeze {
public:
    std::vector<float> freezes;
    void Freeze(float time) override { freezes.push_back(time); }
};

class DroneFixture : public HeroContentFixture {
protected:
    DroneFixture() {
        AudioSystem::Get().ClearPlays();
        for (const char* key : {"heal", "voice_skill_fiden"}) {
            const AudioClip& clip = AudioClips::Register({.name = std::string("test_") + key, .length = 0.2f, .file = {}});
            Resources::Add(key, AudioPackClip{.name = key, .audioClip = &clip, .loop = false});
        }
        AudioManager::CreateInstance();
    }
    // The tables outlive the test: a record changed here is put back.
    ~DroneFixture() override {
        if (database && saved) database->data = std::move(saved);
    }

    // The drone's table, whose record a test may change before the drone is made.
    template <typename T = DroneData>
    T& Stats(DroneID id) {
        database = ResourcesData::GetDroneDatabase(id);
        EXPECT_NE(database, nullptr);
        if (!saved) saved = CloneData<DroneData>(*database->data);
        return static_cast<T&>(*database->data);
    }

    // The stage's cast with that drone selected; the hero stands still at the origin.
    GameObject& Load(DroneID id) {
        if (!database) Stats(id);
        GameDatas::UnlockDrone(id);
        GameDatas::SetDroneSelected(id);
        loader = &GameObject::Create("GamePlay_LoadCharacter").AddComponent<GamePlay_LoadCharacter>();
        hero = GamePlay_LoadCharacter::Hero();
        EXPECT_NE(hero, nullptr);
        hero->GetComponent<Hero_Motor>()->moveToCenter = false;
        hero->transform().SetPosition(Vector3::zero);
        drone = loader->drone.Get();
        EXPECT_NE(drone, nullptr);
        return *drone;
    }
    // The drone settled at its place beside the hero, (-1, 1) in the plane.
    void Settle() {
        drone->transform().SetPosition(Vector3(-1.0f, 1.0f, -2.0f));
        Frames(1);
    }

    // A target with health on the enemy layer. Every shot that lands pushes a body, so it stands
    // still on a kinematic one unless the test wants to see it pushed.
    template <typename T = HitRecorder>
    T& Target(Vector3 at, bool pushed = false) {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        o.AddComponent<Rigidbody2D>(
            {.bodyType = pushed ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
        Base_Data& health = o.AddComponent<Base_Data>();
        health.maxHp = health.hp = 1000.0f;
        return o.AddComponent<T>();
    }

    // A joystick held at that direction.
    void Stick(Vector2 direction) {
        GameObject& o = GameObject::Create("Joystick");
        GameObject& knob = GameObject::Create("Knob", {.parent = &o.transform()});
        knob.transform().SetLocalPosition(Vector3(direction.x, direction.y, 0.0f));
        o.AddComponent<Joystick>({.handler = &knob.transform()});
    }

    engine::AnimationState& Skeleton() { return drone->GetComponentInChildren<SkeletonAnimator>(true)->state(); }

    static int Played(const std::string& key) {
        int n = 0;
        for (const auto& r : AudioSystem::Get().plays()) n += r.clip == "test_" + key ? 1 : 0;
        return n;
    }

    DroneDatabase* database = nullptr;
    std::unique_ptr<DroneData> saved;
    GamePlay_LoadCharacter* loader = nullptr;
    GameObject* hero = nullptr;
    GameObject* drone = nullptr;
};

}  // namespace dronetest
