/*
 * Builds the vehicles that can be hitched to the hero's train, the wolf one of them calls up, the
 * shots they fire and the points where they park. Vehicle makes what all kinds share and returns
 * pointers to its main parts; each kind's builder then attaches its weapon to one of those parts.
 * RegisterVehicleTemplates stores the builders by name, and the weapons fetch their shots through
 * engine::Templates::Get with the same names. AddVehicleParking stands apart from this: it lays
 * out points on a map under an object that carries a VehicleSpawner.
 */
#include "content/battle/VehicleTemplates.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/pet/PetDogAutoMove.h"
#include "arsenal/pet/PetDogCoolDown.h"
#include "arsenal/pet/PetDog_FindTarget.h"
#include "arsenal/pet/Vehicle_DogAutoAttackCastSkill.h"
#include "arsenal/vehicles/VehicleCatAttack.h"
#include "arsenal/vehicles/VehicleCatBoxDamge.h"
#include "arsenal/vehicles/VehicleCoolDown.h"
#include "arsenal/vehicles/VehicleHelp.h"
#include "arsenal/vehicles/VehicleSpawner.h"
#include "arsenal/vehicles/Vehicle_Burn_Attack.h"
#include "arsenal/vehicles/Vehicle_Charge.h"
#include "arsenal/vehicles/Vehicle_DogAttack.h"
#include "arsenal/vehicles/Vehicle_FreezeGun_Attack.h"
#include "arsenal/vehicles/Vehicle_HeadDogAttack.h"
#include "arsenal/vehicles/Vehicle_Heal.h"
#include "arsenal/vehicles/Vehicle_HellFire.h"
#include "arsenal/vehicles/Vehicle_Lightning_Attack.h"
#include "arsenal/vehicles/Vehicle_MachineGun_Attack.h"
#include "arsenal/vehicles/Vehicle_MagnetAttack.h"
#include "arsenal/vehicles/Vehicle_Shield.h"
#include "battle/allies/Hero_Auto.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Knot_Body.h"
#include "battle/projectiles/Line.h"
#include "content/battle/FighterKit.h"
#include "content/scenes/SceneKit.h"
#include "core/tables/TableAssets.h"
#include "core/tables/TalentDatabase.h"
#include "core/tables/talents/PetDogDataBase.h"
#include "core/tables/vehicles/Vehicle_Data.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/vehicles.json";
// The ring a parked vehicle is hitched in; the hero's body must reach well inside it.
constexpr float kRing = 0.9f;
// The pet's rhythm, hit circle and life come from its own table, not the talent offer's.
constexpr const char* kPetTable = "talents/petDogAttack";
constexpr float kPetBite = 0.9f;

// Runs at registration and again in every builder, so a template does not depend on the
// registering call to have its looks asked for. The call is qualified because this function's own
// name hides the one in fighters.
void LoadLooks() { fighters::LoadLooks(kLooks, "vehicle_ring", "the vehicles draw as labelled boxes"); }

// The builder is taken by value and moved into the stored lambda, so it lives as long as the
// registration does. The explicit GameObject& keeps the wrapper from returning a copy.
void Register(const char* name, std::function<GameObject&()> build) {
    engine::Templates::Register(name, [build = std::move(build)]() -> GameObject& { return build(); });
}

// Returns the object it was given so that a child can be made, placed and used in a single
// expression. The position is relative to the parent.
GameObject& At(GameObject& o, float x, float y) {
    o.transform().SetLocalPosition({x, y, 0.0f});
    return o;
}

// A world-space label over the vehicle, in the player's language.
GameObject& Label(GameObject& parent, const char* name, float y, bool active) {
    GameObject& o = GameObject::Create(name, {.parent = &parent.transform(), .layer = parent.layer(), .active = active,
                                              .rect = true});
    o.AddComponent<engine::Canvas>({.renderMode = engine::RenderMode::WorldSpace, .sortingOrder = 15});
    // Canvas units are scaled by 0.01, so 320 by 120 becomes 3.2 by 1.2 in the parent's space.
    // Sizes set by callers go through the same factor.
    kit::RectOf(o).SetSizeDelta({320.0f, 120.0f});
    o.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    o.transform().SetLocalPosition({0.0f, y, 0.0f});
    return o;
}

