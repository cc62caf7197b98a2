/*
 * Gives the bosses their second set of moves and registers the shots, warnings and bursts those
 * moves use. AddBossVolleys looks a boss up by name in Table and has AddVolley attach a component
 * for each entry, placed by the boss's radius and scaled from its shot damage.
 * RegisterBossVolleyTemplates registers builders under names, and moves and shots ask for them
 * through Templates::Get, so a name has to be spelled alike at both ends.
 */
#include "content/battle/BossVolleyTemplates.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/movement/CharacterPointerMovement.h"
#include "battle/movement/PathMovement.h"
#include "battle/movement/PointerMovement.h"
#include "battle/movement/TargetMovement.h"
#include "content/battle/FighterKit.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprites.h"
#include "opponents/bosses/actions/Boss10_BulletCurve.h"
#include "opponents/bosses/actions/Boss10_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss12_SpawnBallFire.h"
#include "opponents/bosses/actions/Boss2_Attack.h"
#include "opponents/bosses/actions/Boss4_RadiusBullets.h"
#include "opponents/bosses/actions/Boss5_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss6_StraightBullet.h"
#include "opponents/bosses/actions/Boss7_RadianBulletAttack.h"
#include "opponents/bosses/actions/Boss8_IceSpike.h"
#include "opponents/bosses/actions/Boss8_SnowBullet.h"
#include "opponents/bosses/actions/Boss9_SnowBall.h"
#include "opponents/bosses/actions/Boss9_SnowBullet.h"
#include "opponents/bosses/actions/Boss_Bumerang.h"
#include "opponents/bosses/actions/Boss_ClusterBullets.h"
#include "opponents/bosses/actions/Boss_MatrixBullet.h"
#include "opponents/bosses/actions/Boss_RadiatingBullets.h"
#include "opponents/bosses/actions/Boss_ScatterPoison.h"
#include "opponents/bosses/projectiles/Boss2_BulletPoison.h"
#include "opponents/bosses/projectiles/BulletCurve_Boss10.h"
#include "opponents/bosses/projectiles/BulletSnow.h"
#include "opponents/bosses/projectiles/BulletSnow_Boss8.h"
#include "opponents/bosses/projectiles/BulletTarget.h"
#include "opponents/bosses/projectiles/BulletTarget_Boss6.h"
#include "opponents/bosses/projectiles/Bullet_Boss12.h"
#include "opponents/bosses/projectiles/Bumerang.h"
#include "opponents/bosses/projectiles/Circle_BallFire_Boss12.h"
#include "opponents/bosses/projectiles/IceSpike_Boss8.h"
#include "opponents/bosses/projectiles/MatrixBullet.h"
#include "opponents/bosses/projectiles/SnowBall_Boss9.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kAssets = "battle/BossVolleys.json";

// May be called again. If the sprites have gone since, the library is loaded anew, but the
// controllers are not added a second time. A missing file leaves the flag unset, so the next call
// tries again.
void LoadVolleyAssets() {
    static bool controllers = false;
    if (engine::Sprites::Find("snowball") && controllers) return;
    std::optional<std::string> text = engine::Resources::ReadContentFile(kAssets);
    // Without the file the shots draw as labelled boxes and their areas stay up; play goes on.
    if (!text) {
        engine::LogError("content: {} is missing; the bosses' volleys draw as labelled boxes", kAssets);
        return;
    }
    engine::Sprites::LoadLibrary(*text, kAssets);
    if (controllers) return;
    controllers = true;
    engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, kAssets));
}

// A trigger that flies: its body is dynamic though its mover places it, so it meets the static
// walls and a held hero alike.
GameObject& Flier(const char* name, float radius) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("BulletEnemy")});
    o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    return o;
}

// An area drawn one unit across under its object's scale, ended by its own animation.
GameObject& Marker(const char* name, const char* sprite, const char* controller, float across) {
    GameObject& o = GameObject::Create(name);
    // The width goes on the picture, which leaves the object's own scale for the animation: with
    // 5.6 across, an object scale of 2 shows 11.2 units.
    GameObject& look = Sprite(o, sprite, "Default");
    look.transform().SetLocalScale({across, across, 1.0f});
    o.AddComponent<engine::Animator>({.controller = controller});
    o.AddComponent<AnimatorEventCatcher>();
    return o;
}

