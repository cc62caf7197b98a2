/*
 * Builds the five drones and their shots as named templates, where a registered name stands for a
 * function that assembles one object out of components. A drone builder starts from MakeFrame,
 * hangs its own attack and skill on the root it gets back, and ends in Finish. Bullets and storms
 * share Flyer, while the lightning is put together on its own because it does not move.
 * RegisterDroneTemplates loads the looks first, then registers the shots ahead of the drones that
 * fetch them by name.
 */
#include "content/battle/DroneTemplates.h"

#include <functional>
#include <string>

#include "arsenal/drones/BatOrbit.h"
#include "arsenal/drones/Bat_Attack.h"
#include "arsenal/drones/Bat_Skill.h"
#include "arsenal/drones/Coron_Attack.h"
#include "arsenal/drones/Coron_Skill.h"
#include "arsenal/drones/Craze_Attack.h"
#include "arsenal/drones/Craze_Skill.h"
#include "arsenal/drones/Drone_Data.h"
#include "arsenal/drones/Drone_FindTarget.h"
#include "arsenal/drones/Drone_FollowHero.h"
#include "arsenal/drones/Fronzy_Attack.h"
#include "arsenal/drones/Fronzy_Skill.h"
#include "arsenal/drones/Fronzy_Skill_FindTarget.h"
#include "arsenal/drones/LightningStrike.h"
#include "arsenal/drones/TornadoStorm.h"
#include "arsenal/drones/Tornado_Attack.h"
#include "arsenal/drones/Tornado_Skill.h"
#include "battle/damage/ObjectInit.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "content/battle/FighterKit.h"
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
using namespace fighters;
using engine::Vector3;

constexpr const char* kLooks = "battle/drones.json";
// A drone has no body to hit: its health only gates the skill button.
constexpr float kHealthy = 500.0f;
// Seconds between Bat's skill shots.
constexpr float kBatShotGap = 0.08f;
// Both go to Flyer in MakeStorm: the speed to the mover, the radius to the trigger circle.
constexpr float kStormSpeed = 7.0f;
constexpr float kStormRadius = 0.45f;

// The fighters:: prefix is needed: a bare LoadLooks here would find this parameterless function,
// which hides the shared one.
void LoadLooks() { fighters::LoadLooks(kLooks, "drone_bat", "the drones draw as labelled boxes and play no animations"); }

// A trigger that flies: dynamic so it meets the walls, though its mover places it.
GameObject& Flyer(const char* name, float radius, float speed, std::uint32_t block) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    // A mask of 0 switches blocking off altogether: MakeStorm passes 0 and gets useBlock false,
    // MakeBullet passes the wall mask and gets true.
    o.AddComponent<PointerMovement>({.speed = speed, .useBlock = block != 0, .layerBlock = block});
    return o;
}

// Two masks with separate jobs: the walls go to the mover, which they block, and the foes go to
// Bullet as what it may hit.
GameObject& MakeBullet(const char* name, const char* sprite, float radius, float speed) {
    GameObject& o = Flyer(name, radius, speed, WallMask());
    o.AddComponent<Bullet>({.layerTarget = fighters::FoeMask()});
    Sprite(o, sprite);
    return o;
}

GameObject& MakeStorm() {
    // Storms blow over the walls.
    GameObject& o = Flyer("TornadoStorm", kStormRadius, kStormSpeed, 0);
    o.AddComponent<TornadoStorm>().layerTarget = fighters::FoeMask();
    Sprite(o, "drone_storm");
    return o;
}

// It has no rigidbody, collider or mover, so it can't hit by touching. The strike waits for an
// event in its animation, which makes the Animator part of how it hits and not just of how it
// looks.
GameObject& MakeLightning() {
    GameObject& o = GameObject::Create("LightningDrone", {.layer = ShotLayer()});
    o.AddComponent<LightningStrike>().layerTarget = fighters::FoeMask();
    Sprite(o, "drone_lightning");
    o.AddComponent<engine::Animator>({.controller = "DroneLightning"});
    return o;
}

