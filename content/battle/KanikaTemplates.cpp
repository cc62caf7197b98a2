#include "content/battle/KanikaTemplates.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "arsenal/heroes/kanika/Kanika_Attack.h"
#include "arsenal/heroes/kanika/Kanika_FindTarget.h"
#include "arsenal/heroes/kanika/Kanika_Skill.h"
#include "arsenal/heroes/kanika/Kanika_VortexLaser_Attack.h"
#include "arsenal/heroes/kanika/RollBallLaser.h"
#include "battle/projectiles/Laser.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kLooks = "battle/kanika.json";
// The beams reach as far as the lasers look for enemies.
constexpr float kBeamLength = 10.0f;
constexpr float kBeamWidth = 0.22f;
constexpr float kEmitterRadius = 0.45f;
constexpr int kVortexLasers = 7;
constexpr int kSkillBalls = 6;
constexpr float kBallRadius = 1.8f;
constexpr float kLaserDelay = 0.5f;

std::uint32_t Targets() { return engine::LayerMask::GetMask("Enemy", "Boss"); }
int Shots() { return engine::LayerMask::NameToLayer("HeroBullet"); }

GameObject& Child(const char* name, GameObject& parent, bool active = true) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = Shots(), .active = active});
}

void Look(GameObject& o, const char* sprite, Vector3 at = Vector3::zero) {
    GameObject& look = Child("Look", o);
    look.transform().SetLocalPosition(at);
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = "Effects"});
}

// A beam along its up axis from its origin, with a body of its own so that turning it does not
// rebuild the hero's shapes.
GameObject& Beam(const char* name, GameObject& parent, const char* sprite, float length, float width) {
    GameObject& beam = Child(name, parent, false);
    beam.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    beam.AddComponent<engine::BoxCollider2D>(
        {.size = {width, length}, .offset = {0.0f, length * 0.5f}, .isTrigger = true});
    Look(beam, sprite, Vector3(0.0f, length * 0.5f, 0.0f));
    return beam;
}

Vector3 OnCircle(int i, int n, float radius) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    return Vector3(std::cos(a), std::sin(a), 0.0f) * radius;
}

Kanika_Attack& Lasers(GameObject& heading) {
    GameObject& weapon = Child("KanikaLasers", heading);
    GameObject& emitters = Child("Emitters", weapon);
    for (int i = 0; i < Kanika_Attack::kLasers; ++i) {
        GameObject& emitter = Child("Emitter", emitters);
        emitter.transform().SetLocalPosition(OnCircle(i, Kanika_Attack::kLasers, kEmitterRadius));
        GameObject& beam = Beam("Laser", emitter, "kanika_beam", kBeamLength, kBeamWidth);
        beam.AddComponent<Laser>();
        // The beam's animation shines and ends on "Off".
        beam.AddComponent<engine::Animator>({.controller = "KanikaBeam"});
        beam.AddComponent<AnimatorEventCatcher>();
        Look(emitter, "kanika_emitter");
    }
    weapon.AddComponent<Kanika_FindTarget>({.layerTarget = Targets()});
    Kanika_Attack& attack =
        weapon.AddComponent<Kanika_Attack>({.lazersParent = &emitters, .timeDelayToAttack = kLaserDelay});
    emitters.AddComponent<RollBallLaser>({.attack = &attack});
    return attack;
}

}  // namespace

void RegisterKanikaTemplates() {
    static bool controllers = false;
    if (engine::Sprites::Find("kanika_beam") && controllers) return;
    std::optional<std::string> text = engine::Resources::ReadContentFile(kLooks);
    if (!text) {
        engine::LogError("content: {} is missing; Kanika's lasers draw as labelled boxes", kLooks);
        return;
    }
    engine::Sprites::LoadLibrary(*text, kLooks);
    if (controllers) return;
    controllers = true;
    engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, kLooks));
}

void AddKanikaLasers(GameObject& heading) { Lasers(heading); }

void AddKanikaArsenal(GameObject& hero, GameObject& heading) {
    // The ring of the skill, hidden by its animator until the skill calls it.
    GameObject& holder = Child("LaserSkill", hero);
    auto& animator = holder.AddComponent<engine::Animator>({.controller = "KanikaBallRing"});
    GameObject& balls = Child("Balls", holder, false);
    std::vector<GameObject*> ballsList;
    for (int i = 0; i < kSkillBalls; ++i) {
        GameObject& ball = Child("Ball", balls);
        ball.transform().SetLocalPosition(OnCircle(i, kSkillBalls, kBallRadius));
        Look(ball, "kanika_ball");
        GameObject& beam = Beam("BallLaser", ball, "kanika_ball_beam", 1.6f, 0.18f);
        beam.transform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, -90.0f + 360.0f * i / kSkillBalls}));
        beam.SetActive(true);
        beam.AddComponent<Laser>().layerTarget = Targets();
        ballsList.push_back(&ball);
    }
    // The skill first: the lasers look for it when they wake.
    hero.AddComponent<Kanika_Skill>({.parentLaserSkill = &balls, .animator = &animator});
    Kanika_Attack& attack = Lasers(heading);
    balls.AddComponent<RollBallLaserSkill>({.attack = &attack, .ballsList = ballsList});

    GameObject& vortexWeapon = Child("KanikaVortex", hero);
    GameObject& vortexParent = Child("VortexLasers", vortexWeapon, false);
    std::vector<LaserVortex*> lasers;
    for (int i = 0; i < kVortexLasers; ++i) {
        GameObject& laser = Child("VortexLaser", vortexParent);
        laser.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
        laser.AddComponent<engine::BoxCollider2D>({.size = {0.24f, 1.1f}, .isTrigger = true});
        Look(laser, "kanika_vortex_laser");
        lasers.push_back(&laser.AddComponent<LaserVortex>({.layerTarget = Targets()}));
    }
    vortexWeapon.AddComponent<Kanika_VortexLaser_Attack>({.laserVortexParent = &vortexParent, .laserVortexs = lasers});
}

}  // namespace content
