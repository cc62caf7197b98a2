/*
 * Builds the objects that make up the player's talent weapons, in two halves that meet through
 * template names. RegisterTalentWeaponTemplates stores a builder for each shot, blast and strike,
 * and AddTalentArsenal hangs the weapons on a hero and hands them what engine::Templates::Get
 * returns for those names. Parts that circle the hero are not fetched as templates: they are built
 * in place, up to their greatest number, and passed to their weapon as pointers. Small helpers
 * share the bodies, sparks and pictures that several weapons have in common. Movement, damage and
 * timing are left to the components attached here.
 */
#include "content/battle/TalentWeaponTemplates.h"

#include <vector>

#include "arsenal/kit/BulletHeadogVehicle.h"
#include "arsenal/kit/Magnetic_FindTarget.h"
#include "arsenal/talents/fields/BlackHole_Attack.h"
#include "arsenal/talents/fields/Earthquake_Attack.h"
#include "arsenal/talents/fields/SlashVortex_Attack.h"
#include "arsenal/talents/health/EnergyDrink_Attack.h"
#include "arsenal/talents/health/HealthByTime.h"
#include "arsenal/talents/health/IncreaseLimitHp.h"
#include "arsenal/talents/launched/DrillShot_Attack.h"
#include "arsenal/talents/launched/Mines_Attack.h"
#include "arsenal/talents/launched/OilBottle_Attack.h"
#include "arsenal/talents/launched/Rocket_Attack.h"
#include "arsenal/talents/orbit/Axe_Attack.h"
#include "arsenal/talents/orbit/LaserVortex_Attack.h"
#include "arsenal/talents/orbit/Magnetic_Attack.h"
#include "arsenal/talents/orbit/SawBlade_Attack.h"
#include "arsenal/talents/spikes/FunkySpikeAttack.h"
#include "arsenal/talents/spikes/FunkySpikeProjectile.h"
#include "arsenal/talents/strikes/Laser_Attack.h"
#include "arsenal/talents/strikes/Lightning_Attack.h"
#include "arsenal/talents/turrets/Missile_Attack.h"
#include "arsenal/talents/turrets/Penetrating_Attack.h"
#include "arsenal/talents/turrets/TalentTurrets.h"
#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Laser.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/talent_weapons.json";
// The most parts any level shows (the tables' counts stay within these).
constexpr int kSaws = 6;
constexpr int kAxes = 6;
constexpr int kVortexLasers = 6;

// The call must stay qualified: inside this namespace the function's own name hides the one
// brought in from fighters, so a bare call with three arguments would not compile.
void LoadLooks() { fighters::LoadLooks(kLooks, "talent_saw", "the talent weapons draw as labelled boxes"); }

// Takes a plain function pointer, so a builder passed here must be a lambda without captures. The
// wrapper spells out its GameObject& return type because a lambda without one would deduce a plain
// GameObject and try to copy the object.
void Register(const char* name, GameObject& (*build)()) {
    engine::Templates::Register(name, [build]() -> GameObject& { return build(); });
}

// One burst at time zero and no steady rate. The shortest spark lives 0.6 of `life` and the
// longest exactly `life`, which is also the duration, so no spark outlives the system: the default
// 0.4 gives lifetimes from 0.24 to 0.4 seconds. No stop action is set here; callers that want the
// object switched off set it on the returned definition.
engine::ParticleSystem::Def Sparks(Color color, int count, float radius, float speed, float life = 0.4f) {
    return {.duration = life,
            .loop = false,
            .startLifetime = engine::MinMax(life * 0.6f, life),
            .startSpeed = speed,
            .startSize = engine::MinMax(0.08f, 0.16f),
            .startColor = color,
            .rateOverTime = 0.0f,
            .bursts = {{.time = 0.0f, .count = count}},
            .shapeRadius = radius,
            .sortingLayer = "Effects"};
}

