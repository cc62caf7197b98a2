/*
 * Gives each boss its special moves and registers the marks, bursts and ice wall those moves
 * spawn. AddBossMoves picks a builder by the boss's name; the builder adds the move components and
 * fills them from BossMoveValues, from parts of the boss such as Body and Skin, and from templates
 * fetched by name. RegisterBossMoveTemplates puts those templates in the registry. The two halves
 * meet only through the template names, so a name has to be spelled the same in both. Small shared
 * helpers (Leap, Roll, Jump, Look, Part) keep the wiring alike from boss to boss.
 */
#include "content/battle/BossMoveTemplates.h"

#include <cmath>
#include <optional>
#include <string>

#include "battle/damage/Blood.h"
#include "battle/enemy/Enemy_Motor.h"
#include "battle/projectiles/Laser.h"
#include "content/battle/FighterKit.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "opponents/bosses/Boss2_CastSkillDuplicate.h"
#include "opponents/bosses/Boss2_IceController.h"
#include "opponents/bosses/Boss2_IceManager.h"
#include "opponents/bosses/Boss2_Spilit.h"
#include "opponents/bosses/Boss3_CastSkillBooster.h"
#include "opponents/bosses/BossMarkLife.h"
#include "opponents/bosses/IceWallController.h"
#include "opponents/bosses/actions/Boss11_JumpAttack.h"
#include "opponents/bosses/actions/Boss11_RollAttack.h"
#include "opponents/bosses/actions/Boss1_AttackArea.h"
#include "opponents/bosses/actions/Boss1_Kamikaze.h"
#include "opponents/bosses/actions/Boss2_AttackArea.h"
#include "opponents/bosses/actions/Boss2_AttackStep2.h"
#include "opponents/bosses/actions/Boss3_AttackArea.h"
#include "opponents/bosses/actions/Boss3_CastSkillShoot.h"
#include "opponents/bosses/actions/Boss3_JumpAttack.h"
#include "opponents/bosses/actions/Boss5_RollAttack.h"
#include "opponents/bosses/actions/Boss7_RollAttack.h"
#include "opponents/bosses/actions/Boss_FollowPlayer.h"
#include "opponents/bosses/actions/Boss_Gore.h"
#include "opponents/bosses/actions/Boss_GoreReflection.h"
#include "opponents/bosses/actions/Boss_Jump.h"

namespace content {

namespace {

using engine::GameObject;
using namespace fighters;

constexpr const char* kSprites = "battle/boss_moves_sprites.json";
// Used twice: as the name the controller is registered under and as the name MovesAnimator asks
// for.
constexpr const char* kController = "BossMoves";

// The drawings of this file, read again whenever the sprite library has been reset.
void LoadSprites() {
    LoadAssets();
    // One sprite stands for the whole library: if it is found, the file is not read again. While
    // the file is missing the check keeps failing, so each call tries the read once more.
    if (engine::Sprites::Find("boss_leap_mark")) return;
    if (std::optional<std::string> text = engine::Resources::ReadContentFile(kSprites)) {
        engine::Sprites::LoadLibrary(*text, kSprites);
    } else {
        engine::LogError("content: {} is missing; the bosses' marks draw as labelled boxes", kSprites);
    }
}

// The drawing goes on a child of its own, so callers can scale or shift the returned object
// without touching the parent's collider or position. Loading the sprites here means a builder
// that uses Look needs no separate load.
GameObject& Look(GameObject& parent, const char* sprite, const char* sortingLayer, int order = 0) {
    LoadSprites();
    GameObject& look = Child("Look", parent);
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = sortingLayer, .sortingOrder = order});
    return look;
}

// The state animator of the shared jump and the long charge: the body swells as it leaves the
// ground and shrinks back as it lands, and throbs while it rages.
engine::AnimatorStateData Pulse(const char* name, float length, std::vector<engine::AnimatorKey> keys) {
    // The keys are pairs of time and scale, with times in the same unit as the length. In the
    // states below the last key falls exactly at the length, so the motion fills the whole state.
    return {.name = name, .length = length, .tracks = {{.property = engine::AnimatorProperty::LocalScale, .keys = std::move(keys)}}};
}

