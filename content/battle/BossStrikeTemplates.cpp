/*
 * Builds the strikes, summons, beams and debris of the bosses in two halves that meet through
 * template names. RegisterBossStrikeTemplates files builders for what appears on the field, such
 * as marks, bolts, meteors, rockets, lines and turrets. The functions in bossmoves put a move on a
 * boss, add the child objects it needs and hand it the templates, masks and damage it works with.
 * Several strikes are chained: the move holds a warning mark, and the mark holds the template of
 * the thing that follows it. The strings have to match on both sides of the chain.
 */
#include "content/battle/BossStrikeTemplates.h"

#include <functional>
#include <string>

#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/Laser.h"
#include "content/battle/FighterKit.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "opponents/bosses/actions/Boss10_CallRoket.h"
#include "opponents/bosses/actions/Boss12_SpawnFire.h"
#include "opponents/bosses/actions/Boss12_Spawner.h"
#include "opponents/bosses/actions/Boss1_CastSkillShootMagic.h"
#include "opponents/bosses/actions/Boss1_ShootMagic.h"
#include "opponents/bosses/actions/Boss1_SpawnerLightning.h"
#include "opponents/bosses/actions/Boss4_Spawner.h"
#include "opponents/bosses/actions/Boss6_Rocket.h"
#include "opponents/bosses/actions/Boss_Action12.h"
#include "opponents/bosses/actions/Boss_Laser.h"
#include "opponents/bosses/actions/Boss_LaserReflection.h"
#include "opponents/bosses/actions/Boss_Lightning.h"
#include "opponents/bosses/projectiles/Boss10_Metoer.h"
#include "opponents/bosses/projectiles/Boss10_SpawnMetoer.h"
#include "opponents/bosses/projectiles/Boss6_RocketSpawn.h"
#include "opponents/bosses/projectiles/DebrisBoss12.h"
#include "opponents/bosses/projectiles/LaserReflection.h"
#include "opponents/bosses/projectiles/LightningSpawn_Boss1.h"
#include "opponents/bosses/projectiles/PointerConnect.h"
#include "opponents/bosses/projectiles/PointerLightningSpawner_Boss1.h"
#include "opponents/bosses/projectiles/RoketBoss6.h"
#include "opponents/bosses/projectiles/WarningSpawner.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Templates;
using engine::Vector3;
using namespace fighters;

// Makes a child whose pose relative to the parent marks where something leaves and which way it
// faces. The angle is in degrees about z, counterclockwise, so 90 turns the point's up axis to the
// parent's left.
GameObject& Point(const char* name, GameObject& parent, Vector3 at, float degrees = 0.0f) {
    GameObject& p = Child(name, parent);
    p.transform().SetLocalPosition(at);
    p.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, degrees));
    return p;
}

// The builders passed in spell out `-> GameObject&` because a lambda with a deduced return type
// drops the reference and would return a GameObject by value.
void Register(const char* name, std::function<GameObject&()> build) {
    Templates::Register(name, [build = std::move(build)]() -> GameObject& { return build(); });
}

// A child playing `controller`, whose named events reach the move.
GameObject& Caster(const char* name, GameObject& boss, const char* controller, engine::Animator*& anim, AnimatorEventCatcher*& catcher) {
    // The animator and the catcher sit on the same child. Both out pointers are set before the
    // return, so callers may start them as null and pass them to the move straight afterwards.
    GameObject& o = Child(name, boss);
    anim = &o.AddComponent<engine::Animator>({.controller = controller});
    catcher = &o.AddComponent<AnimatorEventCatcher>();
    return o;
}

// A trigger that a mover carries.
GameObject& Flyer(const char* name, float radius, float speed) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("BulletEnemy")});
    // PointerMovement is what drives the flyer, so gravity is off and rotation is frozen;
    // otherwise the body would sink or be spun by physics on its way.
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    o.AddComponent<PointerMovement>({.speed = speed, .layerBlock = WallMask()});
    return o;
}