// The parts every drone has. Its figure faces the hero; the barrel turns toward the target and
// the skeleton faces it.
struct Frame {
    // The root carries the data, attack and skill components. The other two point at children of
    // it, so they are good for as long as the drone itself exists.
    GameObject* root = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* skeleton = nullptr;
};

// Lays out root, then Body, then Head and Skeleton side by side. `look` is the short form,
// completed here: "bat" becomes the skeleton "drone_bat".
Frame MakeFrame(const std::string& name, const std::string& look) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    o.AddComponent<Drone_Data>({.healthy = kHealthy});
    o.AddComponent<Drone_FindTarget>({.layerTarget = fighters::FoeMask()});
    GameObject& body = Child("Body", o);
    // Head and Skeleton are siblings so that the barrel can turn without turning the figure, while
    // whatever is done to Body reaches both.
    GameObject& head = Child("Head", body);
    Sprite(head, "drone_barrel", "Characters").transform().SetLocalPosition(Vector3(0.0f, 0.25f, 0.0f));
    GameObject& skin = Child("Skeleton", body);
    skin.AddComponent<engine::SkeletonAnimator>({.skeletonData = "drone_" + look, .animationName = "idle"});
    skin.AddComponent<engine::SkeletonRenderer>({.sortingLayer = "Characters", .showAnimationName = false});
    // The follower is handed Body rather than the root, so children of the root such as the skill
    // finder do not turn with the figure.
    o.AddComponent<Drone_FollowHero>({.body = &body.transform()});
    return {&o, &head.transform(), &skin.transform()};
}

// The skill's own finder, on a child at the drone's centre so the basic attack's stays its own.
Drone_FindTarget& SkillFinder(GameObject& drone) {
    return Child("SkillFinder", drone).AddComponent<Drone_FindTarget>({.layerTarget = fighters::FoeMask()});
}

// Called at the end of a drone's builder, so ObjectInit goes on after the other components and
// children. Put new parts before this call to keep that order.
GameObject& Finish(GameObject& drone) {
    drone.AddComponent<ObjectInit>();
    return drone;
}

GameObject& MakeBat() {
    Frame f = MakeFrame("Drone_Bat", "bat");
    GameObject& o = *f.root;
    o.AddComponent<Bat_Attack>(
        {.bulletSource = engine::Templates::Get("BulletDrone"), .body = f.head, .bodySkeleton = f.skeleton});
    // SkillFinder runs while the settings are being put together, so its child already exists when
    // Bat_Skill is added.
    o.AddComponent<Bat_Skill>({.bulletSource = engine::Templates::Get("BulletDroneBat"),
                               .findTarget = &SkillFinder(o),
                               .timedelay = kBatShotGap});
    // The bat's shadow over the hero it guards.
    GameObject& swarm = Child("Swarm", o);
    Sprite(swarm, "drone_bat_swarm");
    swarm.AddComponent<BatOrbit>();
    return Finish(o);
}

GameObject& MakeCraze() {
    Frame f = MakeFrame("Drone_Craze", "craze");
    GameObject& o = *f.root;
    o.AddComponent<Craze_Attack>(
        {.bulletSource = engine::Templates::Get("BulletDrone"), .body = f.head, .bodySkeleton = f.skeleton});
    // Craze's skill gets a target mask of its own besides the finder, which has its own copy; a
    // change of target has to reach both.
    o.AddComponent<Craze_Skill>({.bulletObj = engine::Templates::Get("BulletDroneCraze"),
                                 .layerTarget = fighters::FoeMask(),
                                 .findTarget = &SkillFinder(o)});
    return Finish(o);
}