// The static flag lets the controller be added once per process, however many bosses ask for it.
void RegisterController() {
    static bool done = false;
    if (done) return;
    done = true;
    const engine::Vector3 one(1, 1, 1);
    // Jump ends at scale 1.8 and drop starts there, so the body does not snap in size between the
    // two. Drop then dips to 0.85 at 0.3 before settling at 1 at 0.4. The other pulses start and
    // end at 1, so they can follow idle or each other without a visible step.
    engine::AnimationAssets::AddControllers({engine::AnimatorControllerData{
        .name = kController,
        .defaultState = "idle",
        .states = {{.name = "idle", .length = 1.0f, .loop = true},
                   Pulse("jump", 0.5f, {{0.0f, one}, {0.5f, {1.8f, 1.8f, 1}}}),
                   Pulse("drop", 0.4f, {{0.0f, {1.8f, 1.8f, 1}}, {0.3f, {0.85f, 0.85f, 1}}, {0.4f, one}}),
                   Pulse("angry", 1.0f, {{0.0f, one}, {0.25f, {1.25f, 1.25f, 1}}, {0.5f, one}, {0.75f, {1.25f, 1.25f, 1}}, {1.0f, one}}),
                   Pulse("attack", 0.5f, {{0.0f, one}, {0.25f, {0.9f, 1.1f, 1}}, {0.5f, one}}),
                   Pulse("gore", 0.3f, {{0.0f, one}, {0.15f, {1.15f, 1.15f, 1}}, {0.3f, one}})}}});
}

// The ring is drawn one order above its fill. A null fill leaves the ring alone, and a life of 0
// adds no BossMarkLife, so nothing on the mark itself limits how long it stays.
GameObject& Mark(const char* name, const char* ring, const char* fill, float life) {
    GameObject& o = GameObject::Create(name);
    Look(o, ring, "Background", 5);
    if (fill) Look(o, fill, "Background", 4);
    if (life > 0.0f) o.AddComponent<BossMarkLife>({.time = life});
    return o;
}

// A single puff: the rate is 0 and all the particles come from one burst at time 0. The count is
// also the particle cap, so a count of 18 gives 18 at once and none afterwards.
engine::ParticleSystem::Def Burst(const char* sprite, engine::Color color, int count, engine::MinMax speed, engine::MinMax size) {
    return {.duration = 0.1f,
            .loop = false,
            .startLifetime = {0.4f, 0.7f},
            .startSpeed = speed,
            .startSize = size,
            .startColor = color,
            .playOnAwake = true,
            .maxParticles = count,
            .rateOverTime = 0.0f,
            .bursts = {{.time = 0.0f, .count = count}},
            .shapeRadius = 0.3f,
            .sprite = sprite,
            .sortingLayer = "Effects"};
}

GameObject& LandBroken() {
    GameObject& o = GameObject::Create("BossLandBroken");
    Look(o, "boss_crack", "Background", 6);
    o.AddComponent<engine::ParticleSystem>(Burst("boss_smoke", engine::Color(0.75f, 0.65f, 0.5f, 0.9f), 18, {1.5f, 4.0f}, {0.25f, 0.5f}));
    // Just longer than the 0.7 that the longest-lived particle of the burst can last, so the
    // mark's time does not cut the smoke short.
    o.AddComponent<BossMarkLife>({.time = 0.8f});
    return o;
}

GameObject& Smoke() {
    GameObject& o = GameObject::Create("BossSmoke");
    o.AddComponent<engine::ParticleSystem>(Burst("boss_smoke", engine::Color::white, 24, {1.0f, 3.0f}, {0.4f, 0.8f}));
    o.AddComponent<BossMarkLife>({.time = 0.8f});
    return o;
}

GameObject& IceShatter() {
    // This effect has no Look to bring the sprites in, so they are loaded directly.
    LoadSprites();
    GameObject& o = GameObject::Create("IceShatter");
    auto def = Burst("boss_ice_shard", engine::Color::white, 10, {2.0f, 5.0f}, {0.2f, 0.35f});
    // Ends the effect through the particle system itself, where the other bursts carry a
    // BossMarkLife. It relies on Burst not looping: a looping system would not come to a stop.
    def.stopAction = engine::ParticleStopAction::Disable;
    o.AddComponent<engine::ParticleSystem>(def);
    return o;
}