// Makes a one-shot cloud: no steady rate, one burst at time zero, and a cap equal to the burst so
// that it just fits. Speeds run from 0.4 of the given speed up to all of it, so 4.0 gives 1.6 to
// 4.0. Once the system stops, the stop action disables the object.
GameObject& Puff(const char* name, engine::Color color, int count, float speed) {
    GameObject& o = GameObject::Create(name);
    o.AddComponent<engine::ParticleSystem>({.duration = 0.1f,
                                            .loop = false,
                                            .startLifetime = engine::MinMax(0.25f, 0.45f),
                                            .startSpeed = engine::MinMax(speed * 0.4f, speed),
                                            .startSize = engine::MinMax(0.15f, 0.3f),
                                            .startColor = color,
                                            .playOnAwake = true,
                                            .stopAction = engine::ParticleStopAction::Disable,
                                            .maxParticles = count,
                                            .rateOverTime = 0.0f,
                                            .bursts = {{.time = 0.0f, .count = count}},
                                            .shapeRadius = 0.2f,
                                            .sprite = "particle",
                                            .sortingLayer = "Effects"});
    return o;
}

// The wrapping lambda owns the builder, so it lives as long as the registration does. The return
// type is spelled out because a lambda left to deduce it would return a GameObject by value and
// not the reference.
void Register(const char* name, std::function<GameObject&()> build) {
    engine::Templates::Register(name, [build = std::move(build)]() -> GameObject& { return build(); });
}

GameObject& Point(const char* name, GameObject& parent, Vector3 at) {
    GameObject& p = Child(name, parent);
    p.transform().SetLocalPosition(at);
    return p;
}

// `count` muzzles on the body, `radius` out, spread evenly over `arc` degrees centred on its
// right axis (a full circle when the arc is 360).
std::vector<engine::Ref<engine::Transform>> Muzzles(GameObject& body, const char* name, int count, float radius, float arc) {
    std::vector<engine::Ref<engine::Transform>> out;
    // A circle divides by count, or the last point would land on the first: 8 points fall at 0, 45
    // and so on to 315 degrees. An open arc divides by count - 1 so that both ends get a point: 5
    // over 80 degrees fall at -40, -20, 0, 20 and 40. A single point would divide by zero there,
    // so it is put in the middle, straight ahead.
    const bool full = arc >= 360.0f;
    for (int i = 0; i < count; ++i) {
        const float t = full ? static_cast<float>(i) / static_cast<float>(count)
                             : (count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1));
        const float degrees = full ? t * 360.0f : -arc / 2.0f + t * arc;
        const float r = degrees * 0.017453292f;
        out.emplace_back(&Point((std::string(name) + std::to_string(i)).c_str(), body,
                                {radius * std::cos(r), radius * std::sin(r), 0.0f})
                              .transform());
    }
    return out;
}

// Adds a move of type T that aims with the body. A null bullet gives an empty source, for the move
// that brings its own balls. What a type needs beyond the shared fields, such as posAttacks, the
// caller sets on the returned reference.
template <typename T>
T& Volley(GameObject& boss, GameObject& body, const char* bullet, const char* state, float damage) {
    T& move = boss.AddComponent<T>({.layerTarget = HeroMask(),
                                    .bulletSource = bullet ? engine::Templates::Get(bullet) : engine::TemplateRef{},
                                    .stateAttack = state,
                                    .damage = damage});
    move.body = &body.transform();
    if (engine::Transform* muzzle = body.transform().Find("Muzzle")) move.posAttack = muzzle;
    return move;
}

// Reads the size back from the boss's collider, which therefore has to be added first. Without
// one, the points are laid out for a radius of 1.
float Radius(GameObject& boss) {
    auto* col = boss.GetComponent<engine::CircleCollider2D>();
    return col ? col->radius() : 1.0f;
}

