#pragma once
// A hero in play for the arsenal's tests: the hero fixture's run and hero, on the game's own
// physics layers, with a body that meets triggers, crits switched off, and targets that record
// every hit they take. Around it: target dummies with bodies and health, a boss dummy, a fixed
// play camera "main", a seeded random source, and a record of the sounds played and the log.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/HeroFixture.h"
#include "battle/camera/CameraManager.h"
#include "battle/damage/Base_Data.h"
#include "core/audio/AudioManager.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "opponents/bosses/Boss_Data.h"
#include "opponents/bosses/Boss_TakeDamage.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace arsenaltest {

using namespace engine;

// A target that never falls and remembers each hit: when, how much, and from which attacker.
class HitRecorder : public Behaviour, public IDamageable {
public:
    struct Hit {
        float time = 0.0f;
        float damage = 0.0f;
        const Component* taker = nullptr;
    };
    std::vector<Hit> hits;
    void TakeDamage(Damager* damager) override {
        if (damager) hits.push_back({Time::time(), damager->damage, damager->taker.Get()});
    }
    // The hits of one kind of attacker.
    template <typename T>
    std::vector<Hit> Of() const {
        std::vector<Hit> out;
        for (const Hit& h : hits) {
            if (dynamic_cast<const T*>(h.taker)) out.push_back(h);
        }
        return out;
    }
    template <typename T>
    int From() const {
        int n = 0;
        for (const Hit& h : hits) n += dynamic_cast<const T*>(h.taker) ? 1 : 0;
        return n;
    }
};

class ArsenalFixture : public herotest::HeroFixture {
protected:
    ArsenalFixture() {
        std::optional<std::string> text = Resources::ReadContentFile(PhysicsWorld::kLayerTableFile);
        std::optional<PhysicsLayerTable> layers =
            text ? PhysicsLayerTable::FromJson(*text, PhysicsWorld::kLayerTableFile) : std::nullopt;
        if (layers) PhysicsWorld::Current()->SetLayerTable(*layers);
        // No roll lands: every packet is the hero's plain damage.
        EquipmentValues::current.percentageCrit = -3;
        Random::InitState(7);
        AudioSystem::Get().ClearPlays();
    }

    // The play camera: 5 units up and down from its centre at the origin.
    Camera& MainCamera(float size = 5.0f) {
        GameObject& view = GameObject::Create("Camera");
        Camera& cam = view.AddComponent<Camera>({.orthographicSize = size});
        view.AddComponent<CameraManager>({.id = "main"});
        return cam;
    }
    // Sounds by key, heard through the game's audio manager.
    void Sounds(std::initializer_list<const char*> keys) {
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

    // An enemy that can be pushed and pulled and can fall (hp 0).
    HitRecorder& Dummy(Vector3 at, float radius = 0.2f) {
        HitRecorder& target = Enemy(at);
        target.GetComponent<CircleCollider2D>()->SetRadius(radius);
        target.gameObject().AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        Base_Data& health = target.gameObject().AddComponent<Base_Data>();
        health.maxHp = health.hp = 1000.0f;
        return target;
    }
    // A boss with health 1e6 that takes the boss bonus of the upgrade bought before it was made.
    Boss_Data& BossDummy(Vector3 at) {
        GameObject& o = GameObject::Create("Boss", {.layer = LayerMask::NameToLayer("Boss")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.5f});
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        Boss_Data& boss = o.AddComponent<Boss_Data>();
        boss.maxHp = boss.hp = 1e6f;
        o.AddComponent<Boss_TakeDamage>();
        return boss;
    }

    // The hero's object with every part it has in play and a body, not yet set up.
    GameObject& HeroObject() {
        GameObject& o = GameObject::Create("Hero");
        AddHeroParts(o);
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        return o;
    }
    // Given its table and taken into play.
    void Begin(GameObject& hero, HeroDatabase& database) {
        hero.GetComponent<Hero_Data>()->database = &database;
        hero.GetComponent<ObjectInit>()->InitObject();
        Watch(hero);
    }

    HitRecorder& Enemy(Vector3 at) {
        GameObject& o = GameObject::Create("Enemy", {.layer = LayerMask::NameToLayer("Enemy")});
        o.transform().SetPosition(at);
        o.AddComponent<CircleCollider2D>({.radius = 0.2f});
        return o.AddComponent<HitRecorder>();
    }

    LogCapture log;
};

}  // namespace arsenaltest
