/*
 * Builds a boss from each table row: body, health bar, entrance, fall, drops and moves. A row goes
 * from RegisterBossTemplates to MakeBoss, which has MakeBody lay out the root with its Body and
 * Gun children, then passes those parts to AddMove for the row's own moves and to AddBossVolleys
 * for those looked up by name. Body and Gun each carry a point named Muzzle that the moves find by
 * that name, so MakeBody has to run before a move is added. Shot, slam and contact damage come
 * from the row's tier.
 */
#include "content/battle/BossTemplates.h"

#include <string>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/Blood.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/EnemyAnimate.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/enemy/Enemy_CollisionAttack.h"
#include "battle/enemy/Enemy_Hitted.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "content/battle/BossStrikeTemplates.h"
#include "content/battle/BossVolleyTemplates.h"
#include "content/battle/FighterKit.h"
#include "content/scenes/SceneKit.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "opponents/bosses/Boss_Appear.h"
#include "opponents/bosses/Boss_Controller.h"
#include "opponents/bosses/Boss_Data.h"
#include "opponents/bosses/Boss_Destroyed.h"
#include "opponents/bosses/Boss_TakeDamage.h"
#include "opponents/bosses/actions/Boss11_AttackArea.h"
#include "opponents/bosses/actions/Boss2_StraightBullet.h"
#include "opponents/bosses/actions/Boss3_Lick.h"
#include "opponents/bosses/actions/Boss3_StraightBulletSpawn.h"
#include "opponents/bosses/actions/Boss4_StraightBullets.h"
#include "opponents/bosses/actions/Boss5_AttackStraightBullet.h"
#include "opponents/bosses/actions/Boss6_AttackArea.h"
#include "opponents/bosses/actions/Boss7_AttackArea.h"
#include "opponents/bosses/actions/Boss8_AttackArea.h"
#include "opponents/bosses/actions/Boss9_StaightBullet.h"
#include "opponents/bosses/actions/Boss_StraightBullets.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

// None fills the unused places of a row.
enum class Move {
    // None has to stay first. A row that lists fewer than four moves leaves the rest of its array
    // zero-initialised, and zero is the first name here; with another move in its place, Boss2,
    // which lists two, would gain that move twice.
    None, Gun, Boss2Shot, Boss3Shell, Boss3Lick, Boss4Burst, Boss5Twin, Boss9Burst, Slam6, Slam7, Slam8, Slam11,
    Thunder1, Magic1, Lightning, Ring4, Ring12, Fire12, Meteors10, Rocket6, Laser, Mirror, Debris12
};

// Designer values. `healthy` is before the enemy rule and the boss's own wave factor, so a boss
// set up in a later wave gets far more of it; each value is chosen so that the bosses of one stage
// grow by half from wave to wave, and the stage a boss first appears on (`tier`) raises its
// health and its hits; the first stage's two go easier, so a new player's first hero can beat
// them. Shots and slams hit for these amounts before the hero's own reductions.
struct BossKind {
    // Also the key into the volley table and the source of the skeleton's name, so a rename has to
    // be made there too. An unmatched name adds no volleys and raises no error.
    const char* name;
    float healthy;
    // Counts from 1: the damage formulas subtract one, so tier 1 gets the base amounts and each
    // further tier adds a fixed step.
    int tier;
    float radius;
    Move moves[4];
};