// A picture and a burst that switch their object off once the sparks are gone: back to the pool.
GameObject& Blast(const char* name, const char* sprite, Color color) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    Sprite(o, sprite);
    // With a life of 0.45 the sparks last 0.27 to 0.45 seconds, and that is also how long the
    // picture stays, since the stop action below switches off the whole object and not just the
    // particles.
    engine::ParticleSystem::Def def = Sparks(color, 16, 0.6f, 3.0f, 0.45f);
    def.stopAction = engine::ParticleStopAction::Disable;
    o.AddComponent<engine::ParticleSystem>(def);
    return o;
}

// A trigger that the weapon's own code moves; its body lets it meet the enemies' bodies.
GameObject& Piece(const char* name, float radius) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    // Gravity is off and rotation frozen so that physics neither drops nor spins the piece; its
    // path and facing stay with the movement code.
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    return o;
}

// The normal and the super drill differ only in name and picture. Speed, hit circle and target
// mask are shared, so a change here alters both.
GameObject& DrillOf(const char* name, const char* sprite) {
    GameObject& o = Piece(name, 0.25f);
    o.AddComponent<Drill>({.layerTarget = FoeMask(), .speed = 7.0f});
    Sprite(o, sprite);
    return o;
}

// The shadow is an object of its own on the "Default" sorting layer, and Rocket gets a pointer to
// it so it can be handled apart from the rocket. It has to exist before Rocket is added. Both
// rocket kinds share the one blast template.
GameObject& RocketOf(const char* name, const char* sprite) {
    GameObject& o = Piece(name, 0.25f);
    o.AddComponent<PointerMovement>({.speed = 9.0f});
    GameObject& shadow = Child("Shadow", o);
    Sprite(shadow, "talent_shadow", "Default");
    Sprite(o, sprite);
    o.AddComponent<Rocket>({.shadow = &shadow,
                            .explosiveSource = engine::Templates::Get("TalentRocketBlast"),
                            .layerTarget = FoeMask()});
    return o;
}

GameObject& LightningOf(const char* name, const char* sprite) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    Sprite(o, sprite);
    // Uses the default life of 0.4 seconds. Unlike Blast, the definition goes in without a Disable
    // stop action.
    o.AddComponent<engine::ParticleSystem>(Sparks(Color(1.0f, 0.95f, 0.5f, 1.0f), 14, 0.8f, 4.0f));
    o.AddComponent<PointerLightning>();
    return o;
}

// Anchors whose rotations give the directions of a ring of bullets, starting at `from` degrees.
std::vector<GameObject*> Ring(GameObject& spike, const char* name, int count, float from) {
    std::vector<GameObject*> anchors;
    for (int i = 0; i < count; ++i) {
        GameObject& a = Child(name, spike);
        // The full turn is split evenly by `count`. Four anchors from 0 degrees face 0, 90, 180
        // and 270; four from 45 face 45, 135, 225 and 315. With a count of zero the loop never
        // runs, so nothing is divided by it and the list comes back empty.
        a.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, from + 360.0f * static_cast<float>(i) / static_cast<float>(count)));
        anchors.push_back(&a);
    }
    return anchors;
}

// The two rings are offset by 45 degrees, so the second fills the gaps of the first and both
// together give eight directions. The anchors are children of the spike and therefore turn with
// it. The normal and the super spike share these rings, the bullet and the speed; only the name
// and picture differ.
GameObject& SpikeOf(const char* name, const char* sprite) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    Sprite(o, sprite);
    o.AddComponent<FunkySpikeProjectile>({.directionLv1 = Ring(o, "Lv1", 4, 0.0f),
                                          .directionLv2 = Ring(o, "Lv2", 4, 45.0f),
                                          .bullet = engine::Templates::Get("TalentFunkyBullet"),
                                          .speed = 3.0f});
    return o;
}

// A blade that circles the hero. A body of its own lets it move without the hero's body
// rebuilding its shapes every frame.
GameObject& Part(const char* name, GameObject& parent, float radius, bool box = false) {
    GameObject& o = Child(name, parent);
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    // The box has a fixed size and ignores `radius`, which is why the caller that asks for a box
    // passes 0.
    if (box) {
        o.AddComponent<engine::BoxCollider2D>({.size = {0.26f, 1.2f}, .isTrigger = true});
    } else {
        o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    }
    return o;
}

