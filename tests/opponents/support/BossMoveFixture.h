/*
 * Builds on the base fixture's scene: its constructor runs first and leaves a bare hero, which
 * this one turns into a target with a body, a collider, health data and a hit recorder. It then
 * closes the arena with four walls. A test calls BossBody for a half-built boss, adds the move
 * under test, activates it and lets time run. Results are read from the recorded hits, the boss's
 * position and its named children.
 */
#pragma once
// A small arena for the boss moves: four "Wall" sides 15 units out, a hero that records the hits
// it takes, counted templates for the marks and effects, and a stub skeleton whose animations
// carry events at known times.
#include <gtest/gtest.h>

#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "battle/waves/Wall.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/support/BossFixture.h"

namespace bosstest {

class Hurt : public engine::Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    // Only notes the damage, in order of arrival, and takes nothing off the health in Base_Data.
    void TakeDamage(Damager* d) override { hits.push_back(d->damage); }
};

// Registered once at static initialization, before a fixture needs the skeleton by name. The event
// times are what tests count on: "attack" raises "hit" twice, at 0.2 and 0.4 seconds, while
// "single" raises it once at 0.3.
inline const bool moveSkeletons = [] {
    using engine::SkeletonAnimationData;
    engine::AnimationAssets::AddSkeletons({engine::SkeletonData{
        .name = "moves_test",
        .animations = {{.name = "idle", .duration = 1.0f, .loop = true},
                       {.name = "attack", .duration = 0.6f, .events = {{.name = "hit", .time = 0.2f}, {.name = "hit", .time = 0.4f}}},
                       {.name = "single", .duration = 0.6f, .events = {{.name = "hit", .time = 0.3f}}},
                       {.name = "up", .duration = 0.8f, .events = {{.name = "up", .time = 0.5f}}},
                       {.name = "down", .duration = 0.6f, .events = {{.name = "land", .time = 0.15f}}},
                       {.name = "roll_up", .duration = 0.4f},
                       {.name = "roll", .duration = 0.5f, .loop = true},
                       {.name = "roll_back", .duration = 0.4f},
                       {.name = "other", .duration = 0.5f, .events = {{.name = "x", .time = 0.1f}}},
                       {.name = "die", .duration = 1.0f, .events = {{.name = "split", .time = 0.5f}}},
                       {.name = "kamikaze", .duration = 0.6f}}}});
    return true;
}();

class BossMoveFixture : public BossFixture {
protected:
    BossMoveFixture() {
        Pools();
        hero->SetLayer(engine::LayerMask::NameToLayer("Hero"));
        heroBody = &hero->AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f});
        hero->AddComponent<engine::CircleCollider2D>({.radius = 0.3f});
        // The set-up hook is called by hand, after healthy has been given its value of 10.
        hero->AddComponent<Base_Data>({.healthy = 10}).OnObjectInited();
        hurt = &hero->AddComponent<Hurt>();
        for (engine::Vector3 side : {engine::Vector3{15, 0, 0}, {-15, 0, 0}, {0, 15, 0}, {0, -15, 0}}) {
            auto& wall = engine::GameObject::Create("Side", {.layer = engine::LayerMask::NameToLayer("Wall")});
            wall.transform().SetPosition(side);
            // The sides at x = 15 and -15 stand upright, 1 wide and 31 high; the other two lie
            // flat, 31 by 1. Each box reaches 15.5 units either way along its length, so the sides
            // overlap at the corners and leave no gap. The inner faces are 14.5 units from the
            // origin.
            const bool vertical = side.x != 0.0f;
            wall.AddComponent<engine::BoxCollider2D>({.size = vertical ? engine::Vector2{1, 31} : engine::Vector2{31, 1}});
            wall.AddComponent<Wall>();
        }
    }

    // An inactive boss at `at` with a body, a mover, a stub skeleton and a body part that turns;
    // the caller adds its move and switches it on.
    engine::GameObject& BossBody(engine::Vector3 at, float radius = 0.5f) {
        // Created inactive so that nothing on the boss starts before its children and the caller's
        // move are in place.
        auto& boss = engine::GameObject::Create("Boss", {.layer = engine::LayerMask::NameToLayer("Boss"), .active = false});
        boss.transform().SetPosition(at);
        // Rotation is frozen so that collisions can't spin the boss; turning is left to the "Body"
        // child.
        boss.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        boss.AddComponent<engine::CircleCollider2D>({.radius = radius});
        boss.AddComponent<CharacterPointerMovement>({.speed = 5.0f, .distanceStop = 0.05f});
        auto& skin = engine::GameObject::Create("Skin", {.parent = &boss.transform()});
        skin.AddComponent<engine::SkeletonAnimator>({.skeletonData = "moves_test", .animationName = "idle"});
        engine::GameObject::Create("Body", {.parent = &boss.transform()});
        return boss;
    }
    // Looks a child up by name, such as "Skin" or "Body" from BossBody.
    static engine::Transform* Part(engine::GameObject& boss, const char* name) { return boss.transform().Find(name); }
    static engine::Vector3 At(const engine::GameObject& o) { return o.transform().position(); }

    engine::Rigidbody2D* heroBody = nullptr;
    Hurt* hurt = nullptr;
};

}  // namespace bosstest
