/*
 * Builds the ordinary enemies from tables of designer values: chasers that go after the hero, a
 * special one, and runners that cross in a line. Both builders begin with MakeBody for physics,
 * health and drawing, then add their way of moving, the fighting parts and a death component that
 * AddDrops fills. MakeChaser is open to other files, so enemies with skills grow from the same
 * body.
 */
#include "content/battle/EnemyTemplates.h"

#include <string>
#include <vector>

#include "battle/damage/Base_Shield.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/ObjectInit.h"
#include "battle/enemy/EnemyAnimate.h"
#include "battle/enemy/Enemy_Affect.h"
#include "battle/enemy/Enemy_AroundScreen.h"
#include "battle/enemy/Enemy_CollisionAttack.h"
#include "battle/enemy/Enemy_Data.h"
#include "battle/enemy/Enemy_Destroyed.h"
#include "battle/enemy/Enemy_FollowUpPlayer_Controller.h"
#include "battle/enemy/Enemy_Hitted.h"
#include "battle/enemy/Enemy_Manager.h"
#include "battle/enemy/Enemy_Motor.h"
#include "battle/enemy/Enemy_Motor_Direction.h"
#include "battle/enemy/MiniBoss_Destroyed.h"
#include "battle/movement/CharacterPointerMovement.h"
#include "battle/movement/PointerMovement.h"
#include "content/battle/FighterKit.h"
#include "opponents/enemies/Enemy_Knots_TakeDamage.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

// Designer values (EnemyKind, in the header).
constexpr EnemyKind kEnemies[] = {
    {"Enemy1", "enemy1", 100, 4.0f, 15, 0.30f, false, {85, 14, 1}},
    {"Enemy2", "enemy2", 140, 4.4f, 18, 0.32f, false, {80, 18, 2}},
    {"Enemy3", "enemy3", 110, 5.6f, 16, 0.28f, true, {80, 18, 2}},
    {"Enemy4", "enemy4", 320, 3.4f, 28, 0.45f, false, {60, 35, 5}},
    {"Enemy5", "enemy5", 220, 4.6f, 24, 0.34f, false, {70, 26, 4}},
    {"Enemy6", "enemy6", 300, 4.8f, 28, 0.36f, true, {65, 30, 5}},
    {"Enemy7", "enemy7", 380, 5.0f, 32, 0.38f, false, {60, 34, 6}},
    {"Enemy8", "enemy8", 460, 5.2f, 36, 0.40f, true, {55, 38, 7}},
    {"Enemy9", "enemy9", 560, 5.4f, 40, 0.42f, false, {50, 42, 8}},
    {"Enemy10", "enemy10", 700, 5.6f, 46, 0.46f, true, {45, 45, 10}},
};

// Slow and hard to bring down, and worth it: its gems are the large ones.
constexpr EnemyKind kSpecial[] = {{"EnemySpecial", "enemy_special", 2500, 2.5f, 30, 0.6f, false, {0, 40, 60}, true}};

// The line runners cross at a steady pace and are not chased after: a missed one is gone.
struct RunnerKind {
    const char* name;
    float healthy;
    float speed;
    float damage;
};
// The rows differ in health, speed and touch damage alone; skeleton, radius and gem chances are
// the same for both and stand in MakeRunner.
constexpr RunnerKind kRunners[] = {{"EnemyDirection1", 160, 4.0f, 20}, {"EnemyDirection2", 260, 4.5f, 26}};

// Hands the builders the parts they must wire up further. The heading and skin are children of the
// root and go when it goes.
struct Body {
    GameObject* root;
    GameObject* heading;
    GameObject* skin;
};

Body MakeBody(const std::string& name, const char* skeleton, float healthy, float radius, float mass, bool segmented = false) {
    GameObject& o = GameObject::Create(name, {.layer = Layer("Enemy")});
    // Drag lets the shoves of hits and crowds die out.
    o.AddComponent<engine::Rigidbody2D>({.mass = mass, .linearDrag = 4.0f, .gravityScale = 0.0f, .freezeRotation = true});
    // A solid circle, not a trigger like those of the shots, so enemies push against each other
    // and the hero instead of overlapping.
    o.AddComponent<engine::CircleCollider2D>({.radius = radius});
    o.AddComponent<Enemy_Data>({.healthy = healthy});
    o.AddComponent<Base_Shield>();
    // The enemy gets one damage intake or the other, not both; the segmented one is for a body
    // whose segments must go before the head.
    if (segmented) {
        o.AddComponent<Enemy_Knots_TakeDamage>();
    } else {
        o.AddComponent<Base_TakeDamage>();
    }
    o.AddComponent<Enemy_Affect>();
    // Siblings: the heading turns, the drawing only mirrors.
    GameObject& heading = Child("Body", o);
    GameObject& skin = Skin(o, skeleton, "run");
    return {&o, &heading, &skin};
}