// A ground mark: its warning animation plays from the start at every switch-on.
GameObject& Mark(const char* name, const char* sprite, float across, const char* controller) {
    GameObject& o = GameObject::Create(name);
    Sprite(o, sprite, "Default", across);
    // A null controller leaves the mark without an animator of its own. LightningWarning uses this
    // because its animator belongs on a child.
    if (controller) o.AddComponent<engine::Animator>({.controller = controller});
    return o;
}

// Gives the line its look and PointerConnect but nothing that hits. LightningHint stays that way,
// while LightningLine adds a trigger box and a Laser on top.
GameObject& Connector(const char* name, const char* sprite) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("BulletEnemy")});
    o.AddComponent<PointerConnect>();
    Sprite(o, sprite, "Effects");
    return o;
}

// Adds a line of even width and one colour on a child of its own, switched off until its owner
// enables it. On the shared Effects layer the higher order draws on top.
engine::LineRenderer& Beam(GameObject& parent, const char* name, float width, engine::Color color, int order) {
    GameObject& o = Child(name, parent);
    auto& line = o.AddComponent<engine::LineRenderer>(
        {.startWidth = width, .endWidth = width, .startColor = color, .endColor = color, .sortingLayer = "Effects", .sortingOrder = order});
    line.SetEnabled(false);
    return line;
}

}  // namespace

