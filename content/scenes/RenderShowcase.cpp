/*
 * Builds a demo scene in code: a camera, then groups of objects that share no state with one
 * another. Registration hands Build to the scene registry under a name; Build creates the objects
 * and attaches the small behaviours defined here, which change them in Update. Orbit, BarCycle and
 * FlashPulse work from the running clock, while Spin adds a step per frame. BarCycle and
 * FlashPulse look up a component on their own object, so Build has to put that component there
 * too.
 */
#include "content/scenes/RenderShowcase.h"

#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenFlash.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/time/Time.h"

using namespace engine;

namespace content {
namespace {

// Circles a centre point at a steady speed.
class Orbit : public Behaviour {
public:
    struct Def {
        Vector3 center;
        float radius = 2.0f;
        float degreesPerSecond = 90.0f;
        float phase = 0.0f;
    };
    explicit Orbit(const Def& d) : def_(d) {}
    void Update() override {
        // The angle comes from the clock and not from the last position, so it doesn't drift with
        // the frame rate. With the defaults, one second gives 90 degrees, which puts the object 2
        // units straight above the centre.
        float a = (def_.phase + def_.degreesPerSecond * Time::time()) * Mathf::Deg2Rad;
        transform().SetPosition(def_.center + Vector3(std::cos(a), std::sin(a), 0.0f) * def_.radius);
    }

private:
    Def def_;
};

class Spin : public Behaviour {
public:
    struct Def {
        float degreesPerSecond = 60.0f;
    };
    explicit Spin(const Def& d) : def_(d) {}
    // Scaling by the frame time makes the speed hold per second: at 60 degrees and a frame of 0.02
    // s the step is 1.2 degrees.
    void Update() override { transform().Rotate(0.0f, 0.0f, def_.degreesPerSecond * Time::deltaTime()); }

private:
    Def def_;
};

// Drains and refills a bar through its property block, as damage and healing would.
class BarCycle : public Behaviour {
public:
    struct Def {
        float period = 3.0f;
        float phase = 0.0f;
    };
    explicit BarCycle(const Def& d) : def_(d) {}
    void Update() override {
        // The phase is a fraction of a cycle, not an angle, and the period is a divisor, so it
        // mustn't be zero. With a period of 3 and no phase, 1.5 s gives 0.5.
        float t = Mathf::Repeat(Time::time() / def_.period + def_.phase, 1.0f);
        MaterialPropertyBlock block;
        // Over one cycle the fill goes from 1 down to 0.2 at the halfway point and back; at t =
        // 0.25 it is 0.6. The bar is never shown empty.
        block.SetFloat("_Fill", 1.0f - 0.8f * Mathf::PingPong(t * 2.0f, 1.0f));
        GetComponent<SpriteRenderer>()->SetPropertyBlock(block);
    }

private:
    Def def_;
};

// A short white flash every few seconds, with a click.
class FlashPulse : public Behaviour {
public:
    void Update() override {
        float t = Mathf::Repeat(Time::time(), 3.0f);
        // The alpha starts at 0.35 and falls to zero in a quarter of a second, so at t = 0.125 it
        // is 0.175; for the rest of the three seconds the flash is invisible.
        GetComponent<ScreenFlash>()->color = Color(1, 1, 1, t < 0.25f ? 0.35f * (1.0f - t / 0.25f) : 0.0f);
        // The phase drops below the last one only when it wraps, which gives one sound per cycle
        // however many frames the flash lasts.
        if (t < last_) {
            if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(AudioClips::Get("explosion"), 0.6f);
        }
        last_ = t;
    }

private:
    float last_ = 0.0f;
};

GameObject& At(const char* name, const Vector3& p, Transform* parent = nullptr) {
    auto& obj = GameObject::Create(name, {.parent = parent});
    obj.transform().SetPosition(p);
    return obj;
}

void Build(Scene&) {
    auto& cam = At("Main Camera", {0, 0, -10});
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>({.id = "main", .fitWidth = 5.4f, .backgroundColor = Color(0.08f, 0.09f, 0.12f)});

    At("Floor", {0, 0, 5}).AddComponent<SpriteRenderer>(
        {.sprite = "ground", .color = Color(0.55f, 0.6f, 0.55f), .sortingLayer = "Background",
         .drawMode = SpriteDrawMode::Tiled, .size = {10.8f, 19.2f}});

    // The hero circles the middle, leaving a trail, with its health bar above it.
    auto& hero = At("Hero", {0, 0, 0});
    hero.AddComponent<SpriteRenderer>({.sprite = "hero", .sortingLayer = "Characters"});
    hero.AddComponent<Orbit>({.center = {0, -1, 0}, .radius = 2.2f, .degreesPerSecond = 80});
    // At 80 degrees per second, 0.6 s of trail covers 48 degrees of the circle. The two colours
    // differ in alpha alone, so the tail fades without changing hue.
    hero.AddComponent<TrailRenderer>({.time = 0.6f, .startWidth = 0.5f, .endWidth = 0.0f,
                                      .startColor = Color(0.25f, 0.66f, 0.96f, 0.8f),
                                      .endColor = Color(0.25f, 0.66f, 0.96f, 0.0f), .sortingLayer = "Default"});
    // The hero is still at the origin here, so the bar's position is also its offset from the
    // hero, which it keeps as Orbit moves its parent.
    auto& bar = At("HealthBar", {0, 0.75f, 0}, &hero.transform());
    bar.AddComponent<SpriteRenderer>({.sprite = "health_bar", .sortingLayer = "Foreground"});
    bar.AddComponent<BarCycle>({});

    // A ring of enemies of every shape, each with its own bar; the runner on the left is the same
    // sprite turned 180 degrees about the vertical axis, so it faces the other way.
    const char* enemies[] = {"enemy", "enemy_runner", "enemy_tank", "enemy_shooter", "enemy_spiky", "boss"};
    // Paired with the names by index: a new enemy needs an entry in both arrays and a higher loop
    // bound.
    const Vector3 spots[] = {{-3.6f, 5.6f, 0}, {-1.2f, 5.8f, 0}, {1.3f, 5.6f, 0}, {3.7f, 5.8f, 0}, {-3.4f, 3.2f, 0},
                             {2.6f, 2.6f, 0}};
    for (int i = 0; i < 6; ++i) {
        auto& e = At(enemies[i], spots[i]);
        e.AddComponent<SpriteRenderer>({.sprite = enemies[i], .sortingLayer = "Characters"});
        if (i == 4 || i == 5) e.AddComponent<Spin>({.degreesPerSecond = i == 4 ? 90.0f : -25.0f});
        // Beside, not under, the enemy: the spinning ones would turn their bars with them.
        auto& ebar = At("Bar", spots[i] + Vector3(0, i == 5 ? 1.5f : 0.65f, 0));
        ebar.AddComponent<SpriteRenderer>({.sprite = "health_bar_enemy", .sortingLayer = "Foreground"});
        // Periods run from 2 to 4.5 s and phases from 0 to 0.85, which keeps the bars out of step;
        // the third has 3 s and 0.34.
        ebar.AddComponent<BarCycle>({.period = 2.0f + 0.5f * static_cast<float>(i), .phase = 0.17f * static_cast<float>(i)});
    }
    auto& arrowRight = At("Arrow", {1.6f, 1.4f, 0});
    arrowRight.AddComponent<SpriteRenderer>({.sprite = "bullet_arrow", .sortingLayer = "Characters"});
    arrowRight.transform().SetLocalScale({3, 3, 1});
    auto& arrowLeft = At("Arrow Mirrored", {-1.6f, 1.4f, 0});
    arrowLeft.AddComponent<SpriteRenderer>({.sprite = "bullet_arrow", .color = Color(1, 0.8f, 0.4f),
                                            .sortingLayer = "Characters"});
    arrowLeft.transform().SetLocalScale({3, 3, 1});
    arrowLeft.transform().SetRotation(Quaternion::Euler(0, 180, 0));

    // Bullets on a circle.
    for (int i = 0; i < 8; ++i) {
        auto& b = At("Bullet", {0, 0, 0});
        b.AddComponent<SpriteRenderer>({.sprite = i % 2 ? "bullet" : "bullet_enemy", .sortingLayer = "Effects"});
        // Eight steps of 45 degrees close the circle, and the shared speed keeps the spacing; the
        // fourth bullet starts at 135. With another count the step has to change too.
        b.AddComponent<Orbit>({.center = {0, -1, 0}, .radius = 1.0f, .degreesPerSecond = -160,
                               .phase = 45.0f * static_cast<float>(i)});
    }

    // A skeleton stand-in attacking in a loop, its animation shown under it.
    auto& fighter = At("Fighter", {-0.9f, 3.4f, 0});
    auto& skeleton = fighter.AddComponent<SkeletonAnimator>({.skeletonData = "generic"});
    fighter.AddComponent<SkeletonRenderer>({.sortingLayer = "Characters"});
    skeleton.SetAnimationName("attack");

    // Pickups and icons in a row along the bottom.
    const char* items[] = {"coin", "gem", "exp_orb", "heart", "chest", "magnet", "icon_star", "icon_settings"};
    for (int i = 0; i < 8; ++i) {
        At(items[i], {-4.2f + 1.2f * static_cast<float>(i), -6.8f, 0})
            .AddComponent<SpriteRenderer>({.sprite = items[i], .sortingLayer = "Characters"});
    }

    // A laser zigzag and a looped outline.
    At("Laser", {0, 0, 0}).AddComponent<LineRenderer>(
        {.positions = {{-4.8f, -4.2f, 0}, {-2.4f, -3.2f, 0}, {0, -4.4f, 0}, {2.4f, -3.2f, 0}, {4.8f, -4.2f, 0}},
         .startWidth = 0.18f, .endWidth = 0.06f, .startColor = Color(0.67f, 0.96f, 1.0f),
         .endColor = Color(0.1f, 0.74f, 0.99f, 0.6f), .sortingLayer = "Effects"});
    At("Zone", {0, 0, 0}).AddComponent<LineRenderer>(
        {.positions = {{-4.9f, -5.6f, 0}, {4.9f, -5.6f, 0}, {4.9f, 7.4f, 0}, {-4.9f, 7.4f, 0}},
         .startWidth = 0.05f, .endWidth = 0.05f, .startColor = Color(1, 1, 1, 0.3f), .endColor = Color(1, 1, 1, 0.3f),
         .loop = true});

    // Looping bursts: sparks and stars.
    auto& sparks = At("Sparks", {-2.6f, -1.0f, 0});
    // With a rate of zero the burst of 24 is the only source. The longest life, 0.9 s, is shorter
    // than the 1 s cycle, so one burst is gone before the next.
    sparks.AddComponent<ParticleSystem>({.duration = 1.0f, .loop = true, .startLifetime = MinMax(0.5f, 0.9f),
                                         .startSpeed = MinMax(1.5f, 3.5f), .startSize = MinMax(0.2f, 0.35f),
                                         .startColor = Color(1.0f, 0.75f, 0.2f),
                                         .startRotation = MinMax(0.0f, 6.28f), .rateOverTime = 0.0f,
                                         .bursts = {{0.0f, 24}}, .shapeRadius = 0.15f, .sprite = "particle_spark",
                                         .sortingLayer = "Effects"});
    auto& stars = At("Stars", {2.6f, -1.0f, 0});
    // The steady rate adds 18 stars in 1.5 s to the burst of 10, so 28 come out per cycle.
    stars.AddComponent<ParticleSystem>({.duration = 1.5f, .loop = true, .startLifetime = MinMax(0.8f, 1.4f),
                                        .startSpeed = MinMax(0.4f, 1.4f), .startSize = MinMax(0.15f, 0.35f),
                                        .startColor = Color(0.75f, 0.55f, 1.0f, 0.9f),
                                        .startRotation = MinMax(0.0f, 6.28f), .rateOverTime = 12.0f,
                                        .bursts = {{0.0f, 10}}, .shapeRadius = 0.4f, .sprite = "particle_star",
                                        .sortingLayer = "Effects"});

    auto& flash = At("Flash", {0, 0, 0});
    flash.AddComponent<ScreenFlash>({.sortingLayer = "UI", .sortingOrder = 100});
    flash.AddComponent<AudioSource>({.clip = "gameplay", .volume = 0.3f, .loop = true, .playOnAwake = true});
    flash.AddComponent<FlashPulse>();
}

}  // namespace

void RegisterRenderShowcase() { SceneRegistry::Register(kRenderShowcase, Build); }

}  // namespace content
