/*
 * Builds the enemies that have a skill or a death behaviour, along with the magic ball, fire patch
 * and slash wave. A table row holds an ordinary enemy body plus a skill kind with its damage and
 * timing. MakeSkillEnemy has MakeChaser build the body, then AddSkill switches on the kind to add
 * and fill the matching components. The shots, pools, items and smaller enemies they release are
 * fetched by template name as the enemy is built.
 */
#include "content/battle/EnemySkillTemplates.h"

#include <functional>
#include <string>

#include "battle/enemy/Enemy_Motor.h"
#include "battle/hero/Knot_Body.h"
#include "battle/hero/Knot_Head.h"
#include "battle/movement/PointerMovement.h"
#include "battle/projectiles/Burn.h"
#include "battle/projectiles/Slash.h"
#include "content/battle/EnemyTemplates.h"
#include "content/battle/FighterKit.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "opponents/bosses/projectiles/Boss1_Bullet.h"
#include "opponents/enemies/BulletKnockBackEffect.h"
#include "opponents/enemies/EnemySummonDieCntroller.h"
#include "opponents/enemies/EnemySumon.h"
#include "opponents/enemies/Enemy_AttackMelee.h"
#include "opponents/enemies/Enemy_CastRangeAttack.h"
#include "opponents/enemies/Enemy_ClusterBullets.h"
#include "opponents/enemies/Enemy_Explosive.h"
#include "opponents/enemies/Enemy_ExplosiveOnDie.h"
#include "opponents/enemies/Enemy_Knots.h"
#include "opponents/enemies/Enemy_Poison.h"
#include "opponents/enemies/Enemy_RadianBullets.h"
#include "opponents/enemies/Enemy_ScatterPoison.h"
#include "opponents/enemies/Enemy_Shield.h"
#include "opponents/enemies/Enemy_Slash.h"
#include "opponents/enemies/Enemy_Split.h"
#include "opponents/enemies/Enemy_Supply.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Templates;
using namespace fighters;

// AddSkill's switch has no default, so a value added here without a case there yields an enemy
// with a body and no skill.
enum class Skill { Ring, Gunner, Shield, Tower, Slash, Suicide, Trail, Brute, Split, Plain, Supply, Summoner, Poisonous, Bomber, Knots };

// Designer values: the body as for the plain enemies; `damage` is the skill's base, before the
// stage and difficulty raise it (stage 1 at normal x1, stage 10 x2.8, very hard x1.5 more), and
// `every` its seconds between uses.
struct SkillKind {
    EnemyKind body;
    Skill skill;
    // EnemyRing's 25 becomes 25 x 2.8 = 70 at stage 10, and 70 x 1.5 = 105 there on very hard.
    // Rows such as EnemySplit leave it at 0 because their case does not read it.
    float damage = 0.0f;
    // Goes to timeAttack where the case has one. The Poisonous and Bomber cases do not read it, so
    // their 0 has no effect.
    float every = 0.0f;
};

// A row holds two separate damages: EnemyBrute hurts for 36 on touch, from its body, and for 90
// with its smash, from the skill.
constexpr SkillKind kSkillEnemies[] = {
    {{"EnemyRing", "enemy_ring", 260, 3.6f, 22, 0.35f, false, {60, 35, 5}}, Skill::Ring, 25, 6},
    {{"EnemyGunner", "enemy_gunner", 200, 4.2f, 20, 0.33f, false, {65, 30, 5}}, Skill::Gunner, 30, 3},
    {{"EnemyShield", "enemy_shield", 300, 3.8f, 26, 0.36f, false, {60, 34, 6}}, Skill::Shield, 0, 7},
    {{"EnemyTower", "enemy_tower", 700, 0.0f, 30, 0.45f, false, {40, 45, 15}}, Skill::Tower, 35, 5},
    {{"EnemySlash", "enemy_slash", 320, 4.6f, 28, 0.36f, true, {60, 34, 6}}, Skill::Slash, 40, 3},
    {{"EnemySuicide", "enemy_suicide", 150, 6.0f, 10, 0.3f, true, {80, 18, 2}}, Skill::Suicide, 120, 0},
    {{"EnemyTrail", "enemy_trail", 240, 4.4f, 22, 0.33f, false, {70, 26, 4}}, Skill::Trail, 6, 0},
    {{"EnemyBrute", "enemy_brute", 900, 3.2f, 36, 0.5f, false, {45, 45, 10}, true}, Skill::Brute, 90, 4},
    {{"EnemySplit", "enemy_split", 420, 3.6f, 26, 0.42f, false, {65, 30, 5}}, Skill::Split},
    {{"EnemySplitSmall", "enemy_split_small", 90, 5.2f, 14, 0.24f, true, {90, 10, 0}}, Skill::Plain},
    {{"EnemySupply", "enemy_supply", 360, 3.4f, 20, 0.36f, false, {60, 35, 5}}, Skill::Supply},
    {{"EnemySummoner", "enemy_summoner", 600, 3.0f, 26, 0.42f, false, {50, 40, 10}}, Skill::Summoner},
    {{"EnemyPoisonous", "enemy_poisonous", 280, 4.4f, 24, 0.34f, false, {65, 30, 5}}, Skill::Poisonous, 6, 0},
    {{"EnemyBomber", "enemy_bomber", 300, 4.8f, 26, 0.35f, true, {65, 30, 5}}, Skill::Bomber, 80, 0},
    {{"EnemyKnots", "enemy_knot_head", 800, 3.4f, 34, 0.42f, false, {30, 50, 20}, true, true}, Skill::Knots},
};