// Templates that others refer to are registered ahead of them: LightningStrike before
// LightningWarning, Meteor before MeteorWarning, RocketBoss6 before RocketWarning. EnemyExplosion,
// BulletExplosion and BulletEnemy are also fetched by name but not registered here, so they need a
// registration of their own.
void RegisterBossStrikeTemplates() {
    LoadAssets();
    Register("LightningStrike", [] () -> GameObject& {
        GameObject& o = GameObject::Create("LightningStrike");
        o.AddComponent<PointerLightningSpawner_Boss1>().layerTarget = HeroMask();
        Sprite(o, "strike_bolt", "Effects", 2.0f);
        return o;
    });
    Register("LightningWarning", [] () -> GameObject& {
        // Drawn as wide as the strike reaches.
        GameObject& o = Mark("LightningWarning", "strike_mark", 2.0f * Boss1_SpawnerLightning::kRange, nullptr);
        // The animation plays on this child, so the catcher must sit here too, while the component
        // that listens to it is on the root.
        GameObject& warning = Child("Warning", o);
        warning.AddComponent<engine::Animator>({.controller = "strike_mark"});
        auto& strike = o.AddComponent<LightningSpawn_Boss1>();
        strike.eventCatcher = &warning.AddComponent<AnimatorEventCatcher>();
        strike.lightningObject = Templates::Get("LightningStrike");
        return o;
    });
    Register("SpawnWarning4", [] () -> GameObject& {
        GameObject& o = Mark("SpawnWarning4", "spawn_mark", 1.0f, nullptr);
        // This mark and SpawnWarning12 look the same and differ only in the spawner component, so
        // Ring4 and Ring12 must keep fetching their own one.
        o.AddComponent<WarningSpawner_Boss4>().explosiveObj = Templates::Get("EnemyExplosion");
        return o;
    });
    Register("SpawnWarning12", [] () -> GameObject& {
        GameObject& o = Mark("SpawnWarning12", "spawn_mark", 1.0f, nullptr);
        o.AddComponent<WarningSpawner_Boss12>().explosiveObj = Templates::Get("EnemyExplosion");
        return o;
    });
    Register("Meteor", [] () -> GameObject& {
        GameObject& o = GameObject::Create("Meteor");
        // The speed is read from Boss10_Metoer, so the mover and the meteor's own code share one
        // number. Unlike the rocket, the meteor gets no collider, body or blocking mask here.
        o.AddComponent<PointerMovement>({.speed = Boss10_Metoer::kSpeed});
        auto& meteor = o.AddComponent<Boss10_Metoer>();
        meteor.layerTarget = HeroMask();
        meteor.explosiveSource = Templates::Get("BulletExplosion");
        Sprite(o, "meteor", "Effects");
        return o;
    });
    Register("MeteorWarning", [] () -> GameObject& {
        GameObject& o = Mark("MeteorWarning", "meteor_mark", 2.0f, "meteor_mark");
        o.AddComponent<Boss10_SpawnMetoer>().rocketSource = Templates::Get("Meteor");
        return o;
    });
    Register("RocketBoss6", [] () -> GameObject& {
        GameObject& o = Flyer("RocketBoss6", 0.25f, 15.0f);
        auto& rocket = o.AddComponent<RoketBoss6>();
        rocket.layerTarget = HeroMask();
        // Rocket() takes no damage argument, so this is the number to change when tuning the hit.
        rocket.damage = 150.0f;
        rocket.explosiveSource = Templates::Get("BulletExplosion");
        Sprite(o, "rocket", "Effects");
        return o;
    });
    Register("RocketWarning", [] () -> GameObject& {
        // The mark is twice kBlast across, which puts its edge kBlast away from the centre.
        GameObject& o = Mark("RocketWarning", "rocket_mark", 2.0f * RoketBoss6::kBlast, "rocket_mark");
        o.AddComponent<Boss6_RocketSpawn>().rocketSource = Templates::Get("RocketBoss6");
        return o;
    });
    Register("LightningHint", [] () -> GameObject& { return Connector("LightningHint", "lightning_hint"); });
    Register("LightningLine", [] () -> GameObject& {
        GameObject& o = Connector("LightningLine", "lightning_line");
        o.AddComponent<engine::BoxCollider2D>({.size = {1.0f, 0.25f}, .isTrigger = true});
        o.AddComponent<Laser>().layerTarget = HeroMask();
        return o;
    });
    Register("DebrisBoss12", [] () -> GameObject& {
        // The collider radius of 0.4 is a little less than the muzzle's 0.45 offset, so bullets
        // start just outside the piece's own trigger.
        GameObject& o = Flyer("DebrisBoss12", 0.4f, 9.0f);
        auto& debris = o.AddComponent<DebrisBoss12>();
        debris.bulletSource = Templates::Get("BulletEnemy");
        // Its bullets leave along the piece's down axis, which the turret turns to the hero.
        debris.posAttack = &Point("Muzzle", o, {0.0f, -0.45f, 0.0f}, 180.0f).transform();
        debris.anim = &o.AddComponent<engine::Animator>({.controller = "debris_turret"});
        debris.eventCatcher = &o.AddComponent<AnimatorEventCatcher>();
        Sprite(o, "debris", "Effects");
        return o;
    });
}

