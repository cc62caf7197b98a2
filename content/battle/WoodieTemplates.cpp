/*
 * Builds a hero's gun, the three shots it fires, the rain area and its falling arrows.
 * RegisterWoodieTemplates loads the looks and registers a builder by name for the shots, the area
 * and the arrow; the Add functions then fetch those names with Templates::Get and hand them to the
 * components that fire them. A name has to read the same in both places, since that is what ties a
 * builder to its use.
 */
#include "content/battle/WoodieTemplates.h"


#include "arsenal/heroes/woodie/ArrowArea.h"
#include "arsenal/heroes/woodie/BulletRain.h"
#include "arsenal/heroes/woodie/BulletRain_Attack.h"
#include "arsenal/heroes/woodie/BulletTriggerWoodie.h"
#include "arsenal/heroes/woodie/WheelMarks.h"
#include "arsenal/heroes/woodie/Woodie_Attack.h"
#include "arsenal/heroes/woodie/Woodie_FindTarget.h"
#include "arsenal/heroes/woodie/Woodie_Skill.h"
#include "battle/movement/PointerMovement.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/woodie.json";
constexpr float kGunDelay = 0.3f;
constexpr float kRainDelay = 0.5f;

// One row of kShots. The name serves as object name and template name, and the radius sizes the
// collider as well as the trail, so changing it alters both reach and look.
struct ShotKind {
    const char* name;
    const char* sprite;
    float radius;
    float speed;
    engine::Color trail;
};
// The gun's shot, the strong shot of its first animation, and the skill volley's quick shot.
const ShotKind kShots[] = {
    {"WoodieShot", "woodie_shot", 0.12f, 14.0f, engine::Color(1.0f, 0.85f, 0.4f, 0.8f)},
    {"WoodieShotBig", "woodie_shot_big", 0.2f, 12.0f, engine::Color(1.0f, 0.55f, 0.2f, 0.9f)},
    {"WoodieShotSkill", "woodie_shot_skill", 0.1f, 18.0f, engine::Color(1.0f, 1.0f, 0.7f, 0.8f)},
};

// Builds one shot from its row. The trail is added before BulletTriggerWoodie because that
// component is handed a pointer to it; the target search takes its range from the same class.
GameObject& MakeShot(const ShotKind& kind) {
    GameObject& o = GameObject::Create(kind.name, {.layer = ShotLayer()});
    // A dynamic body, though the mover places it: the enemies' contacts must reach it.
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = kind.radius, .isTrigger = true});
    // No blocking: a shot held at a wall would never reach its goal and never end.
    o.AddComponent<PointerMovement>({.speed = kind.speed});
    o.AddComponent<Bullet_FindTarget>({.layerTarget = FoeMask(), .Range = BulletTriggerWoodie::kSeek});
    // The trail starts one and a half radii wide: 0.12 gives 0.18, and the big shot's 0.2 gives
    // 0.3. The end keeps the start's hue and drops alpha to zero, so it fades without changing
    // colour.
    auto& trail = o.AddComponent<engine::TrailRenderer>({.time = 0.0f,
                                                         .startWidth = kind.radius * 1.5f,
                                                         .startColor = kind.trail,
                                                         .endColor = engine::Color(kind.trail.r, kind.trail.g, kind.trail.b, 0.0f),
                                                         .minVertexDistance = 0.05f,
                                                         .sortingLayer = "Effects"});
    // A new shot starts with its trail off and its time at zero; BulletTriggerWoodie gets the
    // pointer through which it can change that.
    trail.SetEnabled(false);
    o.AddComponent<BulletTriggerWoodie>({.layerTarget = FoeMask(), .trailRenderer = &trail});
    ShotLook(o, kind.sprite);
    return o;
}

GameObject& MakeRain() {
    GameObject& o = GameObject::Create("WoodieBulletRain", {.layer = ShotLayer()});
    // Drawn two units across, so that at the area's scale it rings what the rain hurts.
    GameObject& range = ShotChild("Range", o);
    ShotLook(range, "woodie_rain_range");
    o.AddComponent<BulletRain>({.arrowSource = engine::Templates::Get("WoodieRainArrow"), .rangeObj = &range});
    return o;
}

GameObject& MakeArrow() {
    GameObject& o = GameObject::Create("WoodieRainArrow", {.layer = ShotLayer()});
    o.AddComponent<PointerMovement>({.speed = 22.0f});
    // It falls: the head points down.
    ShotLook(o, "woodie_rain_arrow", Vector3::zero, 180.0f);
    o.AddComponent<ArrowArea>({.collisionSource = engine::Templates::Get("HitEffect")});
    return o;
}