// Eight blocks in a broken ring around where the boss landed: the hero caught inside must find a
// gap or break through at a cost, while the boss, passable for a while, walks out.
GameObject& IceWall() {
    GameObject& o = GameObject::Create("Boss2IceWall", {.layer = Layer("Obstacle")});
    std::vector<engine::Ref<Boss2_IceController>> blocks;
    constexpr int kBlocks = 8;
    constexpr float kRing = 2.8f;
    for (int i = 0; i < kBlocks; ++i) {
        GameObject& block = Child("Ice", o);
        // Eight blocks stand 45 degrees apart, each turned by its own angle so that its 0.9 side
        // points outward and its 1.3 side runs along the ring. Block 1, for example, sits at about
        // (1.98, 1.98), turned by 45 degrees. At radius 2.8 the inner corners of neighbours are
        // about 0.6 units apart; more blocks, a longer side or a smaller ring narrows that gap.
        const float angle = 6.2831853f * static_cast<float>(i) / kBlocks;
        block.transform().SetLocalPosition({kRing * std::cos(angle), kRing * std::sin(angle), 0.0f});
        block.transform().SetLocalEulerAngles({0.0f, 0.0f, angle * 57.29578f});
        block.AddComponent<engine::BoxCollider2D>({.size = {0.9f, 1.3f}});
        // A touch costs a little more than a slam of the first stages: the wall is there to be
        // walked around, not to end the run.
        blocks.emplace_back(&block.AddComponent<Boss2_IceController>({.damage = 120.0f, .layerTarget = HeroMask()}));
        // Scaled by the same 0.9 by 1.3 as the collider; change the two together so the drawing
        // keeps to the shape that blocks.
        Look(block, "boss_ice_block", "Characters", -2).transform().SetLocalScale({0.9f, 1.3f, 1.0f});
    }
    o.AddComponent<IceWallController>({.timeLife = 6.0f, .explodeEffet = engine::Templates::Get("IceShatter")});
    // The list is handed over only after the loop has filled it, and it is moved, so blocks must
    // not be used after this line.
    o.AddComponent<Boss2_IceManager>().boss2_IceController = std::move(blocks);
    return o;
}

// The builder is a plain function pointer, so a lambda passed here cannot capture anything.
void Register(const char* name, GameObject& (*build)()) { engine::Templates::Register(name, build); }

// Finds the named child or creates it. Several moves on one boss ask for Body, and looking first
// makes them share one object instead of each steering its own.
engine::Transform& Part(GameObject& boss, const char* name) {
    if (engine::Transform* t = boss.transform().Find(name)) return *t;
    return Child(name, boss).transform();
}

// The position is local to the parent, so a point under Body moves and turns along with it.
engine::Transform& Point(engine::Transform& parent, const char* name, engine::Vector3 at) {
    GameObject& p = Child(name, parent.gameObject());
    p.transform().SetLocalPosition(at);
    return p.transform();
}

// Null when the boss has no Blood below it; Jump stores that null as it is.
GameObject* HealthBar(GameObject& boss) {
    Blood* bar = boss.GetComponentInChildren<Blood>(true);
    return bar ? &bar->gameObject() : nullptr;
}

// Drop and size both follow the radius: at 1.5 the shadow lies 1.2 below the boss's centre and is
// scaled by 1.5. It hangs from the boss, not from Body, so moving Body alone leaves it in place.
GameObject& Shadow(GameObject& boss, float radius) {
    GameObject& shadow = Child("Shadow", boss);
    shadow.transform().SetLocalPosition({0.0f, -radius * 0.8f, 0.0f});
    Look(shadow, "boss_shadow", "Characters", -5).transform().SetLocalScale({radius, radius, 1.0f});
    return shadow;
}

// Sets up what every leaping move has in common and returns the move, so the caller can add what
// is special to it. The callers differ in the state name and, for the ice leap, in the marker.
template <typename T>
T& Leap(GameObject& boss, const BossMoveValues& v, const char* state, const char* marker = "BossLeapMarker") {
    T& move = boss.AddComponent<T>();
    move.layerTarget = HeroMask();
    move.damage = v.slamDamage;
    move.stateAttack = state;
    move.body = &Part(boss, "Body");
    move.warningObject = engine::Templates::Get(marker);
    move.landBrokenSource = engine::Templates::Get("BossLandBroken");
    // Ahead of the body, where it comes down: the leap stops this far short of the hero.
    move.posCenterArea = &Point(*move.body, "LeapCenter", {v.radius + 1.0f, 0.0f, 0.0f});
    return move;
}

// Both rolling bosses and Boss11 get the same three state names, so their animators need states
// called roll_up, roll and roll_back. The arrow hangs from Body, 2 units beyond the radius, and so
// turns with the direction Body faces.
template <typename T>
void Roll(GameObject& boss, const BossMoveValues& v) {
    T& roll = boss.AddComponent<T>();
    roll.body = &Part(boss, "Body");
    roll.stateUp = "roll_up";
    roll.stateRoll = "roll";
    roll.stateBack = "roll_back";
    GameObject& arrow = Child("Arrow", roll.body->gameObject(), false);
    arrow.transform().SetLocalPosition({v.radius + 2.0f, 0.0f, 0.0f});
    Look(arrow, "boss_arrow", "Background", 7);
    roll.arrowWarning = &arrow;
}