enum class Volleys { Lob2, Trail, Ring4, Spread5, Rings, Homing6, Spread7, Bumerangs, Snow8, Ice8, SnowBall9, Snow9, Ring10, Arc10, Fan, Cluster, FireBalls12 };

struct BossVolleys {
    const char* name;
    std::vector<Volleys> volleys;
};

// Which of these moves each boss fights with, beside the moves of its own table.
const std::vector<BossVolleys>& Table() {
    static const std::vector<BossVolleys> table{
        {"Boss2", {Volleys::Lob2}},
        {"Boss3", {Volleys::Trail}},
        {"Boss4", {Volleys::Ring4}},
        {"Boss5", {Volleys::Spread5, Volleys::Rings}},
        {"Boss6", {Volleys::Homing6}},
        {"Boss7", {Volleys::Spread7, Volleys::Bumerangs}},
        {"Boss8", {Volleys::Snow8, Volleys::Ice8}},
        {"Boss9", {Volleys::SnowBall9, Volleys::Snow9}},
        {"Boss10", {Volleys::Ring10, Volleys::Arc10}},
        {"Boss11", {Volleys::Fan, Volleys::Cluster}},
        {"Boss12", {Volleys::FireBalls12}},
    };
    return table;
}

// Attaches one volley with the points and child objects it needs. The damage passed in is one
// plain shot; bullets take it whole, the pools and rings that hurt again and again take a small
// share, and the cluster strike takes double.
void AddVolley(GameObject& o, GameObject& body, GameObject& gun, Volleys v, float damage) {
    const float r = Radius(o);
    switch (v) {
        case Volleys::Lob2: {
            auto& move = Volley<Boss2_Attack>(o, body, "BulletPoisonBoss2", "spit", damage);
            move.warningSource = engine::Templates::Get("PoisonMarkBoss2");
            break;
        }
        // Boss3's shot is 126, so a tick costs 6.3 and a full second in a pool about 63. Volley is
        // not used, as this move is given no attack state, body or muzzle.
        case Volleys::Trail:
            // Tick by tick a trail pool hurts a little: it hurts ten times a second.
            o.AddComponent<Boss_ScatterPoison>(
                {.poisonSource = engine::Templates::Get("PoisonPool"), .layerTarget = HeroMask(), .damage = damage * 0.05f});
            break;
        case Volleys::Ring4:
            Volley<Boss4_RadiusBullets>(o, body, "BulletEnemy", "shoot", damage);
            break;
        // At Boss5's radius of 0.9 the muzzles stand 1.2 out and 20 degrees apart, the middle one
        // straight ahead.
        case Volleys::Spread5:
            Volley<Boss5_RadianBulletAttack>(o, body, "BulletEnemy", "shoot_twin", damage).posAttacks =
                Muzzles(body, "Spread", 5, r + 0.3f, 80.0f);
            break;
        // Boss5's shot is 54, so each physics step inside a ring costs 1.8.
        case Volleys::Rings:
            // Per physics step while inside, so a sliver of a shot.
            o.AddComponent<Boss_MatrixBullet>(
                {.bulletSource = engine::Templates::Get("MatrixBullet"), .layerTarget = HeroMask(), .damage = damage / 30.0f});
            break;
        case Volleys::Homing6:
            Volley<Boss6_StraightBullet>(o, body, "BulletTargetBoss6", "shoot_twin", damage);
            break;
        case Volleys::Spread7:
            Volley<Boss7_RadianBulletAttack>(o, body, "BulletEnemy", "shoot_burst", damage).posAttacks =
                Muzzles(body, "Spread", 8, r + 0.3f, 360.0f);
            break;
        case Volleys::Bumerangs: {
            auto& move = o.AddComponent<Boss_Bumerang>(
                {.layerTarget = HeroMask(), .bumerangSource = engine::Templates::Get("Bumerang"), .damage = damage});
            // Aims with the gun, so it takes the gun's Muzzle where Volley would have set the
            // body's.
            move.gun = &gun.transform();
            move.posAttack = gun.transform().Find("Muzzle");
            break;
        }
        case Volleys::Snow8:
            Volley<Boss8_SnowBullet>(o, body, "BulletSnowBoss8", "spit", damage);
            break;
        case Volleys::Ice8: {
            auto& move = Volley<Boss8_IceSpike>(o, body, "IceSpikeBoss8", "slam", damage);
            move.warningObj = engine::Templates::Get("IceSpikeWarning");
            break;
        }
        case Volleys::SnowBall9:
            Volley<Boss9_SnowBall>(o, body, "SnowBallBoss9", "shoot", damage);
            break;
        case Volleys::Snow9:
            Volley<Boss9_SnowBullet>(o, body, "BulletSnow", "spit", damage);
            break;
        // The count is the move's own constant, so the list of muzzles keeps the length that class
        // states.
        case Volleys::Ring10:
            Volley<Boss10_RadianBulletAttack>(o, body, "BulletEnemy", "shoot_twin", damage).posAttacks =
                Muzzles(body, "Ring", Boss10_RadianBulletAttack::kBullets, r + 0.3f, 360.0f);
            break;
        // Both ends of the arc get a muzzle: four over 150 degrees fall at -75, -25, 25 and 75,
        // with none straight ahead.
        case Volleys::Arc10:
            // Two on either flank, so the arcs come at the hero from both sides.
            Volley<Boss10_BulletCurve>(o, body, "BulletCurveBoss10", "shoot_burst", damage).posAttacks =
                Muzzles(body, "Arc", Boss10_BulletCurve::kMuzzles, r + 0.2f, 150.0f);
            break;
        case Volleys::Fan: {
            auto& move = o.AddComponent<Boss_RadiatingBullets>(
                {.layerTarget = HeroMask(), .bulletSource = engine::Templates::Get("BulletEnemy"), .damage = damage});
            move.posAttack = gun.transform().Find("Muzzle");
            break;
        }
        case Volleys::Cluster: {
            auto& move = o.AddComponent<Boss_ClusterBullets>();
            move.layerTarget = HeroMask();
            // Comes to 204 for Boss11, whose shot is 102.
            move.damage = damage * 2.0f;
            move.gun = &gun.transform();
            // A field five units deep and four wide in front of the gun. On the interface layer,
            // which meets nothing, so only the strike's query sees it.
            GameObject& area = GameObject::Create("ClusterArea", {.parent = &gun.transform(), .layer = Layer("UI"), .active = false});
            // The corners are in the gun's frame, from the boss's rim at r to r + 5, so the field
            // swings with the gun.
            area.AddComponent<engine::PolygonCollider2D>(
                {.points = {{r, -2.0f}, {r + 5.0f, -2.0f}, {r + 5.0f, 2.0f}, {r, 2.0f}}, .isTrigger = true});
            GameObject& look = Sprite(area, "cluster_area", "Default");
            look.SetLayer(0);
            // The middle and the size of the field above. If its points change, this picture and
            // the place of ClusterShots have to follow, or the player sees a different area from
            // the one that is struck.
            look.transform().SetLocalPosition({r + 2.5f, 0.0f, 0.0f});
            look.transform().SetLocalScale({5.0f, 4.0f, 1.0f});
            move.clusterArea = area.GetComponent<engine::PolygonCollider2D>();
            // A sibling of the field and not its child, so either can be switched on without the
            // other. Both start inactive.
            GameObject& shots = GameObject::Create("ClusterShots", {.parent = &gun.transform(), .active = false});
            shots.transform().SetLocalPosition({r + 2.5f, 0.0f, 0.0f});
            Sprite(shots, "cluster_shots", "Effects", 4.0f);
            shots.AddComponent<engine::Animator>({.controller = "ClusterShots"});
            shots.AddComponent<AnimatorEventCatcher>();
            move.clusterBullets = &shots;
            break;
        }
        case Volleys::FireBalls12: {
            auto& move = Volley<Boss12_SpawnBallFire>(o, body, nullptr, "spit", damage);
            GameObject& ring = Child("BallFire", o);
            // A full round takes 3.6 seconds. The ring carries the balls along, so they keep their
            // spacing without moving themselves.
            ring.AddComponent<Circle_BallFire_Boss12>({.degreesPerSecond = 100.0f});
            constexpr int kBalls = 8;
            // Boss12's radius of 1.05 puts the balls 2.65 out and 45 degrees apart. Neighbouring
            // centres are then about 2.03 units apart, which leaves a gap of about 1.27 between
            // balls of radius 0.38.
            for (int i = 0; i < kBalls; ++i) {
                const float a = static_cast<float>(i) * 360.0f / kBalls * 0.017453292f;
                GameObject& ball = GameObject::Create(("Ball" + std::to_string(i)).c_str(),
                                                      {.parent = &ring.transform(), .layer = Layer("BulletEnemy"), .active = false});
                ball.transform().SetLocalPosition({(r + 1.6f) * std::cos(a), (r + 1.6f) * std::sin(a), 0.0f});
                // A body of its own, so its touches are its own and not the boss's.
                ball.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
                ball.AddComponent<engine::CircleCollider2D>({.radius = 0.38f, .isTrigger = true});
                ball.AddComponent<Bullet_Boss12>({.explosiveSource = engine::Templates::Get("BulletExplosion"), .layerTarget = HeroMask()});
                Sprite(ball, "fire_ball");
            }
            move.parentBallFire = &ring.transform();
            break;
        }
    }
}

}  // namespace