// Each orbiting weapon is split in two: a weapon object that carries the attack component, and a
// child, built switched off, that holds the blades. The attack component thus sits outside the
// part that is switched off and gets a pointer to it. All blades a weapon can show are made here
// once, so a table count above kSaws, kAxes or kVortexLasers would ask for blades that do not
// exist.
void AddOrbits(GameObject& rig) {
    GameObject& sawWeapon = Child("SawBlade", rig);
    GameObject& sawParent = Child("Saws", sawWeapon, false);
    std::vector<Saw*> saws;
    for (int i = 0; i < kSaws; ++i) {
        GameObject& saw = Part("Saw", sawParent, 0.3f);
        // Both pictures are made for every saw and Saw gets pointers to them, so an upgrade can
        // swap pictures without building a new blade. The super one is switched off so that a
        // fresh saw shows the normal one.
        GameObject& normal = Sprite(saw, "talent_saw");
        GameObject& super = Sprite(saw, "talent_saw_super");
        super.SetActive(false);
        saws.push_back(&saw.AddComponent<Saw>({.hitSource = engine::Templates::Get("HitEffect"),
                                               .normalObj = &normal,
                                               .superObj = &super,
                                               .layerTarget = FoeMask()}));
    }
    // The attack is added last because it needs the finished list; the saws stand in it in the
    // order they were created.
    sawWeapon.AddComponent<SawBlade_Attack>({.sawParent = &sawParent, .saws = saws});

    GameObject& axeWeapon = Child("Axe", rig);
    GameObject& axeParent = Child("Axes", axeWeapon, false);
    std::vector<Axe*> axes;
    for (int i = 0; i < kAxes; ++i) {
        GameObject& axe = Part("AxeBlade", axeParent, 0.3f);
        Sprite(axe, "talent_axe");
        axes.push_back(&axe.AddComponent<Axe>({.hitSource = engine::Templates::Get("HitEffect"), .layerTarget = FoeMask()}));
    }
    axeWeapon.AddComponent<Axe_Attack>({.axeParent = &axeParent, .axes = axes});

    GameObject& vortexWeapon = Child("LaserVortex", rig);
    GameObject& vortexParent = Child("VortexLasers", vortexWeapon, false);
    std::vector<LaserVortex*> lasers;
    for (int i = 0; i < kVortexLasers; ++i) {
        // The only box-shaped blade: a narrow strip 0.26 wide and 1.2 long, where the saws and
        // axes use circles of radius 0.3.
        GameObject& laser = Part("VortexLaser", vortexParent, 0.0f, true);
        Sprite(laser, "talent_vortex_laser");
        lasers.push_back(&laser.AddComponent<LaserVortex>({.layerTarget = FoeMask()}));
    }
    vortexWeapon.AddComponent<LaserVortex_Attack>({.laserVortexParent = &vortexParent, .laserVortexs = lasers});

    GameObject& ringWeapon = Child("Magnetic", rig);
    GameObject& ring = Child("Ring", ringWeapon, false);
    GameObject& normal = Sprite(ring, "talent_magnetic", "Default");
    GameObject& super = Sprite(ring, "talent_magnetic_super", "Default");
    // The finder shares the object with the attack and is added first, so it is already there when
    // Magnetic_Attack is added. AddStrikes keeps the same order for its finders.
    ringWeapon.AddComponent<Magnetic_FindTarget>({.layerTarget = FoeMask()});
    ringWeapon.AddComponent<Magnetic_Attack>({.magneticObj = &ring, .magneticObjNormal = &normal, .magneticObjSuper = &super});
}