// Pointers to objects that Vehicle has just made; the struct does not own them. They are null only
// until Vehicle fills them, and it sets all four before returning.
struct Parts {
    GameObject* root = nullptr;
    GameObject* skin = nullptr;
    GameObject* body = nullptr;
    GameObject* train = nullptr;
};

// What every vehicle is: a ring only the hero's train head starts a charge in, its table holder,
// its place in the train, hell fire, the charge display and its figure. The weapon is the kind's.
Parts Vehicle(const std::string& name, const std::string& look) {
    // `look` is only the tail of the figure's name: "machineGun" becomes "vehicle_machineGun". It
    // has to match the entry in the looks exactly, upper case included.
    LoadLooks();
    Parts p;
    GameObject& o = GameObject::Create(name, {.layer = Layer("Vehicle")});
    p.root = &o;
    // Kinematic: the train moves it every frame, and nothing pushes it.
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic, .gravityScale = 0.0f});
    o.AddComponent<engine::CircleCollider2D>({.radius = kRing, .isTrigger = true});
    o.AddComponent<Vehicle_Data>();

    GameObject& highlight = Child("Highlight", o);
    Sprite(highlight, "vehicle_ring", "Background");
    GameObject& help = Label(o, "Help", 1.05f, true);
    kit::Localised(kit::Fill("Text", help), "vehicle_help", 26, engine::TextAnchor::MiddleCenter, kit::kGold);
    // The animator must be on the label before VehicleHelp is added, because the next line looks
    // it up with GetComponent.
    help.AddComponent<engine::Animator>({.controller = "VehicleHelpHint"});
    help.AddComponent<VehicleHelp>({.anim = help.GetComponent<engine::Animator>(), .action = "action", .idle = "idle"});

    GameObject& load = Label(o, "Load", 0.0f, false);
    // Replaces the label's default size: 190 units at a scale of 0.01 are 1.9 across, just
    // covering the ring, whose diameter is 2 x 0.9 = 1.8. If kRing changes, this has to follow.
    kit::RectOf(load).SetSizeDelta({190.0f, 190.0f});
    GameObject& fill = kit::Fill("Loader", load);
    engine::ui::Image& loader = kit::Paint(fill, Color(0.35f, 0.95f, 0.45f, 0.55f), "vehicle_loader");
    // The display must not catch pointer input. The picture is filled radially, so progress shows
    // as a growing sector; Vehicle_Charge gets the pointer to it below.
    loader.raycastTarget = false;
    loader.type = engine::ImageType::Filled;
    loader.fillMethod = engine::FillMethod::Radial360;
    loader.fillOrigin = 2;

    // Built switched off, as a parked vehicle is not linked to anything. Whatever hangs on this
    // object sleeps along with it, which MagnetCar relies on.
    GameObject& train = Child("Train", o, false);
    Sprite(train, "vehicle_link", "Characters");
    p.train = &train;

    GameObject& skin = Skin(o, "vehicle_" + look, "idle");
    p.skin = &skin;
    GameObject& body = Child("Body", o);
    p.body = &body;
    // Knot_Body gets the figure and the plain "Body" object separately. Body has no picture of its
    // own; cannons are attached to it.
    o.AddComponent<Knot_Body>({.size = 1.0f, .bodySkeleton = &skin.transform(), .body = &body});
    // Added after the displays because it takes pointers to all of them. Of the four objects, the
    // load display and the train link start hidden, while the ring and the help text start
    // visible.
    o.AddComponent<Vehicle_Charge>({.loadObj = &load, .loader = &loader, .trainObj = &train,
                                    .highlightObj = &highlight, .helpObj = &help});
    o.AddComponent<Vehicle_HellFire>();
    o.AddComponent<ObjectInit>();
    return p;
}