namespace bossmoves {

// The damage goes to the move rather than to the LightningWarning or LightningStrike template, so
// those two stay free of any one boss's numbers.
void Thunder(GameObject& boss, GameObject& body, float damage) {
    auto& move = boss.AddComponent<Boss1_SpawnerLightning>();
    move.layerTarget = HeroMask();
    move.listEnemySpawns = {Templates::Get("Enemy1"), Templates::Get("Enemy2")};
    move.stateAttack = "thunder";
    move.body = &body.transform();
    move.lightningWarningObject = Templates::Get("LightningWarning");
    move.damage = damage;
}

// Splits the volley over three objects: the boss carries the casting move, one child carries the
// shooter with its animator and muzzles, and another shows the aura. The children are built first
// because the casting move stores their addresses.
void MagicBalls(GameObject& boss) {
    GameObject& aura = Child("AuraMagic", boss, false);
    Sprite(aura, "aura_magic", "Effects");
    GameObject& shooter = Child("ShootMagic", boss, false);
    auto& shoot = shooter.AddComponent<Boss1_ShootMagic>();
    shoot.bullet = Templates::Get("BallMagic");
    shoot.castSkill = &shooter.AddComponent<engine::Animator>({.controller = "boss1_magic"});
    shoot.layerTarget = HeroMask();
    // Three muzzles 120 degrees apart on a circle of radius 1. 90 gives (0, 1), 210 gives about
    // (-0.87, -0.5) and 330 gives about (0.87, -0.5). They are left unrotated, so their angle says
    // nothing about the direction of a shot.
    for (float deg : {90.0f, 210.0f, 330.0f}) {
        const float rad = deg * engine::Mathf::Deg2Rad;
        shoot.posShoot.emplace_back(&Point("Muzzle", shooter, {engine::Mathf::Cos(rad), engine::Mathf::Sin(rad), 0.0f}).transform());
    }
    auto& cast = boss.AddComponent<Boss1_CastSkillShootMagic>();
    cast.stateCastSkill = "cast_magic";
    cast._boss1ShootMagic = &shoot;
    cast._auraCastFx = &aura;
}

// The cast animation runs on a child, with its events caught there. The move gets two line
// templates: the harmless hint and the line that carries the trigger.
void Lightning(GameObject& boss, float damage) {
    auto& move = boss.AddComponent<Boss_Lightning>();
    engine::Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    Caster("LightningCast", boss, "boss_lightning", anim, catcher);
    move.anim = anim;
    move.eventCatcher = catcher;
    move.lightningSource = Templates::Get("LightningLine");
    move.hintSource = Templates::Get("LightningHint");
    move.damage = damage;
}

// The enemy is a template name chosen by the caller, so the same ring can call different enemies;
// it has to be a registered name.
void Ring4(GameObject& boss, const char* enemy) {
    auto& move = boss.AddComponent<Boss4_Spawner>();
    move.layerTarget = HeroMask();
    move.stateAttack = "summon";
    move.spawnerObj = Templates::Get("SpawnWarning4");
    move.enemySpawn = Templates::Get(enemy);
}

// Differs from Ring4 in its move, in its mark template and in also needing the body's transform.
void Ring12(GameObject& boss, GameObject& body, const char* enemy) {
    auto& move = boss.AddComponent<Boss12_Spawner>();
    move.layerTarget = HeroMask();
    move.stateAttack = "summon";
    move.spawnerObj = Templates::Get("SpawnWarning12");
    move.enemySpawn = Templates::Get(enemy);
    move.body = &body.transform();
}

// Needs no children, body or attack state; the trail is fed only by the FirePatch template, the
// hero mask and the damage.
void FireTrail(GameObject& boss, float damage) {
    auto& trail = boss.AddComponent<Boss12_SpawnFire>();
    trail.fireSource = Templates::Get("FirePatch");
    trail.layerTarget = HeroMask();
    trail.damage = damage;
}

// The move holds only the warning. MeteorWarning in turn holds the Meteor template, so the falling
// piece is changed there and not here.
void Meteors(GameObject& boss, GameObject& body, float damage) {
    auto& move = boss.AddComponent<Boss10_CallRoket>();
    move.layerTarget = HeroMask();
    move.warningSource = Templates::Get("MeteorWarning");
    move.damage = damage;
    move.stateAttack = "meteor";
    move.body = &body.transform();
    move.timeAction = 3.0f;
}

void Rocket(GameObject& boss, GameObject& body) {
    auto& move = boss.AddComponent<Boss6_Rocket>();
    move.layerTarget = HeroMask();
    move.body = &body.transform();
    move.stateAttack = "rocket";
    move.warningSource = Templates::Get("RocketWarning");
}

// The gun is a separate pivot with the beam as its child, so turning the gun swings the collider
// and the look together. The move gets the beam object as well as its Laser part.
void Laser(GameObject& boss, float damage) {
    auto& move = boss.AddComponent<Boss_Laser>();
    GameObject& gun = Child("LaserGun", boss);
    // The beam runs 12 units out along the gun's right axis.
    GameObject& beam = Child("LaserBeam", gun, false);
    beam.SetLayer(Layer("BulletEnemy"));
    // The box is 12 long and centred on this object, so it reaches from 6.5 - 6 = 0.5 to 6.5 + 6 =
    // 12.5 along the gun's right axis. If the length changes, this offset has to change with it.
    beam.transform().SetLocalPosition({6.5f, 0.0f, 0.0f});
    beam.AddComponent<engine::BoxCollider2D>({.size = {12.0f, 0.35f}, .isTrigger = true});
    // The leading :: is needed because inside bossmoves the plain name Laser finds this function
    // and not the component class.
    auto& part = beam.AddComponent<::Laser>();
    part.layerTarget = HeroMask();
    GameObject& look = Sprite(beam, "laser_beam", "Effects");
    look.transform().SetLocalScale({12.0f, 1.0f, 1.0f});
    move.gun = &gun.transform();
    move.lasers = {&part};
    move.laserObj = &beam;
    move.damage = damage;
}

// Both lasers hang under one gun in the same pose, so nothing here spreads them into a fan. Each
// has its own edge trigger, hint line and beam line, and can therefore follow its own path.
void Mirror(GameObject& boss, float damage) {
    auto& move = boss.AddComponent<Boss_LaserReflection>();
    engine::Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    Caster("MirrorCast", boss, "boss_mirror", anim, catcher);
    GameObject& gun = Child("MirrorGun", boss);
    for (int i = 0; i < 2; ++i) {
        GameObject& o = Child("MirrorLaser", gun);
        o.SetLayer(Layer("BulletEnemy"));
        auto& laser = o.AddComponent<LaserReflection>();
        laser.layerTarget = HeroMask();
        laser.layerBlock = WallMask();
        auto& edge = o.AddComponent<engine::EdgeCollider2D>({.isTrigger = true});
        // Starts disabled like the two lines, so a freshly built laser neither shows nor hits.
        edge.SetEnabled(false);
        laser.col = &edge;
        // The hint is thin and half transparent at order 1; the beam below is wider and nearly
        // opaque at order 2, so it covers the hint when both are on.
        laser.lineHint = &Beam(o, "Hint", 0.06f, engine::Color(1.0f, 0.3f, 0.3f, 0.45f), 1);
        laser.line = &Beam(o, "Beam", 0.22f, engine::Color(1.0f, 0.15f, 0.1f, 0.95f), 2);
        move.lasers.emplace_back(&laser);
    }
    move.anim = anim;
    move.eventCatcher = catcher;
    move.posAttack = &gun.transform();
    move.damage = damage;
}

// The damage given here goes to damageFire. The turrets' bullets come from the BulletEnemy
// template, which DebrisBoss12 is given at registration.
void Debris(GameObject& boss, float damage) {
    auto& move = boss.AddComponent<Boss_Action12>();
    engine::Animator* anim = nullptr;
    AnimatorEventCatcher* catcher = nullptr;
    Caster("DebrisCast", boss, "boss_debris", anim, catcher);
    move.anim = anim;
    move.eventCatcher = catcher;
    move.debrisSource = Templates::Get("DebrisBoss12");
    move.layerWall = WallMask();
    move.layerTarget = HeroMask();
    move.damageFire = damage;
    for (int i = 0; i < 8; ++i) {
        // Eight points 45 degrees apart close the circle. Point's angle turns the up axis, which
        // already stands at 90 degrees, hence the deg - 90 below: for i = 0 the point is at (1, 0)
        // and -90 turns up to the right, and for i = 2 it is at (0, 1) with no turn.
        const float deg = 45.0f * static_cast<float>(i);
        const float rad = deg * engine::Mathf::Deg2Rad;
        // Each point throws along its up axis, straight out from the boss.
        move.posThrows.emplace_back(&Point("Throw", boss, {engine::Mathf::Cos(rad), engine::Mathf::Sin(rad), 0.0f}, deg - 90.0f).transform());
    }
}

}  // namespace bossmoves

}  // namespace content