// These weapons hold only templates and no parts of their own. The names must match the keys in
// RegisterTalentWeaponTemplates letter for letter, since nothing but the string ties the two
// together.
void AddLaunchers(GameObject& rig) {
    Child("DrillShot", rig).AddComponent<DrillShot_Attack>(
        {.drillSourceNormal = engine::Templates::Get("TalentDrill"), .drillSourceSuper = engine::Templates::Get("TalentDrillSuper")});
    Child("Rocket", rig).AddComponent<Rocket_Attack>(
        {.rocketSourceNormal = engine::Templates::Get("TalentRocket"), .rocketSourceSuper = engine::Templates::Get("TalentRocketSuper")});
    Child("OilBottle", rig).AddComponent<OilBottle_Attack>({.oilBottleSource = engine::Templates::Get("TalentOilBottle")});
    Child("Mines", rig).AddComponent<Mines_Attack>({.minesSource = engine::Templates::Get("TalentMine")});
}

// Lightning and laser each pair a finder with an attack on one object, and each has a finder type
// of its own. Lightning takes two templates, one for the normal and one for the super form; the
// laser has a single one.
void AddStrikes(GameObject& rig) {
    GameObject& lightning = Child("Lightning", rig);
    lightning.AddComponent<Lightning_FindTarget>({.layerTarget = FoeMask()});
    lightning.AddComponent<Lightning_Attack>({.lightningSourceNormal = engine::Templates::Get("TalentLightning"),
                                              .lightningSourceSuper = engine::Templates::Get("TalentLightningSuper")});
    GameObject& laser = Child("Laser", rig);
    laser.AddComponent<Laser_FindTarget>({.layerTarget = FoeMask()});
    laser.AddComponent<Laser_Attack>({.laserSources = engine::Templates::Get("TalentLaser"), .timeDelayToAttack = 1.0f});
}

void AddFields(GameObject& rig) {
    Child("BlackHole", rig).AddComponent<BlackHole_Attack>(
        {.blackHoleSource = engine::Templates::Get("TalentBlackHole"), .timeImpact = 0.5f});
    GameObject& quake = Child("Earthquake", rig);
    // The mask is assigned after the component has been added, not passed in with it, so the
    // component exists for a moment with its default mask.
    quake.AddComponent<Earthquake_FindTarget>().layerTarget = FoeMask();
    quake.AddComponent<Earthquake_Attack>({.earthquakeSource = engine::Templates::Get("TalentQuake")});

    GameObject& slash = Child("SlashVortex", rig);
    GameObject& ring = Child("SlashRing", slash, false);
    // The slash is made of the sparks themselves. At speed 6 and lifetimes of 0.36 to 0.6 seconds
    // they fly about 2.2 to 3.6 units outward, so changing the life or the speed changes the
    // weapon's reach and not only its look.
    engine::ParticleSystem::Def def = Sparks(Color(0.75f, 0.95f, 1.0f, 1.0f), 48, 0.3f, 6.0f, 0.6f);
    def.startSize = engine::MinMax(0.18f, 0.26f);
    // Collision is limited to the enemies' layers and reported by message. SlashVortex is put on
    // the same object as the particle system whose sparks do the hitting.
    def.collision = true;
    def.collisionLayerMask = FoeMask();
    def.sendCollisionMessages = true;
    // Once the burst is over the ring switches itself off, which returns it to the state it was
    // built in, ready to be switched on for the next slash.
    def.stopAction = engine::ParticleStopAction::Disable;
    ring.AddComponent<engine::ParticleSystem>(def);
    auto& vortex = ring.AddComponent<SlashVortex>({.layerTarget = FoeMask()});
    slash.AddComponent<SlashVortex_Attack>({.slashObj = &ring, .slashVortex = &vortex});
}