// A barrel that turns toward the target, with the muzzle at its tip.
std::pair<engine::Transform*, engine::Transform*> Cannon(Parts& p, const char* sprite) {
    GameObject& cannon = Child("Cannon", *p.body);
    Sprite(cannon, sprite, "Characters");
    GameObject& muzzle = At(Child("Muzzle", cannon), 0.0f, 0.4f);
    return {&cannon.transform(), &muzzle.transform()};
}

// The three cannon vehicles are built alike: shared base, cannon, then the weapon on the root.
// They differ in barrel picture, shot template and attack component.
GameObject& MachineGun() {
    Parts p = Vehicle("Vehicle_MachineGun", "machineGun");
    auto [cannon, muzzle] = Cannon(p, "vehicle_cannon");
    p.root->AddComponent<Vehicle_MachineGun_Attack>({.layerTarget = FoeMask(),
                                                      .bulletSource = engine::Templates::Get("Bullet"),
                                                      .posAttack = muzzle, .cannon = cannon});
    return *p.root;
}

GameObject& FreezeGun() {
    Parts p = Vehicle("Vehicle_FreezeGun", "freezeGun");
    auto [cannon, muzzle] = Cannon(p, "vehicle_cannon_ice");
    p.root->AddComponent<Vehicle_FreezeGun_Attack>({.layerTarget = FoeMask(),
                                                     .bulletSource = engine::Templates::Get("BulletFreeze"),
                                                     .posAttack = muzzle, .cannon = cannon});
    return *p.root;
}

GameObject& Lightning() {
    Parts p = Vehicle("Vehicle_Lightning", "lightning");
    auto [cannon, muzzle] = Cannon(p, "vehicle_rod");
    p.root->AddComponent<Vehicle_Lightning_Attack>({.layerTarget = FoeMask(),
                                                     .lightningSource = engine::Templates::Get("VehicleLightning"),
                                                     .posAttack = muzzle, .cannon = cannon});
    return *p.root;
}

GameObject& BurnCar() {
    Parts p = Vehicle("Vehicle_Burn", "burn");
    p.root->AddComponent<Vehicle_Burn_Attack>({.burnSource = engine::Templates::Get("VehicleFire")});
    return *p.root;
}

GameObject& Heal() {
    Parts p = Vehicle("Vehicle_Heal", "heal");
    p.root->AddComponent<Vehicle_Heal>();
    return *p.root;
}

GameObject& Shield() {
    Parts p = Vehicle("Vehicle_Shield", "shield");
    // The cooldown sits on the glow itself, which is built switched off, and not on the vehicle.
    GameObject& glow = Child("ShieldGlow", *p.root, false);
    Sprite(glow, "vehicle_shield_glow", "Effects");
    // The weapon only shows it.
    glow.AddComponent<VehicleCoolDown>();
    p.root->AddComponent<Vehicle_Shield>({.shieldObj = &glow});
    return *p.root;
}

GameObject& MagnetCar() {
    Parts p = Vehicle("Vehicle_Magnet", "magnet");
    // On the part shown only in the train: a parked magnet must not pull the field's gems.
    VehicleMagnetData record;
    // Only this one value is set; the record's other values keep their defaults.
    record.timeAttack = 8.0f;
    p.train->AddComponent<Vehicle_MagnetAttack>({._vehicleMagnetData = record});
    return *p.root;
}

