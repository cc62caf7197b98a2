/*
 * Builds the parts Andor fights with onto a hero that already exists: a sword with a trigger
 * circle ahead of it, a blade burst, and a roll with its spinning effect. Each function adds child
 * objects, puts components on them and links those by pointer, so a component is made before the
 * one that refers to it. Foes come from the same FoeMask throughout, and the slash and hit effects
 * are templates looked up by name.
 */
#include "content/battle/AndorTemplates.h"

#include "arsenal/heroes/andor/Andor_Attack.h"
#include "arsenal/heroes/andor/Andor_FindTarget.h"
#include "arsenal/heroes/andor/Andor_Skill.h"
#include "arsenal/heroes/andor/BladeUltimate_Attack.h"
#include "battle/damage/Collider_FindTarget.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

// The blade sweeps an arc ahead of the hero, wide enough to take in what presses on his sides.
constexpr float kBladeRadius = 1.4f;
constexpr float kBladeAhead = 0.8f;
constexpr float kSwingDelay = 0.3f;
constexpr float kBurstDelay = 0.5f;

}  // namespace

void AddAndorSword(GameObject& heading) {
    GameObject& sword = ShotChild("Sword", heading);
    GameObject& blade = ShotChild("Blade", sword);
    blade.transform().SetLocalPosition(Vector3(0.0f, kBladeAhead, 0.0f));
    auto& shape = blade.AddComponent<engine::CircleCollider2D>({.radius = kBladeRadius, .isTrigger = true});
    auto& inside = blade.AddComponent<Collider_FindTarget>({.col = &shape});
    // The attack is given two finders: this one on the sword itself and the one on the blade's
    // circle. Both must exist before it is added.
    auto& finder = sword.AddComponent<Andor_FindTarget>({.layerTarget = FoeMask()});
    sword.AddComponent<Andor_Attack>({.layerTarget = FoeMask(),
                                      .slashSource = engine::Templates::Get("Slash"),
                                      .body = &sword.transform(),
                                      .findTargets = &inside,
                                      .effectHit = engine::Templates::Get("HitEffect"),
                                      .findTarget = &finder,
                                      .timeDelayToAttack = kSwingDelay});
}

void AddAndorBurst(GameObject& hero) {
    GameObject& burst = ShotChild("BladeUltimate", hero);
    burst.AddComponent<BladeUltimate_Attack>({.bladeUltimateSource = engine::Templates::Get("Slash"),
                                              .layerTarget = FoeMask(),
                                              .timeDelayToAttack = kBurstDelay});
}

void AddAndorSkill(GameObject& hero) {
    GameObject& spin = ShotChild("Spin", hero, false);
    spin.AddComponent<engine::ParticleSystem>({.duration = 1.0f,
                                               .loop = true,
                                               .startLifetime = 0.35f,
                                               .startSpeed = 4.0f,
                                               .startSize = 0.3f,
                                               .startColor = engine::Color(0.75f, 0.9f, 1.0f, 0.9f),
                                               .rateOverTime = 60.0f,
                                               .shapeRadius = 1.2f,
                                               .sortingLayer = "Effects"});
    // The roll's finder sits on a child of the hero, not of the heading, and the skill on the hero
    // keeps a pointer to it.
    GameObject& reach = ShotChild("RollReach", hero);
    auto& roll = reach.AddComponent<Andor_RollFindTarget>({.layerTarget = FoeMask()});
    hero.AddComponent<Andor_Skill>({.effectSpin = &spin, .effectHit = engine::Templates::Get("HitEffect"), .roll = &roll});
}

void AddAndorArsenal(GameObject& hero, GameObject& heading) {
    // The skill first: the sword and the intake look for it when they wake.
    AddAndorSkill(hero);
    AddAndorSword(heading);
    AddAndorBurst(hero);
}

}  // namespace content