// The shadow comes in by reference, so the caller builds it first and the move always has one.
// Only the shared fields are set here; Boss11 adds its body to the returned move.
template <typename T>
T& Jump(GameObject& boss, const BossMoveValues& v, GameObject& shadow) {
    T& jump = boss.AddComponent<T>();
    jump.layerTarget = HeroMask();
    jump.damage = v.slamDamage;
    jump.stateUp = "jump_up";
    jump.stateDown = "jump_down";
    jump.warningSource = engine::Templates::Get("BossJumpMarker");
    jump.landBreakSource = engine::Templates::Get("BossLandBroken");
    jump.shadowObj = &shadow;
    jump.bloodObj = HealthBar(boss);
    return jump;
}

engine::Animator& MovesAnimator(GameObject& boss) {
    GameObject& skin = Part(boss, "Skin").gameObject();
    // An Animator already on Skin is kept with the controller it has. Only a boss without one gets
    // the pulsing BossMoves controller, which is registered at that moment.
    if (auto* anim = skin.GetComponent<engine::Animator>()) return *anim;
    RegisterController();
    return skin.AddComponent<engine::Animator>({.controller = kController});
}

void Boss1(GameObject& boss, const BossMoveValues& v) {
    Leap<Boss1_AttackArea>(boss, v, "leap");
    auto& kamikaze = boss.AddComponent<Boss1_Kamikaze>();
    kamikaze.layerTarget = HeroMask();
    kamikaze.damage = v.slamDamage;
    // The leap-slam's animation: its events hit once more around the body.
    kamikaze.stateAttack = "leap";
    kamikaze.stateDown = "kamikaze";
    kamikaze.body = &Part(boss, "Body");
    // This reuses the point that the Leap call above created. With the calls the other way round,
    // the lookup would find no LeapCenter and the pointer would be null.
    kamikaze.posCenterArea = boss.transform().Find("Body/LeapCenter");
    kamikaze.warningObject = engine::Templates::Get("BossLeapMarker");
    kamikaze.landBrokenSource = engine::Templates::Get("BossLandBroken");
}

void Boss2(GameObject& boss, const BossMoveValues& v, bool splits) {
    Leap<Boss2_AttackArea>(boss, v, "leap");
    auto& ice = Leap<Boss2_AttackStep2>(boss, v, "leap_ice", "BossIceMarker");
    ice.iceBarrier = engine::Templates::Get("Boss2IceWall");
    // Boss2Small stops here with its two leaps. It gets neither the duplicate skill nor the split,
    // so the small ones a Boss2 splits into cannot split in their turn.
    if (!splits) return;
    auto& clone = boss.AddComponent<Boss2_CastSkillDuplicate>();
    clone.stateCastSkill = "cast";
    GameObject& smoke = Child("BlackSmoke", boss, false);
    // Turns the single puff into a steady cloud: the burst is cleared and 24 particles a second
    // come instead. With lifetimes of 0.4 to 0.7 no more than about 17 are alive at once (24 x
    // 0.7), well under the cap of 40.
    auto def = Burst("boss_black_smoke", engine::Color::white, 40, {0.3f, 0.9f}, {0.4f, 0.8f});
    def.loop = true;
    def.duration = 1.0f;
    def.rateOverTime = 24.0f;
    def.bursts.clear();
    def.shapeRadius = v.radius;
    smoke.AddComponent<engine::ParticleSystem>(def);
    clone.blackSmoke = &smoke;
    auto& split = boss.AddComponent<Boss2_Spilit>();
    split.enemySource = engine::Templates::Get("Boss2Small");
    split.stateDie = "split";
}

void Boss3(GameObject& boss, const BossMoveValues& v) {
    Leap<Boss3_AttackArea>(boss, v, "leap");
    Leap<Boss3_AttackCollision>(boss, v, "leap_b");
    auto& shot = Leap<Boss3_CastSkillShoot>(boss, v, "cast");
    GameObject& tower = Child("Tower", boss);
    Look(tower, "boss_tower", "Characters", 2);
    // The laser is a child of the tower, and the move is given both, so turning the tower swings
    // the beam with its collider and drawing.
    GameObject& laser = Child("Laser", tower, false);
    laser.SetLayer(Layer("BulletEnemy"));
    // The box is 12 long and centred 6.3 up, so it covers 0.3 to 12.3 from the tower's centre. The
    // beam's drawing below uses the same 6.3 offset; move both together.
    laser.AddComponent<engine::BoxCollider2D>({.size = {0.4f, 12.0f}, .offset = {0.0f, 6.3f}, .isTrigger = true});
    laser.AddComponent<Laser>();
    laser.AddComponent<BossMarkLife>({.time = 1.2f});
    Look(laser, "boss_laser", "Effects").transform().SetLocalPosition({0.0f, 6.3f, 0.0f});
    shot.laserObj = &laser;
    shot.towerGun = &tower.transform();
    Jump<Boss3_JumpAttack>(boss, v, Shadow(boss, v.radius));
    auto& booster = boss.AddComponent<Boss3_CastSkillBooster>();
    GameObject& aura = Child("Aura", boss, false);
    Look(aura, "boss_aura", "Characters", -3).transform().SetLocalScale({v.radius, v.radius, 1.0f});
    booster.fx = &aura;
}