// Each builder captures nothing and makes a fresh object every time it runs. The shared assets are
// loaded first, then those of the volleys.
void RegisterBossVolleyTemplates() {
    LoadAssets();
    LoadVolleyAssets();
    Register("SnowBurst", [] () -> GameObject& { return Puff("SnowBurst", engine::Color(0.85f, 0.93f, 1.0f, 1.0f), 16, 4.0f); });
    Register("FireBlast", [] () -> GameObject& { return Puff("FireBlast", engine::Color(1.0f, 0.45f, 0.1f, 1.0f), 20, 3.0f); });
    // Has a lifetime as well as a wall mask, since a shot that keeps turning after its target may
    // never meet a wall.
    Register("BulletTargetBoss6", [] () -> GameObject& {
        GameObject& o = Flier("BulletTargetBoss6", 0.18f);
        o.AddComponent<TargetMovement>({.speed = 4.5f, .layerBlock = WallMask()});
        o.AddComponent<BulletTarget_Boss6>({.explosiveSource = engine::Templates::Get("BulletExplosion"), .timeLife = 4.0f});
        Sprite(o, "boss_homing");
        return o;
    });
    Register("SnowBallBoss9", [] () -> GameObject& {
        GameObject& o = Flier("SnowBallBoss9", 0.2f);
        o.AddComponent<TargetMovement>({.speed = 3.2f, .layerBlock = WallMask()});
        o.AddComponent<BulletTarget>({.explosiveSource = engine::Templates::Get("SnowBurst"), .timeLife = 5.0f});
        o.AddComponent<SnowBall_Boss9>();
        Sprite(o, "snowball");
        return o;
    });
    Register("BulletCurveBoss10", [] () -> GameObject& {
        GameObject& o = Flier("BulletCurveBoss10", 0.18f);
        o.AddComponent<PathMovement>().layerBlock = WallMask();
        o.AddComponent<BulletCurve_Boss10>({.explosiveSource = engine::Templates::Get("FireBlast"), .speed = 7.0f});
        Sprite(o, "fire_shot");
        return o;
    });
    // Serves two bosses: Boss9 fires it directly, and Boss8's big snowball holds it as the source
    // of its small ones. A change to its speed or size reaches both fights.
    Register("BulletSnow", [] () -> GameObject& {
        GameObject& o = Flier("BulletSnow", 0.2f);
        o.AddComponent<PointerMovement>({.speed = 6.0f, .useBlock = true, .layerBlock = WallMask()});
        o.AddComponent<BulletSnow>({.explosiveSource = engine::Templates::Get("SnowBurst")});
        Sprite(o, "snowball");
        return o;
    });
    Register("BulletSnowBoss8", [] () -> GameObject& {
        GameObject& o = Flier("BulletSnowBoss8", 0.36f);
        o.AddComponent<PointerMovement>({.speed = 4.5f, .useBlock = true, .layerBlock = WallMask()});
        o.AddComponent<BulletSnow_Boss8>(
            {.explosiveSource = engine::Templates::Get("SnowBurst"), .miniBallSource = engine::Templates::Get("BulletSnow")});
        Sprite(o, "snowball_big");
        return o;
    });
    // The ring is 5.6 wide at an object scale of one, so its animation has to scale the object by
    // about 2.14 to reach the 12 units of the warning below. Change one of these and the others
    // have to follow.
    Register("IceSpikeBoss8", [] () -> GameObject& {
        GameObject& o = Marker("IceSpikeBoss8", "ice_ring", "IceSpikeRing", 5.6f);
        o.AddComponent<IceSpike_Boss8>();
        return o;
    });
    // As wide as the ring at its widest, so the player sees how far to run.
    Register("IceSpikeWarning", [] () -> GameObject& { return Marker("IceSpikeWarning", "ice_warning", "BossAreaWarning", 12.0f); });
    // Its mover is given no wall mask, unlike the snow shots. The pool it holds is the same
    // template that the Trail volley uses.
    Register("BulletPoisonBoss2", [] () -> GameObject& {
        GameObject& o = Flier("BulletPoisonBoss2", 0.18f);
        o.AddComponent<PointerMovement>({.speed = 7.0f});
        o.AddComponent<Boss2_BulletPoison>(
            {.explosiveSource = engine::Templates::Get("BulletExplosion"), .poisonSource = engine::Templates::Get("PoisonPool")});
        Sprite(o, "poison_ball");
        return o;
    });
    Register("PoisonMarkBoss2", [] () -> GameObject& { return Marker("PoisonMarkBoss2", "poison_mark", "BossAreaWarning", 2.0f); });
    // The object's own trigger and the one on Edge share a centre and a radius. The hitter sits on
    // the child, and Bumerang is handed a pointer to it.
    Register("Bumerang", [] () -> GameObject& {
        GameObject& o = Flier("Bumerang", 0.3f);
        o.AddComponent<PointerMovement>({.speed = 6.5f, .useBlock = true, .layerBlock = WallMask()});
        // The edge is no larger than the boomerang, so whatever the edge meets the boomerang meets.
        GameObject& edge = Child("Edge", o);
        edge.AddComponent<engine::CircleCollider2D>({.radius = 0.3f, .isTrigger = true});
        auto& hitter = edge.AddComponent<BumerangHitter>();
        o.AddComponent<Bumerang>().hitter = &hitter;
        GameObject& look = Sprite(o, "bumerang");
        // The component that turns Boss12's ring is used again to spin the picture twice a second.
        // It sits on the picture alone, so the flying object itself does not turn with it.
        look.AddComponent<Circle_BallFire_Boss12>({.degreesPerSecond = 720.0f});
        return o;
    });
    Register("MatrixBullet", [] () -> GameObject& {
        GameObject& o = Flier("MatrixBullet", 0.5f);
        o.AddComponent<engine::Animator>({.controller = "MatrixBulletRing"});
        o.AddComponent<AnimatorEventCatcher>();
        o.AddComponent<MatrixBullet>({.speed = 1.1f, .speedRotate = 6.0f});
        Sprite(o, "matrix_ring", "Default");
        return o;
    });
}

// Needs a boss that already has its collider and a Muzzle under both body and gun. A name with no
// row, such as Boss1, adds nothing and reports nothing. The search does not stop at the first
// match, so two rows of one name would both be added.
void AddBossVolleys(GameObject& boss, GameObject& body, GameObject& gun, std::string_view name, float shotDamage) {
    for (const BossVolleys& entry : Table()) {
        if (name != entry.name) continue;
        for (Volleys v : entry.volleys) AddVolley(boss, body, gun, v, shotDamage);
    }
}

}  // namespace content
