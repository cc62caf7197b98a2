#pragma once
// A hero in play for the arsenal's tests: the hero fixture's run and hero, on the game's own
// physics layers, with a body that meets triggers, crits switched off, and targets that record
// every hit they take.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/hero/HeroFixture.h"
#include "engine/assets/Resources.h"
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
};

}  // namespace arsenaltest
