#include "content/battle/SawberTemplates.h"

#include <optional>
#include <string>

#include "arsenal/heroes/sawber/Drill_Sawber_Attack.h"
#include "arsenal/heroes/sawber/SawBumerang.h"
#include "arsenal/heroes/sawber/Sawber_Attack.h"
#include "arsenal/heroes/sawber/Sawber_FindTarget.h"
#include "arsenal/heroes/sawber/Sawber_Skill.h"
#include "battle/damage/Collider_FindTarget.h"
#include "battle/movement/PointerLerpMovement.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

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
constexpr float kDrillLength = 1.5f;

std::uint32_t Targets() { return engine::LayerMask::GetMask("Enemy", "Boss"); }
int Shots() { return engine::LayerMask::NameToLayer("HeroBullet"); }

GameObject& Child(const char* name, GameObject& parent, bool active = true) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = Shots(), .active = active});
}

GameObject& Look(GameObject& o, const char* sprite, Vector3 at = Vector3::zero) {
    GameObject& look = Child("Look", o);
    look.transform().SetLocalPosition(at);
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = "Effects"});
    return look;
}

GameObject& MakeSaw(const char* name, const char* sprite, float radius) {
    GameObject& o = GameObject::Create(name, {.layer = Shots()});
    o.AddComponent<engine::Rigidbody2D>({.bodyType = engine::RigidbodyType2D::Kinematic});
    o.AddComponent<engine::CircleCollider2D>({.radius = radius, .isTrigger = true});
    o.AddComponent<PointerLerpMovement>({.speed = kSawSpeed});
    GameObject& picture = Look(o, sprite);
    o.AddComponent<SawBumerang>({.hitSource = engine::Templates::Get("HitEffect"), .root = &picture.transform()});
    return o;
}

Collider_FindTarget& SideSaw(const char* name, GameObject& weapon, float x) {
    GameObject& side = Child(name, weapon);
    side.transform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
    auto& shape = side.AddComponent<engine::CircleCollider2D>({.radius = kSideRadius, .isTrigger = true});
    Look(side, "sawber_side_saw");
    return side.AddComponent<Collider_FindTarget>({.col = &shape});
}

void AddDrill(GameObject& heading) {
    GameObject& drill = Child("SawberDrill", heading);
    auto& shape = drill.AddComponent<engine::BoxCollider2D>(
        {.size = {kDrillWidth, kDrillLength}, .offset = {0.0f, kDrillAhead}, .isTrigger = true});
    auto& inside = drill.AddComponent<Collider_FindTarget>({.col = &shape});
    // Shown once the talent is taken.
    GameObject& picture = Child("Drill", drill, false);
    Look(picture, "sawber_drill", Vector3(0.0f, kDrillAhead, 0.0f));
    drill.AddComponent<Drill_Sawber_Attack>({.findTargets = &inside,
                                             .layerTarget = Targets(),
                                             .drillObject = &picture,
                                             .hitSource = engine::Templates::Get("HitEffect")});
}

}  // namespace

void RegisterSawberTemplates() {
    if (!engine::Sprites::Find("sawber_saw")) {
        if (std::optional<std::string> text = engine::Resources::ReadContentFile(kLooks)) {
            engine::Sprites::LoadLibrary(*text, kLooks);
        } else {
            engine::LogError("content: {} is missing; Sawber's saws draw as labelled boxes", kLooks);
        }
    }
    engine::Templates::Register("SawberSaw", []() -> GameObject& { return MakeSaw("SawberSaw", "sawber_saw", kSawRadius); });
    engine::Templates::Register("SawberSkillSaw", []() -> GameObject& {
        return MakeSaw("SawberSkillSaw", "sawber_skill_saw", kSkillSawRadius);
    });
}

void AddSawberSaws(GameObject& heading) {
    GameObject& weapon = Child("SawberSaws", heading);
    GameObject& ahead = Child("PosAttack", weapon);
    ahead.transform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    Collider_FindTarget& left = SideSaw("LeftSaw", weapon, -kSideOffset);
    Collider_FindTarget& right = SideSaw("RightSaw", weapon, kSideOffset);
    weapon.AddComponent<Sawber_FindTarget>({.layerTarget = Targets()});
    weapon.AddComponent<Sawber_Attack>({.sawSource = engine::Templates::Get("SawberSaw"),
                                        .leftFindTargets = &left,
                                        .rightFindTargets = &right,
                                        .hitSource = engine::Templates::Get("HitEffect"),
                                        .posAttack = &ahead.transform(),
                                        .timeDelayToAttack = kThrowDelay});
}

void AddSawberArsenal(GameObject& hero, GameObject& heading) {
    hero.AddComponent<Sawber_Skill>({.sawSource = engine::Templates::Get("SawberSkillSaw"), .layerTarget = Targets()});
    AddSawberSaws(heading);
    AddDrill(heading);
}

}  // namespace content
