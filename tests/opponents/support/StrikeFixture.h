#pragma once
// The scene for the enemy skills and the bosses' strikes: the boss fixture's play scene with a hero
// that records its hits, stub skeletons and animators that raise the events the moves wait for,
// templates that record their copies, and a small arena closed by walls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/damage/Base_Data.h"
#include "battle/damage/IDamageable.h"
#include "battle/damage/IObjectInit.h"
#include "battle/damage/ObjectInit.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Burn.h"
#include "battle/waves/Wall.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "opponents/support/BossFixture.h"

namespace striketest {

using namespace engine;

class Hurt : public Behaviour, public IDamageable {
public:
    std::vector<float> hits;
    std::vector<float> times;
    void TakeDamage(Damager* d) override {
        hits.push_back(d->damage);
        times.push_back(Time::time());
    }
};

// Every copy switched on, with the time.
struct Taken {
    // Good while the copy lives; Boss 1's balls are destroyed when they end.
    GameObject* object;
    float time;
    std::string name;
};
class Recorder : public Behaviour {
public:
    static inline std::vector<Taken> taken;
    static int Of(const std::string& name) {
        int n = 0;
        for (const Taken& t : taken)
            if (t.name == name) ++n;
        return n;
    }
    static std::vector<Taken> All(const std::string& name) {
        std::vector<Taken> out;
        for (const Taken& t : taken)
            if (t.name == name) out.push_back(t);
        return out;
    }
    void OnEnable() override { taken.push_back({&gameObject(), Time::time(), gameObject().name}); }
};
// Counts its set-ups.
class Setups : public Behaviour, public IObjectInit {
public:
    // Every set-up of any copy, hooks or none.
    static inline int total = 0;
    int inits = 0;
    void OnEnable() override { inits = 0; }
    void OnObjectInited() override {
        ++inits;
        ++total;
    }
};

inline const bool assets = [] {
    AnimationAssets::AddSkeletons({SkeletonData{.name = "strike_test",
                                                .animations = {{.name = "idle", .duration = 1.0f, .loop = true},
                                                               {.name = "skill", .duration = 0.6f, .events = {{.name = "go", .time = 0.3f}}},
                                                               {.name = "quiet", .duration = 0.6f}}}});
    AnimationAssets::AddControllers(ParseAnimatorControllers(R"({"controllers": [
      {"name": "strike_test_cast", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "attack", "length": 0.5, "events": [{"time": 0.5, "function": "FireEvent", "string": "attack"}]},
        {"name": "attack2", "length": 0.5, "events": [{"time": 0.5, "function": "FireEvent", "string": "return"}]}]},
      {"name": "strike_test_mirror", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "attack", "length": 0.5, "events": [{"time": 0.2, "function": "FireEvent", "string": "fire"}]}]},
      {"name": "strike_test_mark", "defaultState": "warning", "states": [
        {"name": "warning", "length": 1.0, "events": [{"time": 1.0, "function": "FireEvent", "string": "strike"},
                                                      {"time": 1.0, "function": "OffWarning"}]}]},
      {"name": "strike_test_magic", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": true},
        {"name": "PreloadBulletSkillBoss", "length": 0.5, "events": [{"time": 0.5, "function": "PreludeBullet"}]}]},
      {"name": "strike_test_turret", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1.0, "loop": true}, {"name": "appear", "length": 0.4},
        {"name": "attack", "length": 0.25, "events": [{"time": 0.0, "function": "FireEvent", "string": "attack"}]},
        {"name": "disappear", "length": 0.3}]}]})",
                                                             "strike test"));
    return true;
}();

class StrikeFixture : public bosstest::BossFixture {
public:
    StrikeFixture() {
        Recorder::taken.clear();
        hero->SetLayer(LayerMask::NameToLayer("Hero"));
        hero->AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        hero->AddComponent<CircleCollider2D>({.radius = 0.3f});
        hurt = &hero->AddComponent<Hurt>();
        PlaceHero({0, 10, 0});
    }
    static std::uint32_t HeroMask() { return LayerMask::GetMask("Hero"); }
    void PlaceHero(Vector3 at) {
        hero->transform().SetPosition(at);
        hero->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    }
    // A recorded template; `build` adds what the case needs.
    static TemplateRef Plain(const std::string& name, std::function<void(GameObject&)> build = {}, const char* layer = "Default") {
        Templates::Register(name, [name, build, layer]() -> GameObject& {
            auto& o = GameObject::Create(name, {.layer = LayerMask::NameToLayer(layer)});
            o.AddComponent<Recorder>();
            if (build) build(o);
            return o;
        });
        return Templates::Get(name);
    }
    // A shot that flies, on the enemies' bullet layer.
    static void Flying(GameObject& o, float radius = 0.2f, float speed = 10.0f) {
        o.AddComponent<Rigidbody2D>({.gravityScale = 0.0f});
        o.AddComponent<CircleCollider2D>({.radius = radius, .isTrigger = true});
        o.AddComponent<PointerMovement>({.speed = speed, .layerBlock = LayerMask::GetMask("Wall")});
    }
    // An inactive object with a stub skeleton; the caller adds its parts and switches it on.
    GameObject& Actor(const char* name, Vector3 at) {
        GameObject& o = GameObject::Create(name, {.active = false});
        o.transform().SetPosition(at);
        GameObject& skin = GameObject::Create("Skin", {.parent = &o.transform()});
        skeleton = &skin.AddComponent<SkeletonAnimator>({.skeletonData = "strike_test", .animationName = "idle"});
        return o;
    }
    // A closed box of walls, `half` units from the origin on each side; each side's line runs along
    // its up axis, so its right axis is its normal.
    void Arena(float half) {
        auto side = [&](Vector3 at, float degrees, Vector2 a, Vector2 b) {
            GameObject& w = GameObject::Create("Wall", {.layer = LayerMask::NameToLayer("Wall")});
            w.transform().SetPosition(at);
            w.transform().SetRotation(Quaternion::Euler(0, 0, degrees));
            w.AddComponent<EdgeCollider2D>({.points = {a, b}});
            w.AddComponent<::Wall>();
        };
        side({half, 0, 0}, 0.0f, {0, -half}, {0, half});
        side({-half, 0, 0}, 0.0f, {0, -half}, {0, half});
        side({0, half, 0}, 90.0f, {0, -half}, {0, half});
        side({0, -half, 0}, 90.0f, {0, -half}, {0, half});
    }

    Hurt* hurt = nullptr;
    SkeletonAnimator* skeleton = nullptr;
};

}  // namespace striketest