// A ranged enemy stops this close to the hero and casts from there.
void StandOff(GameObject& o, float distance) {
    // Does nothing on an object without a motor. MakeChaser adds one, so the enemies built here do
    // get the distance.
    if (auto* motor = o.GetComponent<Enemy_Motor>()) {
        motor->isLongRangeAtk = true;
        motor->distanceAllowCast = distance;
    }
}

// The position is local, so the point moves and turns with whichever parent is chosen: a child
// that turns gives an aimed point, the root a fixed one.
GameObject& Point(const char* name, GameObject& parent, engine::Vector3 at) {
    GameObject& p = Child(name, parent);
    p.transform().SetLocalPosition(at);
    return p;
}

// Works for any component that has these four members. They are filled in after AddComponent
// returns, so T can't count on them while it is being added.
template <typename T>
T& SkillOf(GameObject& o, const SkillKind& k, const char* state) {
    T& skill = o.AddComponent<T>();
    skill.layerTarget = HeroMask();
    skill.damage = k.damage;
    skill.timeAttack = k.every;
    skill.stateAttack = state;
    return skill;
}

// Expects an object that already went through MakeChaser: it looks for the motor and the "Body"
// child made there, and bases muzzle and ram sizes on the same radius.
void AddSkill(GameObject& o, const SkillKind& k) {
    const float r = k.body.radius;
    switch (k.skill) {
        case Skill::Ring: {
            auto& ring = SkillOf<Enemy_RadianBullets>(o, k, "skill_ring");
            ring.bulletSource = Templates::Get("BulletEnemy");
            ring.countFire = 8;
            StandOff(o, 5.0f);
            break;
        }
        case Skill::Gunner: {
            auto& gun = SkillOf<Enemy_ClusterBullets>(o, k, "skill_shot");
            gun.bulletSource = Templates::Get("BulletEnemy");
            // At height r the muzzle lies on the rim of the body's collider, 0.33 for EnemyGunner.
            // It hangs on the root, so it does not turn with the heading.
            gun.posAttack = &Point("Muzzle", o, {0.0f, r, 0.0f}).transform();
            StandOff(o, 6.0f);
            break;
        }
        case Skill::Shield:
            // The shield lasts 3 seconds against the row's 7 between uses. Bringing the two
            // numbers closer narrows the time the enemy stands open.
            SkillOf<Enemy_Shield>(o, k, "skill_shield").timeShield = 3.0f;
            break;
        case Skill::Tower: {
            auto& tower = SkillOf<Enemy_CastRangeAttack>(o, k, "skill_tower");
            tower.miniBossBullet = Templates::Get("BallMagic");
            tower._isradiateAtk = true;
            // The gun is a child of its own so that it can turn while the tower's body stays as it
            // is; the muzzles hang on it and turn along.
            GameObject& gun = Child("TowerGun", o);
            Sprite(gun, "enemy_tower_gun", "Characters");
            tower.towerGun = &gun.transform();
            // Three muzzles fanned about the gun's up axis.
            const float spread[] = {-25.0f, 0.0f, 25.0f};
            for (float deg : spread) {
                // All three muzzles share one spot, 0.45 + 0.2 = 0.65 up the gun and so clear of
                // the body's circle. Only their rotation differs, with the outer two facing 50
                // degrees apart.
                GameObject& m = Point("Muzzle", gun, {0.0f, r + 0.2f, 0.0f});
                m.transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, deg));
                tower.shootpos.emplace_back(&m.transform());
            }
            // The row already gives the tower speed 0; this holds it still on the motor's side
            // too.
            if (auto* motor = o.GetComponent<Enemy_Motor>()) motor->canMove = false;
            break;
        }
        case Skill::Slash: {
            auto& slash = SkillOf<Enemy_Slash>(o, k, "attack");
            slash.slashSource = Templates::Get("SlashEnemy");
            // The head rides on the heading, which turns toward the hero.
            GameObject* heading = o.transform().Find("Body") ? &o.transform().Find("Body")->gameObject() : &o;
            // The point sits 1 unit along the heading's x axis. Should "Body" not be found, the
            // root takes its place and the point no longer follows the turn toward the hero.
            slash.head = &Point("Head", *heading, {1.0f, 0.0f, 0.0f}).transform();
            GameObject& swing = Child("Swing", o);
            // Animator and event catcher share one child, apart from the body's own animation, and
            // Enemy_Slash is handed both.
            slash.anim = &swing.AddComponent<engine::Animator>({.controller = "enemy_slash_swing"});
            slash.eventCatcher = &swing.AddComponent<AnimatorEventCatcher>();
            break;
        }
        case Skill::Suicide: {
            auto& blast = SkillOf<Enemy_Explosive>(o, k, "skill_blast");
            blast.explosiveSource = Templates::Get("BulletExplosion");
            // The search is a second component with a target mask of its own, which SkillOf does
            // not fill in; it has to match the blast's.
            auto& search = o.AddComponent<Enemy_Explosive_FindTarget>();
            search.layerTarget = HeroMask();
            break;
        }
        case Skill::Trail: {
            auto& trail = SkillOf<Enemy_ScatterPoison>(o, k, "");
            trail.poisonSource = Templates::Get("PoisonPool");
            // The same PoisonPool serves the Poisonous case. Here it is small and brief, range
            // 0.45 for 2.5 seconds, as many are dropped along the way; there it is one pool of
            // range 1.2 for 4 seconds.
            trail.timeLife = 2.5f;
            trail.range = 0.45f;
            break;
        }
        case Skill::Brute: {
            // Filled in by hand, not through SkillOf, so a change to SkillOf does not reach the
            // brute.
            auto& smash = o.AddComponent<Enemy_AttackMelee>();
            smash.layerTarget = HeroMask();
            smash.damage = k.damage;
            smash.timeAttack = k.every;
            smash.Range = 1.2f;
            smash.stateAttack = "skill_smash";
            break;
        }
        case Skill::Split:
            // The small ones are of the Plain kind, so splitting ends after one generation.
            o.AddComponent<Enemy_Split>().enemySource = Templates::Get("EnemySplitSmall");
            break;
        case Skill::Plain:
            break;
        case Skill::Supply:
            o.AddComponent<Enemy_Supply>().boxSource = Templates::Get("ItemMeat");
            break;
        case Skill::Summoner: {
            // Two components take part in releasing the enemies and each holds its own source.
            // Change both together, or what comes out would depend on how the summoner left play.
            o.AddComponent<EnemySumon>().smallEnemy = Templates::Get("Enemy1");
            o.AddComponent<EnemySummonDieCntroller>().smallEnemy = Templates::Get("Enemy1");
            break;
        }
        case Skill::Poisonous: {
            auto& poison = o.AddComponent<Enemy_Poison>();
            poison.poisonSource = Templates::Get("PoisonPool");
            poison.damage = k.damage;
            poison.range = 1.2f;
            poison.timeLife = 4.0f;
            break;
        }
        case Skill::Bomber: {
            auto& bomb = o.AddComponent<Enemy_ExplosiveOnDie>();
            bomb.layerTarget = HeroMask();
            // As the burst belongs to very hard, the base of 80 is already 80 x 1.5 = 120 at stage
            // 1.
            bomb.damage = k.damage;
            bomb.explosiveSource = Templates::Get("BulletExplosion");
            break;
        }
        case Skill::Knots: {
            o.AddComponent<Knot_Head>();
            // Added before the loop makes the segments, so it can't collect them at the moment it
            // is added. The segments in turn hang on the head's object, which has the segmented
            // damage intake because its row ends in true.
            auto& chain = o.AddComponent<Enemy_Knots>();
            chain.explosiveSource = Templates::Get("EnemyExplosion");
            chain.diamondSource = Templates::Get("ItemDiamond1");
            for (int i = 0; i < 3; ++i) {
                GameObject& knot = Child("Knot", o);
                knot.AddComponent<Knot_Body>({.size = 0.75f});
                Sprite(knot, "enemy_knot_body", "Characters");
            }
            // A ram: what it runs into is shoved off. On the enemies' shot layer, so the hero's
            // weapons neither aim at it nor spend their hits on it.
            GameObject& ram = Child("Ram", o);
            ram.SetLayer(Layer("BulletEnemy"));
            // The trigger reaches 0.1 past the solid body, 0.52 against 0.42, so it meets the hero
            // before the two bodies press together.
            ram.AddComponent<engine::CircleCollider2D>({.radius = r + 0.1f, .isTrigger = true});
            ram.AddComponent<BulletKnockBackEffect>().layerTarget = HeroMask();
            break;
        }
    }
}