GameObject& MakeCoron() {
    Frame f = MakeFrame("Drone_Coron", "coron");
    GameObject& o = *f.root;
    GameObject& emitter = Child("Emitter", f.head->gameObject());
    // The emitter hangs on the barrel and swings with it. At rest it sits 0.25 + 0.45 = 0.7 above
    // Body; with the barrel turned it lies 0.45 along the barrel's own up axis.
    emitter.transform().SetLocalPosition(Vector3(0.0f, 0.45f, 0.0f));
    o.AddComponent<Coron_Attack>({.lightningSource = engine::Templates::Get("LightningDrone"),
                                  .posAttack = &emitter.transform(),
                                  .body = f.head,
                                  .bodySkeleton = f.skeleton});
    o.AddComponent<Coron_Skill>();
    return Finish(o);
}

GameObject& MakeFronzy() {
    Frame f = MakeFrame("Drone_Fronzy", "fronzy");
    GameObject& o = *f.root;
    // This finder has its own type and sits on the root, where Bat and Craze use a SkillFinder
    // child.
    o.AddComponent<Fronzy_Skill_FindTarget>({.layerTarget = fighters::FoeMask()});
    o.AddComponent<Fronzy_Attack>(
        {.bulletSource = engine::Templates::Get("BulletFreeze"), .body = f.head, .bodySkeleton = f.skeleton});
    // A ring 2 units across at scale 1: scaled by its radius it reaches as far as the freeze.
    GameObject& ring = Child("FreezeRing", o, false);
    // At scale 1 the edge is 1 unit from the centre, so scale 3 draws a ring 6 across that reaches
    // 3. A drawing of another size would no longer match the freeze.
    Sprite(ring, "drone_freeze_ring");
    o.AddComponent<Fronzy_Skill>({.freezeObj = &ring});
    return Finish(o);
}

GameObject& MakeTornado() {
    Frame f = MakeFrame("Drone_Tornado", "tornado");
    GameObject& o = *f.root;
    // Attack and skill both fetch "TornadoStorm", so a change in MakeStorm alters the two
    // together.
    o.AddComponent<Tornado_Attack>(
        {.tornadoStormSource = engine::Templates::Get("TornadoStorm"), .body = f.head, .bodySkeleton = f.skeleton});
    o.AddComponent<Tornado_Skill>(
        {.tornadoStormSource = engine::Templates::Get("TornadoStorm"), .layerTarget = fighters::FoeMask()});
    return Finish(o);
}

void Register(const char* name, std::function<GameObject&()> build) {
    // The written return type matters: without it the lambda would return a GameObject by value
    // instead of a reference to the one built. The function is moved into the capture, so it lives
    // as long as the registration.
    engine::Templates::Register(name, [build = std::move(build)]() -> GameObject& { return build(); });
}

}  // namespace

void RegisterDroneTemplates() {
    LoadLooks();
    // The two numbers are radius, then speed. Both are floats, so swapping them would still
    // compile.
    Register("BulletDrone", [] () -> GameObject& { return MakeBullet("BulletDrone", "drone_bullet", 0.1f, 14.0f); });
    Register("BulletDroneBat", [] () -> GameObject& { return MakeBullet("BulletDroneBat", "drone_bullet_bat", 0.12f, 12.0f); });
    Register("BulletDroneCraze", [] () -> GameObject& { return MakeBullet("BulletDroneCraze", "drone_shell_craze", 0.3f, 10.0f); });
    Register("LightningDrone", [] () -> GameObject& { return MakeLightning(); });
    Register("TornadoStorm", [] () -> GameObject& { return MakeStorm(); });
    // A drone's name is written twice, here and in its builder's MakeFrame call, so a rename has
    // to change both.
    Register("Drone_Bat", [] () -> GameObject& { return MakeBat(); });
    Register("Drone_Craze", [] () -> GameObject& { return MakeCraze(); });
    Register("Drone_Coron", [] () -> GameObject& { return MakeCoron(); });
    Register("Drone_Fronzy", [] () -> GameObject& { return MakeFronzy(); });
    Register("Drone_Tornado", [] () -> GameObject& { return MakeTornado(); });
}

}  // namespace content
