/*
 * Builds two kinds of pooled saw and fits a fighter with side saws, a throwing point and a drill.
 * The templates must be registered before a fighter is fitted, since the attack and the skill
 * fetch them by name. What hangs under the heading turns with it, while the skill sits on the hero
 * itself. Side saws and drill follow one pattern: a trigger shape, a finder that reads it, and an
 * attack component that is given the finder.
 */
#include "content/battle/SawberTemplates.h"


#include "arsenal/heroes/sawber/Drill_Sawber_Attack.h"
#include "arsenal/heroes/sawber/SawBumerang.h"
#include "arsenal/heroes/sawber/Sawber_Attack.h"
#include "arsenal/heroes/sawber/Sawber_FindTarget.h"
#include "arsenal/heroes/sawber/Sawber_Skill.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/movement/PointerLerpMovement.h"
#include "content/battle/FighterKit.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/sawber.json";
constexpr float kThrowDelay = 0.3f;
// How fast a saw eases out to its point; the way back speeds up by itself.
constexpr float kSawSpeed = 4.0f;
constexpr float kSawRadius = 0.28f;
constexpr float kSkillSawRadius = 0.4f;
// The side saws overlap just ahead of and behind him, so what presses on him is cut by both.
constexpr float kSideOffset = 0.75f;
constexpr float kSideRadius = 0.9f;
constexpr float kDrillAhead = 1.1f;
constexpr float kDrillWidth = 0.7f;
// Centred 1.1 ahead, the box covers 0.35 to 1.85 in front of the fighter and 0.35 to each side.
constexpr float kDrillLength = 1.5f;

GameObject& MakeSaw(const char* name, const char* sprite, float radius) {
    GameObject& o = GameObject::Create(name, {.layer = ShotLayer()});
    // Kinematic, so collisions cannot knock the saw off the course its movement component sets.
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    o.AddComponent<PointerLerpMovement>({.speed = kSawSpeed});
    GameObject& picture = ShotLook(o, sprite);
    o.AddComponent<SawBumerang>({.hitSource = engine::Templates::Get("HitEffect"), .root = &picture.transform()});
    return o;
}

// The sign of x picks the side. The returned finder is what Sawber_Attack reads, so both sides
// must exist before that component is added.
Collider_FindTarget& SideSaw(const char* name, GameObject& weapon, float x) {
    GameObject& side = ShotChild(name, weapon);
    side.transform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
    auto& shape = side.AddComponent<engine::CircleCollider2D>({.radius = kSideRadius, .isTrigger = true});
    ShotLook(side, "sawber_side_saw");
    return side.AddComponent<Collider_FindTarget>({.col = &shape});
}

// The box and its finder are active from the start; just the picture begins hidden. The foe mask
// goes to the attack rather than to the finder.
void AddDrill(GameObject& heading) {
    GameObject& drill = ShotChild("SawberDrill", heading);
    auto& shape = drill.AddComponent<engine::BoxCollider2D>(
        {.size = {kDrillWidth, kDrillLength}, .offset = {0.0f, kDrillAhead}, .isTrigger = true});
    auto& inside = drill.AddComponent<Collider_FindTarget>({.col = &shape});
    // Shown once the talent is taken.
    GameObject& picture = ShotChild("Drill", drill, false);
    // Uses the same distance as the box offset, so picture and hit area stay together; change both
    // through kDrillAhead.
    ShotLook(picture, "sawber_drill", Vector3(0.0f, kDrillAhead, 0.0f));
    drill.AddComponent<Drill_Sawber_Attack>({.findTargets = &inside,
                                             .layerTarget = FoeMask(),
                                             .drillObject = &picture,
                                             .hitSource = engine::Templates::Get("HitEffect")});
}

}  // namespace

void RegisterSawberTemplates() {
    LoadLooks(kLooks, "sawber_saw", "Sawber's saws draw as labelled boxes");
    engine::Templates::Register("SawberSaw", []() -> GameObject& { return MakeSaw("SawberSaw", "sawber_saw", kSawRadius); });
    engine::Templates::Register("SawberSkillSaw", []() -> GameObject& {
        return MakeSaw("SawberSkillSaw", "sawber_skill_saw", kSkillSawRadius);
    });
}

void AddSawberSaws(GameObject& heading) {
    GameObject& weapon = ShotChild("SawberSaws", heading);
    GameObject& ahead = ShotChild("PosAttack", weapon);
    // One unit along the heading's up axis: with the heading turned 90 degrees counterclockwise,
    // the point moves from (0, 1) to (-1, 0).
    ahead.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    Collider_FindTarget& left = SideSaw("LeftSaw", weapon, -kSideOffset);
    Collider_FindTarget& right = SideSaw("RightSaw", weapon, kSideOffset);
    weapon.AddComponent<Sawber_FindTarget>({.layerTarget = FoeMask()});
    weapon.AddComponent<Sawber_Attack>({.sawSource = engine::Templates::Get("SawberSaw"),
                                        .leftFindTargets = &left,
                                        .rightFindTargets = &right,
                                        .hitSource = engine::Templates::Get("HitEffect"),
                                        .posAttack = &ahead.transform(),
                                        .timeDelayToAttack = kThrowDelay});
}

// The skill goes on the hero and the weapons on the heading, so swapping the two arguments would
// make the saws and drill stop turning with him.
void AddSawberArsenal(GameObject& hero, GameObject& heading) {
    hero.AddComponent<Sawber_Skill>({.sawSource = engine::Templates::Get("SawberSkillSaw"), .layerTarget = FoeMask()});
    AddSawberSaws(heading);
    AddDrill(heading);
}

}  // namespace content