// HealthByTime and IncreaseLimitHp go on the hero itself, while the energy drink and the flash
// hang from the rig. The flash is built first because IncreaseLimitHp takes a pointer to it; it
// starts switched off and switches itself off again after its 0.6 second burst.
void AddHealth(GameObject& hero, GameObject& rig) {
    Child("EnergyDrink", rig).AddComponent<EnergyDrink_Attack>();
    hero.AddComponent<HealthByTime>();
    GameObject& flash = Child("LimitUp", rig, false);
    engine::ParticleSystem::Def def = Sparks(Color(0.4f, 1.0f, 0.5f, 1.0f), 20, 0.5f, 2.0f, 0.6f);
    def.stopAction = engine::ParticleStopAction::Disable;
    flash.AddComponent<engine::ParticleSystem>(def);
    hero.AddComponent<IncreaseLimitHp>({.healObj = &flash});
}

// Both turrets follow one pattern: a switched-off root beside the hero, a barrel that can turn and
// a muzzle at its tip. They stand mirrored at 0.75 to the left and right. `heading` is passed only
// to the piercing turret, as its playerBody.
void AddTurrets(GameObject& hero, GameObject& heading) {
    GameObject& missile = Child("MissileTurret", hero, false);
    // The turrets hang from the hero and not from the rig that was created on the shot layer, so
    // the layer is set by hand.
    missile.SetLayer(ShotLayer());
    missile.transform().SetLocalPosition(Vector3(-0.75f, 0.55f, 0.0f));
    missile.AddComponent<Missile_FindTarget>({.layerTarget = FoeMask()});
    GameObject& missileBarrel = Child("Barrel", missile);
    Sprite(missileBarrel, "talent_turret_missile", "Characters", 1.2f);
    // The muzzle is a child of the barrel, so turning the barrel carries the firing point along.
    // The head below is a child of the turret instead and keeps its place while the barrel turns.
    GameObject& missileMuzzle = Child("Muzzle", missileBarrel);
    missileMuzzle.transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    GameObject& head = Child("Head", missile);
    head.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto& missiles = missile.AddComponent<Missile_Attack>({.bulletSource = engine::Templates::Get("TalentMissile"),
                                                           .posAttack = &missileMuzzle.transform(),
                                                           .body = &missileBarrel.transform(),
                                                           .head = &head.transform()});

    GameObject& pierce = Child("PiercingTurret", hero, false);
    pierce.SetLayer(ShotLayer());
    pierce.transform().SetLocalPosition(Vector3(0.75f, 0.55f, 0.0f));
    pierce.AddComponent<Penetrating_FindTarget>({.layerTarget = FoeMask()});
    GameObject& pierceBarrel = Child("Barrel", pierce);
    Sprite(pierceBarrel, "talent_turret_pierce", "Characters", 1.2f);
    GameObject& pierceMuzzle = Child("Muzzle", pierceBarrel);
    pierceMuzzle.transform().SetLocalPosition(Vector3(0.0f, 0.35f, 0.0f));
    auto& piercing = pierce.AddComponent<Penetrating_Attack>({.body = &pierceBarrel.transform(),
                                                              .playerBody = &heading.transform(),
                                                              .bulletSource = engine::Templates::Get("Bullet"),
                                                              .posAttack = &pierceMuzzle.transform()});
    // Sits on the hero because the turrets are built switched off. It needs both attack
    // components, so it comes after they are made.
    hero.AddComponent<TalentTurrets>({.missile = &missiles, .penetrating = &piercing});
}

void AddSpikes(GameObject& rig, GameObject& heading) {
    // Anchors 0 to 2 turn the spikes of a volley; anchors 1 to 3 are where volleys of 1 to 3
    // start. They turn with the hero's heading.
    std::vector<GameObject*> anchors;
    // The first three turns are 120 degrees apart and spread a full volley evenly. The fourth
    // anchor serves only as a starting place, so its turn stays 0. The order matters, because the
    // weapon receives the list by position.
    const float turns[] = {0.0f, 120.0f, 240.0f, 0.0f};
    for (float turn : turns) {
        GameObject& a = Child("SpikeAnchor", heading);
        a.transform().SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, turn));
        anchors.push_back(&a);
    }
    Child("FunkySpike", rig).AddComponent<FunkySpikeAttack>({.spike = engine::Templates::Get("TalentFunkySpike"),
                                                             .spikeSuper = engine::Templates::Get("TalentFunkySpikeSuper"),
                                                             .directionShoot = anchors});
}

}  // namespace

