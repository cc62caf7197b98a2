#include "content/battle/FariousTemplates.h"

#include <optional>
#include <string>

#include "arsenal/heroes/farious/FariousAttack.h"
#include "arsenal/heroes/farious/Farious_FindTarget.h"
#include "arsenal/heroes/farious/Farious_Portal_Skill_Attack.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr const char* kLooks = "battle/farious.json";
constexpr float kBowDelay = 0.4f;
// The gate's shots: every quarter second, a fixed packet, as far as the bow reaches in the skill.
constexpr float kGateDelay = 0.25f;
constexpr float kGateRange = 15.0f;
constexpr float kGateDamage = 250.0f;

std::uint32_t Targets() { return engine::LayerMask::GetMask("Enemy", "Boss"); }
int Shots() { return engine::LayerMask::NameToLayer("HeroBullet"); }

GameObject& Child(const char* name, GameObject& parent, bool active = true) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = Shots(), .active = active});
}

void Look(GameObject& o, const char* sprite, Vector3 at = Vector3::zero) {
    GameObject& look = Child("Look", o);
    look.transform().SetLocalPosition(at);
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = "Effects"});
}

GameObject& MakeGate() {
    GameObject& o = GameObject::Create("FariousPortalGate", {.layer = Shots()});
    Look(o, "farious_gate");
    GameObject& muzzle = Child("PosAttack", o);
    muzzle.transform().SetLocalPosition(Vector3(0.3f, 0.0f, 0.0f));
    auto& finder = o.AddComponent<PortalFindTarget>({.layerTarget = Targets()});
    o.AddComponent<Farious_Portal_Skill_Attack>({.bulletSource = engine::Templates::Get("Bullet"),
                                                 .posAttack = &muzzle,
                                                 .findTarget = &finder,
                                                 .timedelay = kGateDelay,
                                                 .range = kGateRange,
                                                 .damage = kGateDamage});
    return o;
}

}  // namespace

void RegisterFariousTemplates() {
    static bool controllers = false;
    if (!(engine::Sprites::Find("farious_bow") && controllers)) {
        if (std::optional<std::string> text = engine::Resources::ReadContentFile(kLooks)) {
            engine::Sprites::LoadLibrary(*text, kLooks);
            if (!controllers) engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, kLooks));
            controllers = true;
        } else {
            engine::LogError("content: {} is missing; Farious's bow and gate draw as labelled boxes", kLooks);
        }
    }
    engine::Templates::Register("FariousPortalGate", []() -> GameObject& { return MakeGate(); });
}

void AddFariousBow(GameObject& hero) {
    GameObject& weapon = Child("FariousBow", hero);
    GameObject& arm = Child("Arm", weapon);
    Look(arm, "farious_bow", Vector3(0.0f, 0.3f, 0.0f));
    engine::Transform* figure = hero.transform().Find("Body");
    weapon.AddComponent<Farious_FindTarget>({.layerTarget = Targets()});
    weapon.AddComponent<FariousAttack>({.body = &arm,
                                        .bodyHero = figure ? &figure->gameObject() : nullptr,
                                        .arrowSource = engine::Templates::Get("Bullet"),
                                        .timeDelayToAttack = kBowDelay});
}

void AddFariousArsenal(GameObject& hero) {
    // The first gate switched on is this flash where he stands; later casts reuse their gate.
    GameObject& flash = Child("GateFlash", hero, false);
    Look(flash, "farious_gate_flash");
    flash.AddComponent<engine::Animator>({.controller = "FariousGateFlash"});
    flash.AddComponent<AnimatorEventCatcher>();
    // The skill first: the bow looks for it when it wakes.
    hero.AddComponent<Farious_Skill>({.portalGateBabilon = engine::Templates::Get("FariousPortalGate"), .portalOpen = &flash});
    AddFariousBow(hero);
}

}  // namespace content