// Taking the array by reference fixes its length at three, matching `kinds`, so a longer array
// would not compile.
void AddDrops(Enemy_Destroyed& death, const int (&gems)[3], const char* explosion) {
    const char* kinds[] = {"ItemDiamond1", "ItemDiamond2", "ItemDiamond3"};
    for (int i = 0; i < 3; ++i) {
        // A chance of 0 adds no entry: {0, 40, 60} leaves two, ItemDiamond2 at 40 and ItemDiamond3
        // at 60. The three numbers of a row add up to 100, so raise one by lowering another.
        if (gems[i] > 0) death.diamondStructs.push_back({.source = engine::Templates::Get(kinds[i]), .percentage = gems[i]});
    }
    death.goldItemSource = engine::Templates::Get("ItemGold");
    death.gemItemSource = engine::Templates::Get("ItemGem");
    death.ancientCoinItemSource = engine::Templates::Get("ItemAncientCoin");
    death.explosiveSource = engine::Templates::Get(explosion);
    death.soundDies = {"enemy_die"};
    death.die = "die";
}

// What every enemy does once it is in play: hurt on touch, flash when hit, fall with its drops,
// stand in the live list, and come back when left far behind.
void AddFight(GameObject& o, float damage) {
    o.AddComponent<Enemy_CollisionAttack>({.layerTarget = HeroMask(), .damage = damage, .stateAttack = "attack"});
    o.AddComponent<Enemy_Hitted>();
}

}  // namespace

GameObject& MakeChaser(const EnemyKind& k) {
    // Bigger bodies are harder to shove: radius 0.3 gives mass 1, 0.45 gives 1.6 and 0.6 gives
    // 2.2. A radius of 0.05 or less would bring the mass to zero or below.
    const float mass = 1.0f + 4.0f * (k.radius - 0.3f);
    Body b = MakeBody(k.name, k.skeleton, k.healthy, k.radius, mass, k.segmented);
    GameObject& o = *b.root;
    o.AddComponent<CharacterPointerMovement>({.speed = 1.0f, .distanceStop = 0.05f});
    // The row's speed goes to the motor, while the mover above stays at 1.0. The motor gets both
    // heading and skin, as one turns and the other mirrors.
    o.AddComponent<Enemy_Motor>({.speed = k.speed, .isRush = k.isRush, .body = &b.heading->transform(), .bodyEnemy = &b.skin->transform()});
    o.AddComponent<Enemy_FollowUpPlayer_Controller>();
    AddFight(o, k.damage);
    // A mini boss gets a different death component and the larger explosion, yet its drops are
    // filled by the same AddDrops.
    if (k.miniBoss) {
        AddDrops(o.AddComponent<MiniBoss_Destroyed>(), k.gems, "BossExplosion");
    } else {
        AddDrops(o.AddComponent<Enemy_Destroyed>(), k.gems, "EnemyExplosion");
    }
    o.AddComponent<Enemy_Manager>();
    o.AddComponent<Enemy_AroundScreen>();
    o.AddComponent<EnemyAnimate>({.stateRun = "run", .stateIdle = "idle"});
    // Last for a plain enemy, but MakeSkillEnemy goes on adding skill parts after this.
    o.AddComponent<ObjectInit>();
    return o;
}

namespace {

// Leaves out the motor, the follower and Enemy_AroundScreen that a chaser has, so nothing turns a
// runner after the hero or brings it back. Its mass is a flat 1.0, not worked out from the radius.
GameObject& MakeRunner(const RunnerKind& k) {
    Body b = MakeBody(k.name, "enemy_runner_line", k.healthy, 0.32f, 1.0f);
    GameObject& o = *b.root;
    o.AddComponent<PointerMovement>({.speed = k.speed});
    o.AddComponent<Enemy_Motor_Direction>({.body = &b.heading->transform()});
    AddFight(o, k.damage);
    AddDrops(o.AddComponent<Enemy_Destroyed>(), {70, 26, 4}, "EnemyExplosion");
    o.AddComponent<Enemy_Manager>();
    o.AddComponent<ObjectInit>();
    return o;
}

}  // namespace

// The special enemy is an ordinary chaser with other numbers, so it shares MakeChaser with the
// first table; the runners have a row type and builder of their own.
void RegisterEnemyTemplates() {
    LoadAssets();
    RegisterEach(kEnemies, MakeChaser);
    RegisterEach(kSpecial, MakeChaser);
    RegisterEach(kRunners, MakeRunner);
}

}  // namespace content
