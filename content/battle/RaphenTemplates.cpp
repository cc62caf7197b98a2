/*
 * Builds the pooled shots, rocket, summon and landing mark for two heroes, and hangs their weapons
 * and skill on a hero object. Registration stores one builder per template name; the weapon
 * helpers and the summon later fetch templates by those names, so registration has to come before
 * any arsenal is added. Bow and Gun share Arm, which makes the weapon object, its aiming part and
 * its target finder, and then add their own attack component. Components are wired with raw
 * pointers to siblings and children of the same fighter, so those parts are made first and must
 * live as long as the component that holds them.
 */
#include "content/battle/RaphenTemplates.h"

#include "arsenal/heroes/raphen/CowBoy_Attack.h"
#include "arsenal/heroes/raphen/Raphen_Attack.h"
#include "arsenal/heroes/raphen/Raphen_FindTarget.h"
#include "arsenal/heroes/raphen/Raphen_Skill.h"
#include "arsenal/heroes/raphen/RocketPointer_Attack.h"
#include "arsenal/heroes/vobeo/RaphenCoolDownSkill.h"
#include "arsenal/heroes/vobeo/VoBeoAttackController.h"
#include "arsenal/heroes/vobeo/VoBeoAutoMove.h"
#include "arsenal/heroes/vobeo/VoBeo_FindTarget.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "content/battle/FighterKit.h"
#include "core/helpers/GameExtension.h"
#include "core/tables/TableAssets.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/talents/VoBeoDatas.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/raphen.json";
// The first shot waits for the hero to settle into the stage.
constexpr float kWeaponDelay = 0.4f;
// Longer than kWeaponDelay by 0.6, so the rockets start later than the bow they accompany.
constexpr float kRocketDelay = 1.0f;
// The summon: its strike area, where it stops following the hero, and its slashes (the
// template's own; the voBeo talent only describes them).
constexpr float kStrikeRadius = 1.3f;
constexpr float kRangeMove = 1.0f;
constexpr float kSummonDelay = 0.8f;
constexpr int kSlashes = 2;
constexpr int kSlashDegrees = 20;
constexpr float kSlashSize = 1.0f;
constexpr float kSlashReach = 0.4f;

// A straight shot on the hero's side that stops at walls.
GameObject& Shot(const char* name, const char* sprite, float radius, float speed) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("HeroBullet")});
    // Without gravity and with rotation frozen, the physics step neither pulls the shot down nor
    // spins it; PointerMovement sets the course.
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    // The wall mask goes to the mover and the foe mask to Bullet, so a wall ends the flight
    // without counting as a target.
    const std::uint32_t walls = WallMask();
    o.AddComponent<PointerMovement>({.speed = speed, .useBlock = true, .layerBlock = walls});
    o.AddComponent<Bullet>({.layerTarget = FoeMask()});
    Sprite(o, sprite);
    return o;
}

// Unlike Shot, the rocket is given no body, collider or wall mask: it follows PathMovement, and
// its harm comes from the blast template handed to RocketPointer together with the foe mask.
GameObject& MakeRocket() {
    GameObject& o = GameObject::Create("RaphenRocket", {.layer = Layer("HeroBullet")});
    auto& path = o.AddComponent<PathMovement>();
    o.AddComponent<RocketPointer>(
        {.explosiveSource = engine::Templates::Get("TalentRocketBlast"), .layerTarget = FoeMask()});
    // It points where it flies.
    engine::Transform* t = &o.transform();
    // The transform pointer is captured by value because the callback runs long after this
    // function has returned. It stays valid since the path component holding the callback sits on
    // the same rocket. The up axis is the side turned toward the next point, so the picture has to
    // be drawn pointing up.
    path.onNext = [t](const Vector3& next) { GameExtension::LookAt(*t, engine::Vector2::up, next); };
    Sprite(o, "raphen_rocket");
    return o;
}

// Just a picture with an animation: no body or collider is added, so the mark neither hits nor
// blocks anything.
GameObject& MakeGround() {
    GameObject& o = GameObject::Create("VoBeoGround", {.layer = Layer("Drone")});
    Sprite(o, "vobeo_ground", "Default");
    o.AddComponent<engine::Animator>({.controller = "VoBeoGround"});
    o.AddComponent<AnimatorEventCatcher>();
    return o;
}