constexpr BossKind kBosses[] = {
    {"Boss1", 10714, 1, 0.85f, {Move::Thunder1, Move::Lightning, Move::Magic1}},
    {"Boss2", 2961, 1, 0.85f, {Move::Boss2Shot, Move::Gun}},
    {"Boss3", 6452, 5, 0.95f, {Move::Boss3Shell, Move::Boss3Lick}},
    {"Boss4", 21429, 2, 0.9f, {Move::Boss4Burst, Move::Gun, Move::Ring4}},
    {"Boss5", 5921, 2, 0.9f, {Move::Boss5Twin, Move::Gun}},
    {"Boss6", 3226, 2, 0.95f, {Move::Slam6, Move::Gun, Move::Rocket6}},
    {"Boss7", 28571, 3, 0.95f, {Move::Slam7, Move::Gun}},
    {"Boss8", 7895, 3, 0.95f, {Move::Slam8, Move::Gun}},
    {"Boss9", 4301, 3, 1.0f, {Move::Boss9Burst, Move::Gun}},
    {"Boss10", 35714, 4, 1.0f, {Move::Meteors10, Move::Mirror}},
    {"Boss11", 9868, 4, 1.0f, {Move::Slam11, Move::Gun}},
    {"Boss12", 5376, 4, 1.05f, {Move::Ring12, Move::Debris12, Move::Laser, Move::Fire12}},
};

// Rises by 24 a tier: 30, 54, 78, 102, then 126 at tier 5. Slams and the volleys take multiples of
// this, so a change here moves them too.
float ShotDamage(const BossKind& k) { return 30.0f * (1.0f + 0.8f * static_cast<float>(k.tier - 1)); }
float SlamDamage(const BossKind& k) { return 2.5f * ShotDamage(k); }
// On its own, flatter scale: 40 at tier 1 and 12 more for each further tier, so 88 at tier 5.
// ShotDamage does not affect it.
float ContactDamage(const BossKind& k) { return 40.0f * (1.0f + 0.3f * static_cast<float>(k.tier - 1)); }

// One boss's objects, passed to the moves while MakeBoss builds it. The pointers own nothing; Body
// and Gun are children of the root.
struct Parts {
    GameObject* root;
    // Turns toward the hero while a volley or a slam runs; the muzzles and the slam's centre
    // ride on it.
    GameObject* body;
    GameObject* gun;
};

GameObject& Point(const char* name, GameObject& parent, engine::Vector3 at) {
    GameObject& p = Child(name, parent);
    p.transform().SetLocalPosition(at);
    return p;
}

// A world-space bar over the boss; Blood hides its first child, the bar, once the boss is down.
void AddHealthBar(GameObject& boss, float radius) {
    GameObject& bar = GameObject::Create("HealthBar", {.parent = &boss.transform(), .layer = boss.layer(), .rect = true});
    bar.AddComponent<engine::Canvas>({.renderMode = engine::RenderMode::WorldSpace, .sortingOrder = 20});
    // With the scale of 0.01 below, 180 by 18 comes to 1.8 by 0.18 world units.
    kit::RectOf(bar).SetSizeDelta({180.0f, 18.0f});
    bar.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // Clears the boss's rim by 0.45: a radius of 0.85 puts the bar 1.3 up. It hangs on the root
    // and not on Body, so it does not swing round when the body turns to aim.
    bar.transform().SetLocalPosition({0.0f, radius + 0.45f, 0.0f});
    GameObject& back = kit::Fill("Bar", bar);
    kit::Paint(back, engine::Color::white, "boss_hp_back").raycastTarget = false;
    GameObject& fill = kit::Fill("Fill", back, 2.0f);
    engine::ui::Image& image = kit::Paint(fill, engine::Color::white, "boss_hp_fill");
    image.raycastTarget = false;
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    bar.AddComponent<Blood>({.hpBar = &image});
}