GameObject& Dog() {
    Parts p = Vehicle("Vehicle_Dog", "dog");
    // Goes on the root ahead of the attack, as in HeadDog and Cat, so the finder is already there
    // when the weapon is added.
    p.root->AddComponent<Magnetic_FindTarget>({.layerTarget = FoeMask()});
    std::vector<engine::Transform*> gates;
    const float xs[] = {-0.6f, 0.0f, 0.6f};
    // Three gates in a row 0.6 below the centre, at -0.6, 0 and 0.6. The pointers stay valid after
    // the loop because they point to transforms of child objects, not to anything local. They are
    // passed in left to right order.
    for (float x : xs) gates.push_back(&At(Child("Gate", *p.root), x, -0.6f).transform());
    GameObject& circle = Child("Circle", *p.root, false);
    Sprite(circle, "vehicle_bite", "Effects");
    p.root->AddComponent<Vehicle_DogAttack>({.layerTarget = FoeMask(), .wolf = engine::Templates::Get("PetWolf"),
                                              .gateWolf = gates, .circleCollider = &circle});
    return *p.root;
}

GameObject& HeadDog() {
    Parts p = Vehicle("Vehicle_HeadDog", "headDog");
    p.root->AddComponent<Magnetic_FindTarget>({.layerTarget = FoeMask()});
    // An object without a picture; the weapon takes it as its shooting direction. "Hit" is built
    // switched off, like the circle of the dog vehicle.
    GameObject& aim = Child("Direction", *p.root);
    GameObject& hit = Child("Hit", *p.root, false);
    Sprite(hit, "vehicle_bite", "Effects", 0.6f);
    p.root->AddComponent<Vehicle_HeadDogAttack>({.layerTarget = FoeMask(), .directionShoot = &aim,
                                                  .bulletObject = engine::Templates::Get("VehicleHeadDogShot"),
                                                  .circleColliderHit = &hit});
    return *p.root;
}

GameObject& Cat() {
    Parts p = Vehicle("Vehicle_Cat", "cat");
    p.root->AddComponent<Magnetic_FindTarget>({.layerTarget = FoeMask(), .Range = 4.0f});
    // Created directly instead of through Child so that it can be given the shot layer; the
    // vehicle itself is on the "Vehicle" layer. It starts inactive, so the box hits nothing until
    // it is switched on.
    GameObject& box = GameObject::Create("HitBox", {.parent = &p.root->transform(), .layer = ShotLayer(), .active = false});
    box.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    box.AddComponent<engine::BoxCollider2D>({.size = {2.6f, 1.4f}, .isTrigger = true});
    Sprite(box, "vehicle_cat_box", "Effects");
    auto& hits = box.AddComponent<VehicleCatBoxDamge>({.layerTarget = FoeMask()});
    // The attack gets the animator of the figure Vehicle has already made, so its animations play
    // on the visible cat and not on a second figure.
    p.root->AddComponent<VehicleCatAttack>({.layerTarget = FoeMask(), .hitBox = &hits,
                                             .skeletonAnimation = p.skin->GetComponent<engine::SkeletonAnimator>()});
    return *p.root;
}

const SlashFanAttackDatabase* PetTable() {
    TalentDatabase* table = TableAssets::Load<TalentDatabase>(kPetTable);
    // A dynamic_cast of a null pointer gives null, so the single test below covers both a table
    // that did not load and one of another type. The null is returned after logging, and callers
    // have to expect it.
    const auto* pet = dynamic_cast<const SlashFanAttackDatabase*>(table);
    if (!pet) engine::LogError("content: {} is missing or of another kind; the wolves stand still", kPetTable);
    return pet;
}