GameObject& MakeSkillEnemy(const SkillKind& k) {
    // The body has to come first, since AddSkill changes components that MakeChaser adds.
    GameObject& o = MakeChaser(k.body);
    AddSkill(o, k);
    return o;
}

GameObject& Hazard(const char* name, const char* sprite, engine::Color color) {
    GameObject& o = GameObject::Create(name);
    // At 20 particles a second living at most 0.9 seconds, about 18 are alive at once, well under
    // the limit of 40. A higher rate or longer life would need that limit raised. It does not
    // start by itself on waking.
    o.AddComponent<engine::ParticleSystem>({.duration = 3.0f,
                                            .loop = false,
                                            .startLifetime = engine::MinMax(0.5f, 0.9f),
                                            .startSpeed = engine::MinMax(0.05f, 0.3f),
                                            .startSize = engine::MinMax(0.1f, 0.2f),
                                            .startColor = color,
                                            .playOnAwake = false,
                                            .maxParticles = 40,
                                            .rateOverTime = 20.0f,
                                            .shapeRadius = 0.5f,
                                            .sortingLayer = "Default"});
    o.AddComponent<Burn>().layerTarget = HeroMask();
    Sprite(o, sprite, "Default");
    return o;
}

}  // namespace

void RegisterEnemySkillTemplates() {
    LoadAssets();
    Templates::Register("BallMagic", []() -> GameObject& {
        GameObject& o = GameObject::Create("BallMagic", {.layer = Layer("BulletEnemy")});
        o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        o.AddComponent<engine::CircleCollider2D>({.radius = 0.2f, .isTrigger = true});
        o.AddComponent<PointerMovement>({.layerBlock = WallMask()});
        auto& ball = o.AddComponent<Boss1_Bullet>();
        ball.layerTarget = HeroMask();
        ball.damage = 45.0f;
        // The slot for an explosion holds a poison pool, which is how the ball leaves poison where
        // it ends. The lookup sits inside the builder, so it happens when a ball is built, not
        // when it is registered.
        ball.explosiveSource = Templates::Get("PoisonPool");
        Sprite(o, "ball_magic");
        return o;
    });
    Templates::Register("FirePatch", []() -> GameObject& { return Hazard("FirePatch", "fire_patch", engine::Color(1.0f, 0.45f, 0.1f, 0.9f)); });
    Templates::Register("SlashEnemy", []() -> GameObject& {
        GameObject& o = GameObject::Create("SlashEnemy", {.layer = Layer("BulletEnemy")});
        o.AddComponent<engine::Rigidbody2D>({.gravityScale = 0.0f, .freezeRotation = true});
        o.AddComponent<engine::CircleCollider2D>({.radius = 0.5f, .isTrigger = true});
        // Unlike the magic ball, the wave hands its mover no wall mask.
        o.AddComponent<PointerMovement>({.speed = 10.0f});
        o.AddComponent<Slash>().layerTarget = HeroMask();
        Sprite(o, "slash_wave");
        return o;
    });
    for (const SkillKind& k : kSkillEnemies) {
        // The lambda keeps a pointer into the static table, which outlasts the loop, so the row
        // can still be read whenever the builder runs later.
        const SkillKind* kind = &k;
        Templates::Register(k.body.name, [kind]() -> GameObject& { return MakeSkillEnemy(*kind); });
    }
}

}  // namespace content