// The collider and both muzzles must be in place when this returns: the volley code reads the
// boss's radius back from the collider, and moves look up the muzzles.
Parts MakeBody(const BossKind& k, const std::string& skeleton) {
    GameObject& o = GameObject::Create(k.name, {.layer = Layer("Boss")});
    // Heavy, so the hero and the crowd do not shove it about.
    o.AddComponent<engine::Rigidbody2D>({.mass = 40.0f, .linearDrag = 6.0f, .gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = k.radius});
    o.AddComponent<Boss_Data>({.healthy = k.healthy});
    o.AddComponent<Base_Shield>();
    o.AddComponent<Boss_TakeDamage>();
    o.AddComponent<Enemy_Affect>();
    o.AddComponent<CharacterPointerMovement>({.speed = 2.5f, .distanceStop = 0.1f});
    o.AddComponent<Enemy_CollisionAttack>({.layerTarget = HeroMask(), .damage = ContactDamage(k), .isBoss = true});
    o.AddComponent<Enemy_Hitted>();
    o.AddComponent<Enemy_Manager>();
    GameObject& body = Child("Body", o);
    GameObject& gun = Child("Gun", o);
    // Lies 0.3 beyond the rim along the right axis, so shots start outside the boss's own circle:
    // 1.15 out at a radius of 0.85. Gun and Body get a point of the same name, told apart by the
    // parent it is looked up under.
    Point("Muzzle", gun, {k.radius + 0.3f, 0.0f, 0.0f});
    Point("Muzzle", body, {k.radius + 0.3f, 0.0f, 0.0f});
    Skin(o, skeleton);
    AddHealthBar(o, k.radius);
    return {&o, &body, &gun};
}

// Adds a bullet move of type T that aims with the body. T must have the fields used here or it
// does not compile. The reference is returned so that the caller can set what only its own type
// has, such as Boss3's enemy sources.
template <typename T>
T& AimedShot(GameObject& o, GameObject& body, const BossKind& k, const char* bullet, const char* state) {
    T& move = o.AddComponent<T>({.layerTarget = HeroMask(), .bulletSource = engine::Templates::Get(bullet), .stateAttack = state,
                                 .damage = ShotDamage(k)});
    move.body = &body.transform();
    if (engine::Transform* muzzle = body.transform().Find("Muzzle")) move.posAttack = muzzle;
    return move;
}

// Takes no bullet but a centre point. Each call makes another child named AreaCenter; the table
// gives no boss more than one slam, so the name stays unique under a body.
template <typename T>
void Slam(GameObject& o, GameObject& body, const BossKind& k, const char* state) {
    T& move = o.AddComponent<T>();
    move.layerTarget = HeroMask();
    move.damage = SlamDamage(k);
    move.stateAttack = state;
    move.body = &body.transform();
    // A little ahead of the body, where it comes down.
    move.posCenterArea = &Point("AreaCenter", body, {k.radius, 0.0f, 0.0f}).transform();
}