// Each name appears twice, as the template's key and as the name of the object built, and the two
// are kept equal. The looks come first because the builders refer to pictures by name. Templates
// that others fetch are registered ahead of them: the blasts before the rocket, mine and missile,
// the fire before the bottle, the bullet before the spikes.
void RegisterTalentWeaponTemplates() {
    LoadLooks();
    Register("TalentRocketBlast", [] () -> GameObject& { return Blast("TalentRocketBlast", "talent_blast", Color(1.0f, 0.6f, 0.2f, 1.0f)); });
    Register("TalentMineBlast", [] () -> GameObject& { return Blast("TalentMineBlast", "talent_blast", Color(1.0f, 0.4f, 0.3f, 1.0f)); });
    Register("TalentMissileBlast", [] () -> GameObject& { return Blast("TalentMissileBlast", "talent_blast", Color(1.0f, 0.8f, 0.4f, 1.0f)); });
    Register("TalentQuake", [] () -> GameObject& { return Blast("TalentQuake", "talent_quake", Color(0.7f, 0.45f, 0.2f, 1.0f)); });
    Register("TalentDrill", [] () -> GameObject& { return DrillOf("TalentDrill", "talent_drill"); });
    Register("TalentDrillSuper", [] () -> GameObject& { return DrillOf("TalentDrillSuper", "talent_drill_super"); });
    Register("TalentRocket", [] () -> GameObject& { return RocketOf("TalentRocket", "talent_rocket"); });
    Register("TalentRocketSuper", [] () -> GameObject& { return RocketOf("TalentRocketSuper", "talent_rocket_super"); });
    Register("TalentOilFire", [] () -> GameObject& {
        // One unit across, so the object's scale of 2 x Range shows the patch itself.
        return BurnPatch("TalentOilFire", "talent_oil_fire",
                         {.lifetime = engine::MinMax(0.4f, 0.7f), .speed = engine::MinMax(0.1f, 0.4f),
                          .size = engine::MinMax(0.1f, 0.2f), .color = Color(1.0f, 0.55f, 0.1f, 0.9f),
                          .maxParticles = 60, .rate = 30.0f, .radius = 0.5f});
    });
    Register("TalentOilBottle", [] () -> GameObject& {
        GameObject& o = GameObject::Create("TalentOilBottle", {.layer = ShotLayer()});
        // The bottle gets no body or collider, so physics never reports it touching an enemy; what
        // it leaves behind is the fire template given to OilBottle.
        o.AddComponent<PathMovement>();
        o.AddComponent<OilBottle>({.burnSource = engine::Templates::Get("TalentOilFire")});
        Sprite(o, "talent_oil_bottle");
        return o;
    });
    Register("TalentMine", [] () -> GameObject& {
        GameObject& o = GameObject::Create("TalentMine", {.layer = ShotLayer()});
        o.AddComponent<PointerMovement>({.speed = 6.0f});
        // Sprite returns the object that carries the picture, so Mines can handle the picture
        // apart from the mine itself.
        GameObject& body = Sprite(o, "talent_mine", "Default");
        o.AddComponent<Mines>({.explosiveSource = engine::Templates::Get("TalentMineBlast"), .body = &body,
                               .layerTarget = FoeMask()});
        return o;
    });
    Register("TalentLightning", [] () -> GameObject& { return LightningOf("TalentLightning", "talent_lightning"); });
    Register("TalentLightningSuper", [] () -> GameObject& { return LightningOf("TalentLightningSuper", "talent_lightning_super"); });
    Register("TalentLaser", [] () -> GameObject& {
        // The beam runs 6 units along the up axis and fades by itself.
        GameObject& o = GameObject::Create("TalentLaser", {.layer = ShotLayer()});
        o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        // The offset of 3 puts the lower end of the 6 unit box at the object's origin, so the beam
        // covers 0 to 6 along its up axis. The picture is moved up by the same 3. Change the
        // length and both offsets have to become half of the new one.
        o.AddComponent<engine::BoxCollider2D>({.size = {0.16f, 6.0f}, .offset = {0.0f, 3.0f}, .isTrigger = true});
        GameObject& beam = Sprite(o, "talent_laser");
        beam.transform().SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
        // The sparks time the beam: the longest lives 0.35 seconds, and then the stop action
        // switches the whole object off.
        engine::ParticleSystem::Def fade = Sparks(Color(1.0f, 0.3f, 0.45f, 1.0f), 6, 0.1f, 1.5f, 0.35f);
        fade.stopAction = engine::ParticleStopAction::Disable;
        o.AddComponent<engine::ParticleSystem>(fade);
        o.AddComponent<Laser>();
        return o;
    });
    Register("TalentBlackHole", [] () -> GameObject& {
        GameObject& o = GameObject::Create("TalentBlackHole", {.layer = ShotLayer()});
        Sprite(o, "talent_black_hole", "Default");
        // The negative speed draws the sparks inward. One born at the rim, 0.9 out, moves 1.5 x
        // 0.5 = 0.75 and dies 0.15 from the centre, so it does not fly out on the other side. The
        // system does not play on its own; BlackHole gets a pointer to it.
        auto& swirl = o.AddComponent<engine::ParticleSystem>({.duration = 3.0f,
                                                               .loop = false,
                                                               .startLifetime = 0.5f,
                                                               .startSpeed = -1.5f,
                                                               .startSize = engine::MinMax(0.05f, 0.12f),
                                                               .startColor = Color(0.75f, 0.5f, 1.0f, 0.9f),
                                                               .playOnAwake = false,
                                                               .stopAction = engine::ParticleStopAction::Disable,
                                                               .maxParticles = 80,
                                                               .rateOverTime = 40.0f,
                                                               .shapeRadius = 0.9f,
                                                               .sortingLayer = "Effects"});
        o.AddComponent<BlackHole>({.particles = {&swirl}, .layerTarget = FoeMask()});
        return o;
    });
    Register("TalentMissile", [] () -> GameObject& {
        GameObject& o = Piece("TalentMissile", 0.12f);
        o.AddComponent<PointerMovement>({.speed = 10.0f});
        o.AddComponent<Missile>({.explosiveSource = engine::Templates::Get("TalentMissileBlast")});
        Sprite(o, "talent_missile");
        return o;
    });
    Register("TalentFunkyBullet", [] () -> GameObject& {
        GameObject& o = Piece("TalentFunkyBullet", 0.08f);
        // The same component drives the shot of a vehicle, with isHeadDog false there and true
        // here, so a change to it affects both.
        o.AddComponent<BulletHeadogVehicle>({.speed = 7.0f, .layerTarget = FoeMask(), .isHeadDog = true});
        Sprite(o, "talent_funky_bullet");
        return o;
    });
    Register("TalentFunkySpike", [] () -> GameObject& { return SpikeOf("TalentFunkySpike", "talent_funky_spike"); });
    Register("TalentFunkySpikeSuper", [] () -> GameObject& { return SpikeOf("TalentFunkySpikeSuper", "talent_funky_spike_super"); });
}

// Meant to be called once per hero: a second call would build another rig and another pair of
// turrets, and add the hero's own components again.
void AddTalentArsenal(GameObject& hero) {
    GameObject& rig = GameObject::Create("TalentWeapons", {.parent = &hero.transform(), .layer = ShotLayer()});
    // The "Tank" child gives the heading for the piercing turret and the spike anchors. A hero
    // without such a child serves as its own heading, so the code below never has to deal with a
    // null.
    engine::Transform* tank = hero.transform().Find("Tank");
    GameObject& heading = tank ? tank->gameObject() : hero;
    AddOrbits(rig);
    AddLaunchers(rig);
    AddStrikes(rig);
    AddFields(rig);
    AddHealth(hero, rig);
    AddTurrets(hero, heading);
    AddSpikes(rig, heading);
}

}  // namespace content