// The pet the dog calls up: a short-lived fighter with the summoned fighters' stats.
GameObject& Wolf() {
    LoadLooks();
    // May be null. The wolf is built all the same, and the null goes on to both components that
    // take the table.
    const SlashFanAttackDatabase* table = PetTable();
    GameObject& o = GameObject::Create("PetWolf", {.layer = Layer("Drone")});
    o.AddComponent<Hero_Data>();
    GameObject& body = Child("Body", o);
    GameObject& skin = Skin(o, "pet_wolf", "idle");
    // The bite circle is a child on the shot layer, apart from the wolf's own "Drone" layer.
    // Collider_FindTarget gets its shape, and the attack below gets that finder, so kPetBite sets
    // how near an enemy must be to be found this way.
    GameObject& bite = GameObject::Create("Bite", {.parent = &o.transform(), .layer = ShotLayer()});
    auto& shape = bite.AddComponent<engine::CircleCollider2D>({.radius = kPetBite, .isTrigger = true});
    auto& inside = bite.AddComponent<Collider_FindTarget>({.col = &shape});
    GameObject& circle = Child("Circle", o, false);
    Sprite(circle, "pet_circle", "Background");
    auto& legs = o.AddComponent<PetDogAutoMove>();
    // The body and figure are assigned after the component is added. The attack below takes a
    // pointer to these same legs, so this has to come before it.
    legs.body = &body;
    legs.bodyHero = &skin;
    o.AddComponent<PetDog_FindTarget>().layerTarget = FoeMask();
    o.AddComponent<Vehicle_DogAutoAttackCastSkill>({.layerTarget = FoeMask(),
                                                    .slashSource = engine::Templates::Get("Slash"),
                                                    .body = &body.transform(),
                                                    .findTargets = &inside,
                                                    .dogMoving = &legs,
                                                    .circleCollider = &circle,
                                                    .database = table});
    // Reads the same table as the attack, so the pet's rhythm and its life are tuned in one place.
    o.AddComponent<PetDogCoolDown>({.database = table});
    o.AddComponent<ObjectInit>();
    return o;
}

// A picture with a single burst of 12 sparks. The longest spark lives 0.5 seconds, as long as the
// system itself, and then the stop action switches the object off, picture included. At speed 2 a
// spark gets at most 1 unit away from where it started.
GameObject& Effect(const char* name, const char* sprite, Color color) {
    LoadLooks();
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    Sprite(o, sprite);
    o.AddComponent<engine::ParticleSystem>({.duration = 0.5f,
                                            .loop = false,
                                            .startLifetime = engine::MinMax(0.3f, 0.5f),
                                            .startSpeed = 2.0f,
                                            .startSize = engine::MinMax(0.08f, 0.16f),
                                            .startColor = color,
                                            .stopAction = engine::ParticleStopAction::Disable,
                                            .rateOverTime = 0.0f,
                                            .bursts = {{.time = 0.0f, .count = 12}},
                                            .shapeRadius = 0.4f,
                                            .sortingLayer = "Effects"});
    return o;
}

void RegisterShots() {
    Register("VehicleLightning", []() -> GameObject& {
        LoadLooks();
        GameObject& o = GameObject::Create("VehicleLightning", {.layer = ShotLayer()});
        o.AddComponent<Line>({.distanceNode = 0.1f});
        // The line is stretched on y by its length; the drawing is one unit tall.
        Sprite(o, "vehicle_beam");
        return o;
    });
    Register("VehicleFire", []() -> GameObject& {
        LoadLooks();
        // A patch half a unit across. At 16 particles a second living at most 0.6 seconds, about
        // 10 burn at once, well below the cap of 30.
        return BurnPatch("VehicleFire", "vehicle_fire",
                         {.lifetime = engine::MinMax(0.3f, 0.6f), .speed = engine::MinMax(0.2f, 0.6f),
                          .size = engine::MinMax(0.08f, 0.16f), .color = Color(1.0f, 0.55f, 0.15f, 0.9f),
                          .maxParticles = 30, .rate = 16.0f, .radius = 0.25f});
    });
    Register("VehicleHeadDogShot", []() -> GameObject& {
        LoadLooks();
        GameObject& o = GameObject::Create("VehicleHeadDogShot", {.layer = ShotLayer()});
        // No gravity and no spin, so only the bullet component steers the shot; the trigger circle
        // reports hits without pushing anything.
        o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        o.AddComponent<engine::CircleCollider2D>({.radius = 0.15f, .isTrigger = true});
        o.AddComponent<BulletHeadogVehicle>({.speed = 7.0f, .defaultTime = 1.2f, .layerTarget = FoeMask(),
                                             .isHeadDog = false});
        Sprite(o, "vehicle_headdog_shot", "Effects");
        return o;
    });
    Register("VehicleBite", []() -> GameObject& { return Effect("VehicleBite", "vehicle_bite", Color(0.8f, 0.6f, 0.4f, 1.0f)); });
    // "Heal" is a name others may have registered already. In that case theirs stays, and this
    // effect only fills the gap, so the result depends on which registration runs first.
    if (!engine::Templates::Contains("Heal")) {
        Register("Heal", []() -> GameObject& { return Effect("Heal", "vehicle_heal_effect", Color(0.4f, 1.0f, 0.5f, 1.0f)); });
    }
}

}  // namespace

