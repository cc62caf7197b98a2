/*
 * Builds Fiden's three attacks and the pooled pieces they throw, every object on the shot layer.
 * The pieces refer to each other by template name: the skill holds the meteor, the meteor holds
 * its impact, and the strikes hold the strike, so RegisterFidenTemplates must run before the
 * strikes or the skill are added. The breath needs no template, as its flames and hit area are
 * children that stay with the fighter.
 */
#include "content/battle/FidenTemplates.h"

#include "arsenal/heroes/fiden/Burn_Attack.h"
#include "arsenal/heroes/fiden/Burn_FindTarget.h"
#include "arsenal/heroes/fiden/FidenMetoer.h"
#include "arsenal/heroes/fiden/Fiden_Attack.h"
#include "arsenal/heroes/fiden/Fiden_FindTarget.h"
#include "arsenal/heroes/fiden/Fiden_Skill.h"
#include "arsenal/heroes/fiden/PointerFiden.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/movement/PointerMovement.h"
#include "core/helpers/ObjectActivate.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace fighters;

const Color kFlame(1.0f, 0.55f, 0.1f, 0.9f);
const Color kEmber(1.0f, 0.85f, 0.3f, 1.0f);

// The breath's area sits ahead of the hero along his heading, wide enough to take in whatever
// is pressing on him from the sides.
constexpr float kFlameRadius = 1.8f;
// Centred 0.9 ahead with a radius of 1.8, the area reaches 2.7 in front of the heading's origin,
// 0.9 behind it and about 1.56 to each side level with it.
constexpr float kFlameAhead = 0.9f;
constexpr float kBreathDelay = 0.3f;

// A single puff: with no steady rate, all the particles come from the one burst at time 0, and
// their 0.45 s life fits inside the 0.5 s duration. Callers change the returned Def where they
// need something longer or self-ending.
engine::ParticleSystem::Def Burst(Color color, int count, float radius, float speed) {
    return {.duration = 0.5f,
            .loop = false,
            .startLifetime = 0.45f,
            .startSpeed = speed,
            .startSize = 0.25f,
            .startColor = color,
            .rateOverTime = 0.0f,
            .bursts = {{.time = 0.0f, .count = count}},
            .shapeRadius = radius,
            .sortingLayer = "Effects"};
}

GameObject& MakeStrike() {
    GameObject& o = GameObject::Create("PointerFiden", {.layer = ShotLayer()});
    o.AddComponent<engine::SpriteRenderer>({.sprite = "fiden_strike", .sortingLayer = "Effects"});
    o.AddComponent<engine::ParticleSystem>(Burst(kFlame, 18, 0.8f, 2.5f));
    o.AddComponent<PointerFiden>();
    o.AddComponent<ObjectActivate>();
    return o;
}

GameObject& MakeMeteor() {
    GameObject& o = GameObject::Create("FidenMetoer", {.layer = ShotLayer()});
    o.AddComponent<engine::SpriteRenderer>({.sprite = "fiden_meteor", .sortingLayer = "Effects"});
    o.AddComponent<PointerMovement>({.speed = 20.0f});
    // The impact is looked up while the meteor is being built, so its name must be registered by
    // then.
    o.AddComponent<FidenMetoer>({.explosiveSource = engine::Templates::Get("FidenMetoerExplosive"),
                                 .layerTarget = FoeMask()});
    return o;
}

GameObject& MakeImpact() {
    GameObject& o = GameObject::Create("FidenMetoerExplosive", {.layer = ShotLayer()});
    o.AddComponent<engine::SpriteRenderer>({.sprite = "fiden_explosion", .sortingLayer = "Effects"});
    // A spark covers 5 x 0.45 = 2.25 in its life, so one born at the rim of the 1.0 shape can end
    // about 3.25 from the centre.
    engine::ParticleSystem::Def def = Burst(kEmber, 24, 1.0f, 5.0f);
    // Back to its pool once the sparks are gone.
    def.stopAction = engine::ParticleStopAction::Disable;
    o.AddComponent<engine::ParticleSystem>(def);
    return o;
}

}  // namespace

void RegisterFidenTemplates() {
    engine::Templates::Register("PointerFiden", []() -> GameObject& { return MakeStrike(); });
    engine::Templates::Register("FidenMetoerExplosive", []() -> GameObject& { return MakeImpact(); });
    // Kept after the impact's registration because MakeMeteor asks for that template; this order
    // holds whenever the builder is run.
    engine::Templates::Register("FidenMetoer", []() -> GameObject& { return MakeMeteor(); });
}

void AddFidenBreath(GameObject& heading) {
    GameObject& breath = ShotChild("Breath", heading);
    GameObject& fire = ShotChild("Fire", breath);
    // The flames and the hit area below share this offset; move them together, or the fire seen
    // and the foes hit no longer match.
    fire.transform().SetLocalPosition(Vector3(0.0f, kFlameAhead, 0.0f));
    // Particles start within 1.8 x 0.7 = 1.26 of the centre and travel 1.5 x 0.45 = 0.675, so the
    // flames end near 1.94, just past the edge of the area.
    engine::ParticleSystem::Def flame = Burst(kFlame, 30, kFlameRadius * 0.7f, 1.5f);
    // Taken from the attack's own constant so that the flames and the attack keep the same length
    // when it is tuned. Over that time the steady rate adds to the opening burst of 30.
    flame.duration = Fiden_Attack::kFlameTime;
    flame.rateOverTime = 40.0f;
    // The effect would otherwise flare up once as soon as the fighter appears.
    flame.playOnAwake = false;
    fire.AddComponent<engine::ParticleSystem>(flame);

    GameObject& area = ShotChild("FireArea", breath);
    area.transform().SetLocalPosition(Vector3(0.0f, kFlameAhead, 0.0f));
    // A trigger, so the area overlaps foes without pushing them away from the hero.
    auto& shape = area.AddComponent<engine::CircleCollider2D>({.radius = kFlameRadius, .isTrigger = true});
    auto& inside = area.AddComponent<Collider_FindTarget>({.col = &shape});

    auto& finder = breath.AddComponent<Fiden_FindTarget>({.layerTarget = FoeMask()});
    // Two finders go in: findTargets works from the area's collider, findTarget from the foe mask.
    // Both must exist before this line, since the attack takes their addresses.
    breath.AddComponent<Fiden_Attack>({.fire = &fire,
                                       .fireObject = &area,
                                       .findTargets = &inside,
                                       .layerTarget = FoeMask(),
                                       .findTarget = &finder,
                                       .timeDelayToAttack = kBreathDelay});
}

void AddFidenStrikes(GameObject& hero) {
    GameObject& strikes = ShotChild("BurnFiden", hero);
    strikes.AddComponent<Burn_FindTarget>({.layerTarget = FoeMask()});
    strikes.AddComponent<Burn_Attack>({.burnSource = engine::Templates::Get("PointerFiden")});
}

void AddFidenSkill(GameObject& hero) {
    hero.AddComponent<Fiden_Skill>({.rocketSource = engine::Templates::Get("FidenMetoer")});
}

void AddFidenArsenal(GameObject& hero, GameObject& heading) {
    // The skill first: the breath looks for it when it wakes.
    AddFidenSkill(hero);
    // Only the breath goes under the heading, so it turns with it; the strikes and the skill
    // belong to the hero itself.
    AddFidenBreath(heading);
    AddFidenStrikes(hero);
}

}  // namespace content