// Turns one table entry into components on the root. The switch has no default, so a compiler that
// warns of unhandled enumerators points at a new Move without a case.
void AddMove(Parts& p, const BossKind& k, Move m) {
    GameObject& o = *p.root;
    GameObject& body = *p.body;
    switch (m) {
        case Move::None:
            break;
        case Move::Gun: {
            auto& gun = o.AddComponent<Boss_StraightBullets>(
                {.layerTarget = HeroMask(), .bulletSource = engine::Templates::Get("BulletEnemy"), .damage = ShotDamage(k)});
            gun.gun = &p.gun->transform();
            gun.posAttack = p.gun->transform().Find("Muzzle");
            break;
        }
        case Move::Boss2Shot:
            AimedShot<Boss2_StraightBullet>(o, body, k, "BulletBoss2", "shoot");
            break;
        case Move::Boss3Shell: {
            auto& move = AimedShot<Boss3_StraightBulletSpawn>(o, body, k, "BulletSpawner", "spit");
            move.listEnemySources = {engine::Templates::Get("Enemy1"), engine::Templates::Get("Enemy2")};
            break;
        }
        case Move::Boss3Lick:
            Slam<Boss3_Lick>(o, body, k, "lick");
            break;
        case Move::Boss4Burst:
            AimedShot<Boss4_StraightBullets>(o, body, k, "BulletEnemy", "shoot_burst");
            break;
        case Move::Boss5Twin: {
            auto& move = AimedShot<Boss5_AttackStraightBullet>(o, body, k, "BulletEnemy", "shoot_twin");
            // Half a unit to either side of the aim line. At Boss5's radius of 0.9 both sit 1.1
            // ahead, in addition to the single Muzzle that AimedShot has already set.
            move.posAttack1 = &Point("MuzzleLeft", body, {k.radius + 0.2f, 0.5f, 0.0f}).transform();
            move.posAttack2 = &Point("MuzzleRight", body, {k.radius + 0.2f, -0.5f, 0.0f}).transform();
            break;
        }
        case Move::Boss9Burst:
            AimedShot<Boss9_StaightBullet>(o, body, k, "BulletEnemy", "shoot_burst");
            break;
        case Move::Slam6:
            Slam<Boss6_AttackArea>(o, body, k, "slam");
            break;
        case Move::Slam7:
            Slam<Boss7_AttackArea>(o, body, k, "slam");
            break;
        case Move::Slam8:
            Slam<Boss8_AttackArea>(o, body, k, "slam");
            break;
        case Move::Slam11:
            Slam<Boss11_AttackArea>(o, body, k, "slam");
            break;
        case Move::Thunder1:
            bossmoves::Thunder(o, body, SlamDamage(k));
            break;
        case Move::Magic1:
            bossmoves::MagicBalls(o);
            break;
        case Move::Lightning:
            bossmoves::Lightning(o, SlamDamage(k));
            break;
        case Move::Ring4:
            bossmoves::Ring4(o, "Enemy5");
            break;
        case Move::Ring12:
            bossmoves::Ring12(o, body, "Enemy8");
            break;
        case Move::Fire12:
            // A tenth of a shot: 10.2 for Boss12 at tier 4.
            bossmoves::FireTrail(o, 0.1f * ShotDamage(k));
            break;
        case Move::Meteors10:
            bossmoves::Meteors(o, body, SlamDamage(k));
            break;
        case Move::Rocket6:
            bossmoves::Rocket(o, body);
            break;
        case Move::Laser:
            bossmoves::Laser(o, SlamDamage(k));
            break;
        case Move::Mirror:
            bossmoves::Mirror(o, SlamDamage(k));
            break;
        case Move::Debris12:
            bossmoves::Debris(o, 0.05f * ShotDamage(k));
            break;
    }
}

GameObject& MakeBoss(const BossKind& k) {
    std::string skeleton = k.name;
    // Skeleton names start in lower case, so "Boss1" becomes "boss1". Only the copy changes;
    // k.name keeps the spelling that the volley table is searched with.
    skeleton[0] = 'b';
    Parts p = MakeBody(k, skeleton);
    GameObject& o = *p.root;
    o.AddComponent<Boss_Controller>({.timeDelay = 2.0f});
    o.AddComponent<Boss_Appear>({.stateAppear = "appear", .sound = "boss_appear"});
    o.AddComponent<Boss_Destroyed>({.stateDie = "die",
                                    .soundDie = "boss_die",
                                    .explosiveSource = engine::Templates::Get("BossExplosion"),
                                    .ancientCoinItemSource = engine::Templates::Get("ItemAncientCoin"),
                                    .equipmentItemSource = engine::Templates::Get("ItemEquipment"),
                                    .itemSources = {engine::Templates::Get("ItemMeat"), engine::Templates::Get("ItemMagnet")},
                                    .itemSourcesLast = {engine::Templates::Get("ItemMagnet"), engine::Templates::Get("ItemGem"),
                                                        engine::Templates::Get("ItemGem")}});
    for (Move m : k.moves) AddMove(p, k, m);
    AddBossVolleys(o, *p.body, *p.gun, k.name, ShotDamage(k));
    o.AddComponent<EnemyAnimate>({.stateRun = "run", .stateIdle = "idle"});
    o.AddComponent<ObjectInit>();
    return o;
}

}  // namespace

// The table has static storage, so a row that a builder refers to stays valid for the whole run.
void RegisterBossTemplates() {
    LoadAssets();
    RegisterEach(kBosses, MakeBoss);
}

}  // namespace content