// Shots and the wolf are registered before the vehicles whose builders fetch them by name. Each
// key equals the name its builder gives the object, so renaming a vehicle means changing both
// places.
void RegisterVehicleTemplates() {
    LoadLooks();
    RegisterShots();
    Register("PetWolf", [] () -> GameObject& { return Wolf(); });
    Register("Vehicle_MachineGun", [] () -> GameObject& { return MachineGun(); });
    Register("Vehicle_FreezeGun", [] () -> GameObject& { return FreezeGun(); });
    Register("Vehicle_Lightning", [] () -> GameObject& { return Lightning(); });
    Register("Vehicle_Burn", [] () -> GameObject& { return BurnCar(); });
    Register("Vehicle_Shield", [] () -> GameObject& { return Shield(); });
    Register("Vehicle_Heal", [] () -> GameObject& { return Heal(); });
    Register("Vehicle_Magnet", [] () -> GameObject& { return MagnetCar(); });
    Register("Vehicle_Dog", [] () -> GameObject& { return Dog(); });
    Register("Vehicle_HeadDog", [] () -> GameObject& { return HeadDog(); });
    Register("Vehicle_Cat", [] () -> GameObject& { return Cat(); });
}

void AddVehicleParking(GameObject& map, int stage, float halfWidth, float halfHeight) {
    // Points on two rings around the start, turned a little per stage, so wherever the hero
    // walks a free point is not far; all well inside the ground.
    GameObject& spawner = GameObject::Create("VehicleSpawner", {.parent = &map.transform()});
    // Both rings get the same turn. On stage 1 it is 17 degrees, which puts the first inner point
    // at about (4.8, 1.5). The inner points lie 60 degrees apart, the outer ones 45.
    const float turn = 17.0f * static_cast<float>(stage);
    const struct { float radius; int count; } rings[] = {{5.0f, 6}, {11.0f, 8}};
    int n = 0;
    for (const auto& ring : rings) {
        for (int i = 0; i < ring.count; ++i) {
            const float a = (turn + 360.0f * static_cast<float>(i) / static_cast<float>(ring.count)) * 3.14159265f / 180.0f;
            // Keeps every point at least 2 units inside the edge: with a halfWidth of 10, an outer
            // point at x = 11 moves to 8. Both half sizes must be at least 2, because std::clamp
            // has undefined behaviour when its lower bound is above the upper one.
            const float x = std::clamp(ring.radius * std::cos(a), -halfWidth + 2.0f, halfWidth - 2.0f);
            const float y = std::clamp(ring.radius * std::sin(a), -halfHeight + 2.0f, halfHeight - 2.0f);
            // The counter runs on across both rings, so the 14 points are named Point0 to Point13
            // without repeats.
            At(GameObject::Create("Point" + std::to_string(n++), {.parent = &spawner.transform()}), x, y);
        }
    }
    // Added once the points are in place. It is given no list, so its children are the only link
    // between it and the points.
    spawner.AddComponent<VehicleSpawner>();
}

}  // namespace content