// The parts come first and the controller near the end, because its options take the addresses of
// the heading, the strike finder, the mover, both target finders and the two effect children.
GameObject& MakeSummon() {
    // Its own layer keeps enemies and their shots from taking it for the hero.
    GameObject& o = GameObject::Create("VoBeoSummon", {.layer = Layer("Drone")});
    // A kinematic body is not pushed by forces or collisions, which leaves the summon's position
    // to its movement code.
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    o.AddComponent<Hero_Data>();
    // Heading and figure are siblings, so turning "Tank" does not tilt the skeleton under "Body".
    // The mover receives both.
    GameObject& heading = Child("Tank", o);
    GameObject& figure = Child("Body", o);
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimator>({.skeletonData = "hero_vobeo", .animationName = "idle"});
    figure.AddComponent<engine::SkeletonRenderer>({.sortingLayer = "Characters", .showAnimationName = false});
    // A friend's ring under its feet.
    Sprite(o, "vobeo_friend", "Default");

    // The circle and the impact start inactive; the controller receives both and nothing in this
    // builder shows them.
    GameObject& circle = Child("Circle", o, false);
    Sprite(circle, "vobeo_circle", "Default");
    GameObject& impact = Child("Impact", o, false);
    Sprite(impact, "vobeo_impact");
    impact.AddComponent<engine::Animator>({.controller = "VoBeoImpact"});
    impact.AddComponent<AnimatorEventCatcher>();

    // Hangs on the summon itself rather than on "Tank", so the circle stays centred on the fighter
    // whichever way it heads.
    GameObject& area = Child("StrikeArea", o);
    auto& areaShape = area.AddComponent<engine::CircleCollider2D>({.radius = kStrikeRadius, .isTrigger = true});
    auto& strike = area.AddComponent<Collider_FindTarget>({.col = &areaShape, .layerTarget = FoeMask()});

    auto& mover = o.AddComponent<VoBeoAutoMove>({.body = &heading, .bodyHero = &figure, .rangeMove = kRangeMove});
    auto& finder = o.AddComponent<VoBeo_FindTarget>({.layerTarget = FoeMask()});
    auto& magnet = o.AddComponent<Magnetic_FindTarget>({.layerTarget = FoeMask()});
    // The pointer cast yields null when the loaded table is of another type, and the controller
    // then gets a null database. The slash count, angle, size and reach are passed as constants
    // either way.
    const auto* table = dynamic_cast<const VoBeoDatas*>(TableAssets::Load<TalentDatabase>("talents/voBeo"));
    o.AddComponent<VoBeoAttackController>({.layerTarget = FoeMask(),
                                           .slashSource = engine::Templates::Get("Slash"),
                                           .body = &heading,
                                           .findTargets = &strike,
                                           .effectGround = engine::Templates::Get("VoBeoGround"),
                                           .vobeoMoving = &mover,
                                           .circleCollider = &circle,
                                           .effectImpact = &impact,
                                           .database = table,
                                           .findTarget = &finder,
                                           .findTargetMag = &magnet,
                                           .countChainSaw = kSlashes,
                                           .degreeChainSaw = kSlashDegrees,
                                           .sizeChainSaw = kSlashSize,
                                           .rangeChainSaw = kSlashReach,
                                           .timeDelayToAttack = kSummonDelay});
    // Shares the skeleton created under "Body", which is why that reference was kept.
    o.AddComponent<RaphenCoolDownSkill>({.skeletonAnimation = &skeleton, .bienMat = "leave"});
    o.AddComponent<ObjectInit>();
    return o;
}

// Gives null when the hero has no "Body" child, and Bow and Gun pass that null on as bodyHero. The
// figure must therefore be built before a weapon is added.
GameObject* Figure(GameObject& hero) {
    engine::Transform* figure = hero.transform().Find("Body");
    return figure ? &figure->gameObject() : nullptr;
}