void AddWheelMarks(GameObject& heading) {
    GameObject& head = ShotChild("WheelHead", heading);
    // The head lies 0.3 up the heading's local y and the marks 0.25 down it. Both are its
    // children, so they swing round with it and the line between them keeps to its axis.
    head.transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    GameObject& marks = ShotChild("WheelMarks", heading);
    marks.transform().SetLocalPosition(Vector3(0.0f, -0.25f, 0.0f));
    // At 14 marks a second living 0.8 seconds, about 11 exist at once, well below the cap of 40. A
    // longer life or higher rate has to stay under it.
    marks.AddComponent<engine::ParticleSystem>({.duration = 1.0f,
                                                .loop = true,
                                                .startLifetime = 0.8f,
                                                .startSpeed = 0.0f,
                                                .startSize = 0.18f,
                                                .startColor = engine::Color(0.3f, 0.22f, 0.15f, 0.45f),
                                                .maxParticles = 40,
                                                .rateOverTime = 14.0f,
                                                .bursts = {},
                                                .shapeRadius = 0.05f,
                                                .sprite = "woodie_wheel_mark",
                                                .sortingLayer = "Default"});
    marks.AddComponent<WheelMarks>({.head = &head});
}

}  // namespace

void RegisterWoodieTemplates() {
    LoadLooks(kLooks, "woodie_gun", "Woodie's gun and shots draw as labelled boxes");
    for (const ShotKind& kind : kShots) {
        // The builder may run long after this loop, so it captures a pointer to the row itself;
        // kShots is static and outlives the call.
        const ShotKind* k = &kind;
        engine::Templates::Register(kind.name, [k]() -> GameObject& { return MakeShot(*k); });
    }
    engine::Templates::Register("WoodieBulletRain", []() -> GameObject& { return MakeRain(); });
    engine::Templates::Register("WoodieRainArrow", []() -> GameObject& { return MakeArrow(); });
}

// Hangs WoodieGun on the hero, Arm on the gun and PosAttack on the arm. Because the muzzle is the
// arm's child, turning the arm carries it round, 0.5 from the arm's origin.
void AddWoodieGun(GameObject& hero) {
    GameObject& weapon = ShotChild("WoodieGun", hero);
    GameObject& arm = ShotChild("Arm", weapon);
    ShotLook(arm, "woodie_gun", Vector3(0.0f, 0.25f, 0.0f));
    GameObject& muzzle = ShotChild("PosAttack", arm);
    muzzle.transform().SetLocalPosition(Vector3(0.0f, 0.5f, 0.0f));
    // The hero's Body has to exist before this call to be found. Without it the gun is still
    // built, with a null bodyHero.
    engine::Transform* figure = hero.transform().Find("Body");
    weapon.AddComponent<Woodie_FindTarget>({.layerTarget = FoeMask()});
    weapon.AddComponent<Woodie_Attack>({.posAttack = &muzzle,
                                        .bulletSource = engine::Templates::Get("WoodieShot"),
                                        .bulletSource2 = engine::Templates::Get("WoodieShotBig"),
                                        .bulletSource3 = engine::Templates::Get("WoodieShotSkill"),
                                        .body = &arm,
                                        .bodyHero = figure ? &figure->gameObject() : nullptr,
                                        .timeDelayToAttack = kGunDelay});
}

void AddWoodieArsenal(GameObject& hero, GameObject& heading) {
    // The skill first: the gun looks for it when it wakes.
    hero.AddComponent<Woodie_Skill>(Woodie_Skill::Def{});
    AddWoodieGun(hero);
    // AddWoodieGun returns nothing, so the gun is searched for among the hero's children, inactive
    // ones included. The rain needs this pointer, hence the search comes after the gun is added.
    auto* gun = hero.GetComponentInChildren<Woodie_Attack>(true);
    GameObject& rain = ShotChild("WoodieRain", hero);
    rain.AddComponent<BulletRain_Attack>({.bulletRainSource = engine::Templates::Get("WoodieBulletRain"),
                                          .layerTarget = FoeMask(),
                                          .woodie_Attack = gun,
                                          .timeDelayToAttack = kRainDelay});
    AddWheelMarks(heading);
}

}  // namespace content
