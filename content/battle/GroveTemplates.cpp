/*
 * Builds Grove's ground strike, his turrets and the vines of his skill, together with the pooled
 * spikes and turret. AddGroveStrike and AddGroveTurrets look those templates up at once, so
 * RegisterGroveTemplates must run first, and "Bullet" must be registered by the time a turret is
 * built. The vines are no template: a single inactive child of the hero is made up front and
 * handed to the skill.
 */
#include "content/battle/GroveTemplates.h"

#include <cmath>
#include <numbers>

#include "arsenal/heroes/grove/Grove_Attack.h"
#include "arsenal/heroes/grove/Grove_Skill.h"
#include "arsenal/heroes/grove/Turrent_Attack.h"
#include "arsenal/kit/GroundSpikes.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/ObjectInit.h"
#include "content/battle/FighterKit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr float kStrikeDelay = 0.4f;
constexpr float kTurretDelay = 0.5f;
// The turrets stand on a ring around the hero, as many points as the largest volley.
constexpr int kPlantingPoints = 6;
constexpr float kPlantingRadius = 2.2f;
// From a planting point 2.2 out, a turret reaches 7.2 from the hero's position on its own side,
// but only 2.8 beyond it on the opposite side.
constexpr float kTurretReach = 5.0f;
constexpr float kVinesRadius = 3.0f;

GameObject& MakeSpikes() {
    GameObject& o = GameObject::Create("GroveSpikes", {.layer = ShotLayer()});
    o.AddComponent<engine::SpriteRenderer>({.sprite = "grove_spikes", .sortingLayer = "Effects"});
    // The timings interlock: the burst comes at 0.2 s and its sparks live 0.4 s, so they are gone
    // at 0.6 s, just as the system's duration ends. Lengthen one and the others should follow.
    engine::ParticleSystem::Def def{.duration = 0.6f,
                                    .loop = false,
                                    .startLifetime = 0.4f,
                                    .startSpeed = 2.0f,
                                    .startSize = 0.2f,
                                    .startColor = engine::Color(0.45f, 0.85f, 0.4f, 1.0f),
                                    .rateOverTime = 0.0f,
                                    .bursts = {{.time = 0.2f, .count = 16}},
                                    .shapeRadius = 0.8f,
                                    .sortingLayer = "Effects"};
    // Back to its pool once the burst is over.
    def.stopAction = engine::ParticleStopAction::Disable;
    o.AddComponent<engine::ParticleSystem>(def);
    o.AddComponent<GroundSpikes>({.layerTarget = FoeMask()});
    return o;
}

GameObject& MakeTurret() {
    GameObject& o = GameObject::Create("GroveTurrent", {.layer = ShotLayer()});
    GameObject& body = ShotChild("Body", o);
    body.AddComponent<engine::SkeletonAnimator>({.skeletonData = "grove_turrent", .animationName = "idle"});
    body.AddComponent<engine::SkeletonRenderer>({.sortingLayer = "Characters", .showAnimationName = false});
    // The muzzle hangs under the body and not under the root, so it follows the body when that is
    // turned, and shots still start from the drawn barrel's side.
    GameObject& muzzle = ShotChild("Muzzle", body);
    muzzle.transform().SetLocalPosition(Vector3(0.0f, 0.4f, 0.0f));
    o.AddComponent<Ally_FindTarget>({.layerTarget = FoeMask(), .Range = kTurretReach});
    auto& turret = o.AddComponent<Grove_Turrent_Attack>({.bulletSource = engine::Templates::Get("Bullet"),
                                                         .posAttack = &muzzle.transform(),
                                                         .body = &body.transform()});
    // Uses the same constant as the finder above, so the distance at which a foe is picked and the
    // turret's own range stay equal.
    turret.Range = kTurretReach;
    o.AddComponent<ObjectInit>();
    return o;
}

}  // namespace

void RegisterGroveTemplates() {
    // Neither builder asks for the other's template, so the order of these two is free.
    engine::Templates::Register("GroveSpikes", []() -> GameObject& { return MakeSpikes(); });
    engine::Templates::Register("GroveTurrent", []() -> GameObject& { return MakeTurret(); });
}

void AddGroveStrike(GameObject& hero) {
    GameObject& strike = ShotChild("GroveStrike", hero);
    // Added before the attack, which keeps the finder's address.
    auto& finder = strike.AddComponent<Grove_FindTarget>({.layerTarget = FoeMask()});
    strike.AddComponent<Grove_Attack>({.layerTarget = FoeMask(),
                                       .groundSource = engine::Templates::Get("GroveSpikes"),
                                       .findTarget = &finder,
                                       .timeDelayToAttack = kStrikeDelay});
}

void AddGroveTurrets(GameObject& hero) {
    GameObject& turrets = ShotChild("GroveTurrents", hero);
    // The points get a parent of their own because the attack receives it whole as spawnPoints;
    // keep other children out of it.
    GameObject& points = ShotChild("PlantingPoints", turrets);
    for (int i = 0; i < kPlantingPoints; ++i) {
        // The first point is straight above the hero and the rest follow counterclockwise, 60
        // degrees apart: i = 0 gives (0, 2.2), i = 1 at 150 degrees gives (-1.91, 1.1), and i = 3
        // gives (0, -2.2). The product is already a float when divided, so no fraction is lost,
        // and another point count spaces itself evenly.
        const float a = (90.0f + 360.0f * static_cast<float>(i) / kPlantingPoints) * std::numbers::pi_v<float> / 180.0f;
        ShotChild("Point", points)
            .transform()
            .SetLocalPosition(Vector3(std::cos(a) * kPlantingRadius, std::sin(a) * kPlantingRadius, 0.0f));
    }
    turrets.AddComponent<Turrent_Attack>({.turrentSource = engine::Templates::Get("GroveTurrent"),
                                          .layerTarget = FoeMask(),
                                          .spawnPoints = &points.transform(),
                                          .timeDelayToAttack = kTurretDelay});
}

void AddGroveSkill(GameObject& hero) {
    // Created inactive, so the vines neither show nor touch foes until they are switched on.
    GameObject& vines = ShotChild("ThornVines", hero, false);
    vines.AddComponent<engine::SpriteRenderer>({.sprite = "grove_vines", .sortingLayer = "Effects"});
    // Centred on the hero with a radius of 3.0, the circle takes in the whole planting ring at
    // 2.2. As a trigger it lets foes walk into it.
    auto& shape = vines.AddComponent<engine::CircleCollider2D>({.radius = kVinesRadius, .isTrigger = true});
    auto& inside = vines.AddComponent<Collider_FindTarget>({.col = &shape});
    vines.AddComponent<ThornVines>({.layerTargets = FoeMask(), .findTargets = &inside});
    // The skill comes last because it takes the address of the finished vines; the vines live as a
    // child of the same hero.
    hero.AddComponent<Grove_Skill>({.thornVineObj = &vines});
}

void AddGroveArsenal(GameObject& hero) {
    // The skill goes on first, as in the other heroes' arsenals here, so a weapon that looks for
    // it on waking would find it already in place.
    AddGroveSkill(hero);
    AddGroveStrike(hero);
    AddGroveTurrets(hero);
}

}  // namespace content