// The weapon's object under the hero and its aiming part.
GameObject& Arm(GameObject& hero, const char* name, const char* sprite, GameObject*& weapon) {
    // Callers need two objects: the weapon root, handed back through this parameter to carry the
    // attack component, and the arm, returned to be its aiming body.
    weapon = &Child(name, hero);
    GameObject& arm = Child("Arm", *weapon);
    GameObject& look = Sprite(arm, sprite);
    // Lifts the picture 0.3 along the up axis, so it circles the pivot instead of spinning in
    // place: when its parent turns 90 degrees counterclockwise, the offset goes from (0, 0.3) to
    // (-0.3, 0).
    look.transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    weapon->AddComponent<Raphen_FindTarget>({.layerTarget = FoeMask()});
    return arm;
}

// Returns the attack because AddRaphenArsenal links the rockets to it; AddRaphenBow drops the
// result.
Raphen_Attack& Bow(GameObject& hero) {
    GameObject* weapon = nullptr;
    GameObject& arm = Arm(hero, "RaphenBow", "raphen_bow", weapon);
    return weapon->AddComponent<Raphen_Attack>({.body = &arm,
                                                .bodyHero = Figure(hero),
                                                .arrowSource = engine::Templates::Get("RaphenArrow"),
                                                .vobeo = engine::Templates::Get("VoBeoSummon"),
                                                .timeDelayToAttack = kWeaponDelay});
}

void Gun(GameObject& hero) {
    GameObject* weapon = nullptr;
    GameObject& arm = Arm(hero, "CowBoyGun", "cowboy_gun", weapon);
    weapon->AddComponent<CowBoy_Attack>({.body = &arm,
                                         .bodyHero = Figure(hero),
                                         .bullet = engine::Templates::Get("CowBoyBullet"),
                                         .vobeo = engine::Templates::Get("VoBeoSummon"),
                                         .timeDelayToAttack = kWeaponDelay});
}

// The skill, with a bar over the hero that empties while it runs.
void Skill(GameObject& hero) {
    // Built inactive, and the fill is its child, so showing or hiding the bar takes the fill
    // along. The skill gets a pointer to each.
    GameObject& bar = Child("SkillBar", hero, false);
    bar.transform().SetLocalPosition(Vector3(0.0f, 0.85f, 0.0f));
    Sprite(bar, "raphen_bar_back", "Characters");
    GameObject& fill = Child("Fill", bar);
    Sprite(fill, "raphen_bar_fill", "Characters");
    hero.AddComponent<Raphen_Skill>({.loaderObj = &bar, .loader = &fill});
}

}  // namespace

void RegisterRaphenTemplates() {
    LoadLooks(kLooks, "raphen_bow", "Raphen, CowBoy and their summon draw as labelled boxes");
    engine::Templates::Register("RaphenArrow", []() -> GameObject& { return Shot("RaphenArrow", "raphen_arrow", 0.1f, 14.0f); });
    engine::Templates::Register("CowBoyBullet", []() -> GameObject& { return Shot("CowBoyBullet", "cowboy_bullet", 0.1f, 16.0f); });
    engine::Templates::Register("RaphenRocket", []() -> GameObject& { return MakeRocket(); });
    // Registered ahead of the summon, whose builder looks this name up.
    engine::Templates::Register("VoBeoGround", []() -> GameObject& { return MakeGround(); });
    engine::Templates::Register("VoBeoSummon", []() -> GameObject& { return MakeSummon(); });
}

void AddRaphenBow(GameObject& hero) { Bow(hero); }
void AddCowBoyGun(GameObject& hero) { Gun(hero); }

void AddRaphenArsenal(GameObject& hero) {
    // The skill first: the weapon looks for it when it wakes.
    Skill(hero);
    // The rockets keep this address. Bow and rockets both hang under the same hero, on separate
    // children, so each runs with its own delay.
    Raphen_Attack& bow = Bow(hero);
    GameObject& rockets = Child("RaphenRockets", hero);
    rockets.AddComponent<RocketPointer_Attack>({.rocketPointerSource = engine::Templates::Get("RaphenRocket"),
                                                .raphen_Attack = &bow,
                                                .timeDelayToAttack = kRocketDelay});
}

// Keeps the order of AddRaphenArsenal, skill before weapon. With no rockets to link, Gun has
// nothing to return.
void AddCowBoyArsenal(GameObject& hero) {
    Skill(hero);
    Gun(hero);
}

}  // namespace content
