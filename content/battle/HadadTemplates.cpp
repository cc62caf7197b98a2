/*
 * Builds the bolt, the cloud and the lightning ring as templates and hangs Hadad's weapons on a
 * hero. RegisterHadadTemplates loads the looks and stores one builder per piece; the weapons and
 * the cloud then take those pieces by template name as the source they spawn from. The names given
 * to Register and to Get must therefore match letter for letter, and registration has to come
 * before a hero is built. A companion gets the staff alone, while the player's hero gets the
 * skill, the staff and the ring.
 */
#include "content/battle/HadadTemplates.h"


#include "arsenal/heroes/hadad/CircleLightning.h"
#include "arsenal/heroes/hadad/CircleLightning_Attack.h"
#include "arsenal/heroes/hadad/CloundThunder_Hadad_Skill.h"
#include "arsenal/heroes/hadad/Hadad_Attack.h"
#include "arsenal/heroes/hadad/Hadad_FindTarget.h"
#include "arsenal/heroes/hadad/Hadad_Skill.h"
#include "arsenal/heroes/hadad/LightningStrike_Hadad.h"
#include "content/battle/FighterKit.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/hadad.json";
constexpr float kStaffDelay = 0.4f;
constexpr float kRingDelay = 0.5f;
// The ring at its pooled scale 1; the talent's sizes scale it up from there.
constexpr float kRingRadius = 2.0f;

GameObject& MakeBolt() {
    GameObject& o = GameObject::Create("HadadLightning", {.layer = ShotLayer()});
    ShotLook(o, "hadad_bolt");
    // Its strike animation lands each link's hit ("TakeDamage") and plays again after a jump.
    o.AddComponent<engine::Animator>({.controller = "HadadLightning"});
    o.AddComponent<LightningStrike_Hadad>();
    return o;
}

GameObject& MakeCloud() {
    GameObject& o = GameObject::Create("HadadThunderCloud", {.layer = ShotLayer()});
    ShotLook(o, "hadad_cloud");
    // The cloud throws the same bolt as the staff. The template is looked up when a cloud is
    // built, so "HadadLightning" must be registered by then.
    o.AddComponent<CloundThunder_Hadad_Skill>({.lightningSource = engine::Templates::Get("HadadLightning")});
    return o;
}

// Hangs one spark emitter on a child of the ring, so a ring can carry several with different
// settings. A steady stream comes from rate and a sudden pop from burst, and either may be zero.
// At a lifetime of 0.3, a rate of 80 keeps about 24 sparks alive, as many as the burst of 24
// throws at once.
engine::ParticleSystem& Sparks(GameObject& ring, const char* name, float speed, float rate, int burst) {
    GameObject& o = ShotChild(name, ring);
    engine::ParticleSystem::Def def{.duration = 1.0f,
                                    .loop = true,
                                    .startLifetime = 0.3f,
                                    .startSpeed = speed,
                                    .startSize = 0.18f,
                                    .startColor = engine::Color(0.85f, 0.93f, 1.0f, 1.0f),
                                    .rateOverTime = rate,
                                    .bursts = {},
                                    .shapeRadius = kRingRadius,
                                    .sprite = "hadad_spark",
                                    .sortingLayer = "Effects"};
    // A count of zero leaves the burst list empty instead of adding a burst without particles.
    if (burst > 0) def.bursts = {{.time = 0.0f, .count = burst}};
    return o.AddComponent<engine::ParticleSystem>(def);
}

GameObject& MakeRing() {
    GameObject& o = GameObject::Create("HadadCircleLightning", {.layer = ShotLayer()});
    ShotLook(o, "hadad_ring");
    // A body of its own: growing the ring rebuilds only its shape.
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    // The trigger and the sparks' emission circle share kRingRadius, so the area that hits and the
    // area that glows change together.
    o.AddComponent<engine::CircleCollider2D>({.radius = kRingRadius, .isTrigger = true});
    // Both emitters are made before CircleLightning, which is given their addresses. Glow drifts
    // about 0.15 units in its lifetime (0.5 x 0.3), while Burst flies about 1.5 (5.0 x 0.3).
    engine::ParticleSystem& glow = Sparks(o, "Glow", 0.5f, 80.0f, 0);
    engine::ParticleSystem& burst = Sparks(o, "Burst", 5.0f, 0.0f, 24);
    o.AddComponent<CircleLightning>({.particle1 = &glow, .particle2 = &burst});
    return o;
}

}  // namespace

void RegisterHadadTemplates() {
    LoadLooks(kLooks, "hadad_bolt", "Hadad's bolts draw as labelled boxes and never land");
    // The bolt goes in ahead of the cloud, whose builder asks for it by name.
    engine::Templates::Register("HadadLightning", []() -> GameObject& { return MakeBolt(); });
    engine::Templates::Register("HadadThunderCloud", []() -> GameObject& { return MakeCloud(); });
    engine::Templates::Register("HadadCircleLightning", []() -> GameObject& { return MakeRing(); });
}

// The tree is HadadStaff, then Arm, then PosAttack. Only the arm is handed over as the part to
// turn, so the tip, being its child, swings along and bolts start from the orb at any aim. The tip
// sits 0.72 up the arm and the staff's drawing is shifted by half of that, 0.36, which puts its
// lower end near the arm's pivot.
void AddHadadStaff(GameObject& hero) {
    GameObject& weapon = ShotChild("HadadStaff", hero);
    GameObject& arm = ShotChild("Arm", weapon);
    ShotLook(arm, "hadad_staff", Vector3(0.0f, 0.36f, 0.0f));
    GameObject& tip = ShotChild("PosAttack", arm);
    tip.transform().SetLocalPosition(Vector3(0.0f, 0.72f, 0.0f));
    ShotLook(tip, "hadad_staff_orb");
    // The finder is added before the attack, which keeps a pointer to it.
    auto& finder = weapon.AddComponent<Hadad_FindTarget>({.layerTarget = FoeMask()});
    weapon.AddComponent<Hadad_Attack>({.lightningSource = engine::Templates::Get("HadadLightning"),
                                       .body = &arm.transform(),
                                       .posAttack = &tip.transform(),
                                       .findTarget = &finder,
                                       .timeDelayToAttack = kStaffDelay});
}

void AddHadadArsenal(GameObject& hero) {
    // The skill first: the staff looks for it when it wakes.
    hero.AddComponent<Hadad_Skill>(
        {.thunderCloundSource = engine::Templates::Get("HadadThunderCloud"), .layerTarget = FoeMask()});
    AddHadadStaff(hero);
    GameObject& ring = ShotChild("CircleLightning", hero);
    // The ring weapon sits on a child of its own with its own delay, apart from the staff's
    // timing.
    ring.AddComponent<CircleLightning_Attack>({.cirlceLightningSource = engine::Templates::Get("HadadCircleLightning"),
                                               .layerTarget = FoeMask(),
                                               .timeDelayToAttack = kRingDelay});
}

}  // namespace content