void Boss11(GameObject& boss, const BossMoveValues& v) {
    auto& jump = Jump<Boss11_JumpAttack>(boss, v, Shadow(boss, v.radius));
    jump.body = &Part(boss, "Body");
    Roll<Boss11_RollAttack>(boss, v);
}

void Boss10(GameObject& boss, const BossMoveValues& v) {
    auto& jump = boss.AddComponent<Boss_Jump>();
    jump.layerTarget = HeroMask();
    // The shared jump is not softened by the upgrades: its blow is the boss's slam.
    jump.damage = v.slamDamage;
    jump.hintSource = engine::Templates::Get("BossDropMarker");
    jump.smokeSource = engine::Templates::Get("BossSmoke");
    jump.anim = &MovesAnimator(boss);
    auto& gore = boss.AddComponent<Boss_Gore>();
    gore.gun = &Part(boss, "Body");
    gore.hintSource = engine::Templates::Get("BossGoreMarker");
}

// The values are unnamed because nothing here reads them; the parameter keeps the signature in
// line with the other builders.
void Boss12(GameObject& boss, const BossMoveValues&) {
    auto& charge = boss.AddComponent<Boss_GoreReflection>();
    charge.layerWall = WallMask();
    charge.body = &Part(boss, "Body");
    charge.anim = &MovesAnimator(boss);
    // A motor the boss already has keeps its own speeds; 3 and 4 apply only when there is none.
    // Either way a motor is in place before Boss_FollowPlayer is added.
    if (!boss.GetComponent<Enemy_Motor>()) boss.AddComponent<Enemy_Motor>({.speed = 3.0f, .speedRotate = 4.0f});
    boss.AddComponent<Boss_FollowPlayer>();
}

}  // namespace

// The leap and ice marks are registered with a life of 0, while the jump, drop and gore marks
// carry their own time. IceShatter goes in before Boss2IceWall, whose builder fetches it by name.
void RegisterBossMoveTemplates() {
    Register("BossLeapMarker", [] () -> GameObject& { return Mark("BossLeapMarker", "boss_leap_mark", "boss_leap_mark_fill", 0.0f); });
    Register("BossIceMarker", [] () -> GameObject& { return Mark("BossIceMarker", "boss_ice_mark", nullptr, 0.0f); });
    Register("BossJumpMarker", [] () -> GameObject& { return Mark("BossJumpMarker", "boss_jump_mark", "boss_jump_mark_fill", 2.6f); });
    Register("BossDropMarker", [] () -> GameObject& { return Mark("BossDropMarker", "boss_leap_mark", "boss_leap_mark_fill", 2.0f); });
    Register("BossGoreMarker", [] () -> GameObject& { return Mark("BossGoreMarker", "boss_gore_mark", nullptr, 1.0f); });
    Register("BossLandBroken", LandBroken);
    Register("BossSmoke", Smoke);
    Register("IceShatter", IceShatter);
    Register("Boss2IceWall", IceWall);
}

// Compares the whole name, not a prefix, so Boss2Small does not match.
bool SplitsOnDeath(std::string_view name) { return name == "Boss2"; }

// Names are matched exactly, and a boss with any other name gets no moves, without a warning. The
// sprites are loaded up front, so a builder can use a particle sprite before it makes its first
// Look. Each call adds its components anew, so call it once per boss.
void AddBossMoves(GameObject& boss, std::string_view name, const BossMoveValues& v) {
    LoadSprites();
    if (name == "Boss1") Boss1(boss, v);
    if (name == "Boss2" || name == "Boss2Small") Boss2(boss, v, SplitsOnDeath(name));
    if (name == "Boss3") Boss3(boss, v);
    if (name == "Boss5") Roll<Boss5_RollAttack>(boss, v);
    if (name == "Boss7") Roll<Boss7_RollAttack>(boss, v);
    if (name == "Boss10") Boss10(boss, v);
    if (name == "Boss11") Boss11(boss, v);
    if (name == "Boss12") Boss12(boss, v);
}

}  // namespace content
