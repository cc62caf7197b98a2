/*
 * Registers the shots of both sides, along with the connecting line and the poison pool. The
 * flying pieces share Shot, which sets up the body, the trigger and the mover from a Flight
 * record; each builder then adds the component that deals with hits, and a look. What makes a shot
 * friendly or hostile is the pair of its layer and its target mask, so those two must be changed
 * together. The line and the pool do not fly and are built without Shot.
 */
#include "content/battle/ProjectileTemplates.h"

#include <functional>
#include <string>

#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Bullet.h"
#include "battle/projectiles/BulletAOE.h"
#include "battle/projectiles/BulletFreeze.h"
#include "battle/projectiles/Burn.h"
#include "battle/projectiles/Line.h"
#include "battle/projectiles/Slash.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "opponents/bosses/projectiles/BulletBoss2.h"
#include "opponents/bosses/projectiles/BulletSpawner.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

// Zero in block means that nothing ends the flight through the mover.
struct Flight {
    const char* layer;
    float radius;
    float speed;
    // Walls (and for bursting shots their targets) end the flight.
    std::uint32_t block;
};

// A trigger that flies. Its body is dynamic though its mover places it: only a dynamic body meets
// the static walls.
GameObject& Shot(const std::string& name, const Flight& f) {
    GameObject& o = GameObject::Create(name, {.layer = Layer(f.layer)});
    // A dynamic body would fall and could be spun by contacts. Without gravity and with rotation
    // frozen, the mover alone decides the path.
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = f.radius, .isTrigger = true});
    // The switch is derived from the mask: WallMask() turns blocking on, and 0 turns it off.
    o.AddComponent<PointerMovement>({.speed = f.speed, .useBlock = f.block != 0, .layerBlock = f.block});
    return o;
}

// The builder is moved into the stored lambda and called long after this function returns, so it
// must not capture locals by reference.
void Register(const char* name, std::function<GameObject&()> build) {
    engine::Templates::Register(name, [build = std::move(build)]() -> GameObject& { return build(); });
}

}  // namespace

void RegisterProjectileTemplates() {
    // The looks are loaded before any builder can ask for a sprite.
    LoadAssets();
    Register("Bullet", [] () -> GameObject& {
        GameObject& o = Shot("Bullet", {.layer = "HeroBullet", .radius = 0.12f, .speed = 14.0f, .block = WallMask()});
        o.AddComponent<Bullet>({.layerTarget = FoeMask()});
        Sprite(o, "bullet");
        return o;
    });
    Register("BulletAOE", [] () -> GameObject& {
        // It bursts on what it meets, so its mover must not stop it short of that.
        GameObject& o = Shot("BulletAOE", {.layer = "HeroBullet", .radius = 0.15f, .speed = 10.0f, .block = 0});
        auto& shot = o.AddComponent<BulletAOE>();
        shot.layerTarget = FoeMask();
        // The blast is a template of its own, fetched while the shot is built, so
        // "BulletExplosion" has to be registered by then.
        shot.explosiveSource = engine::Templates::Get("BulletExplosion");
        // Set afterwards on purpose: passing this mask through Flight would also turn useBlock on.
        // This way the mover knows the layers but is not halted by them.
        o.GetComponent<PointerMovement>()->layerBlock = FoeMask() | WallMask();
        Sprite(o, "bullet_aoe");
        return o;
    });
    Register("BulletFreeze", [] () -> GameObject& {
        // Unlike the bursting shot above, this one is given the walls as its block, so its mover
        // does stop at them.
        GameObject& o = Shot("BulletFreeze", {.layer = "HeroBullet", .radius = 0.15f, .speed = 9.0f, .block = WallMask()});
        auto& shot = o.AddComponent<BulletFreeze>();
        shot.layerTarget = FoeMask();
        shot.timeFreeze = 2.0f;
        shot.explosiveSource = engine::Templates::Get("BulletExplosion");
        Sprite(o, "bullet_freeze");
        return o;
    });
    Register("Slash", [] () -> GameObject& {
        // With a block of 0 the wave passes through walls, and its radius of 0.5 sweeps a path one
        // unit wide.
        GameObject& o = Shot("Slash", {.layer = "HeroBullet", .radius = 0.5f, .speed = 12.0f, .block = 0});
        auto& slash = o.AddComponent<Slash>();
        slash.layerTarget = FoeMask();
        Sprite(o, "slash_wave");
        return o;
    });
    Register("Line", [] () -> GameObject& {
        // It has no body, trigger or mover, so it meets nothing in the physics.
        GameObject& o = GameObject::Create("Line");
        o.AddComponent<Line>({.distanceNode = 0.2f});
        // The connector is stretched on y by its length; the drawing is one unit tall.
        Sprite(o, "line_link");
        return o;
    });
    Register("BulletEnemy", [] () -> GameObject& {
        GameObject& o = Shot("BulletEnemy", {.layer = "BulletEnemy", .radius = 0.17f, .speed = 7.0f, .block = WallMask()});
        // The same component as the hero's bullet; the hero mask and the "BulletEnemy" layer turn
        // it against the player's side. At speed 7 it flies half as fast as the hero's 14.
        o.AddComponent<Bullet>({.layerTarget = HeroMask()});
        Sprite(o, "bullet_boss");
        return o;
    });
    Register("BulletBoss2", [] () -> GameObject& {
        GameObject& o = Shot("BulletBoss2", {.layer = "BulletEnemy", .radius = 0.15f, .speed = 9.0f, .block = WallMask()});
        o.AddComponent<BulletBoss2>({.layerTarget = HeroMask()});
        Sprite(o, "bullet_boss2");
        return o;
    });
    Register("BulletSpawner", [] () -> GameObject& {
        GameObject& o = Shot("BulletSpawner", {.layer = "BulletEnemy", .radius = 0.25f, .speed = 5.0f, .block = WallMask()});
        // An animated skin in place of a still sprite, because the spawner is given a state to
        // play, "break".
        Skin(o, "shell_boss3", "idle", "Effects");
        o.AddComponent<BulletSpawner>({.layerTarget = HeroMask(), .stateAttack = "break"});
        return o;
    });
    Register("PoisonPool", [] () -> GameObject& {
        // The spawner sets the packet, the range and the life; the targets are the template's.
        GameObject& o = GameObject::Create("PoisonPool");
        // It does not start by itself, so a pool taken from the template emits nothing until it is
        // played. At 30 particles a unit of time, each living at most 1.0, about 30 are alive at
        // once, well under the cap of 60.
        o.AddComponent<engine::ParticleSystem>({.duration = 3.0f,
                                                .loop = false,
                                                .startLifetime = engine::MinMax(0.6f, 1.0f),
                                                .startSpeed = engine::MinMax(0.05f, 0.2f),
                                                .startSize = engine::MinMax(0.1f, 0.2f),
                                                .startColor = engine::Color(0.35f, 0.85f, 0.45f, 0.8f),
                                                .playOnAwake = false,
                                                .maxParticles = 60,
                                                .rateOverTime = 30.0f,
                                                .shapeRadius = 0.5f,
                                                .sortingLayer = "Default"});
        o.AddComponent<Burn>().layerTarget = HeroMask();
        // Drawn one unit across, so the object's scale of 2 x Range shows the area itself.
        Sprite(o, "poison_pool", "Default");
        return o;
    });
}

}  // namespace content
