/*
 * Builds Farious's weapon objects, all of them on the shot layer, and registers the gate of his
 * skill as a template. RegisterFariousTemplates has to run before AddFariousArsenal, which fetches
 * "FariousPortalGate" by name; "Bullet" must likewise be registered by the time a gate or a bow is
 * built, since both fire it. A player's hero gets the flash, the skill and then the bow, while a
 * companion goes through AddFariousBow alone.
 */
#include "content/battle/FariousTemplates.h"


#include "arsenal/heroes/farious/FariousAttack.h"
#include "arsenal/heroes/farious/Farious_FindTarget.h"
#include "arsenal/heroes/farious/Farious_Portal_Skill_Attack.h"
#include "arsenal/heroes/farious/Farious_Skill.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "content/battle/FighterKit.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace fighters;

constexpr const char* kLooks = "battle/farious.json";
constexpr float kBowDelay = 0.4f;
// The gate's shots: every quarter second, a fixed packet, as far as the bow reaches in the skill.
constexpr float kGateDelay = 0.25f;
constexpr float kGateRange = 15.0f;
constexpr float kGateDamage = 250.0f;

GameObject& MakeGate() {
    GameObject& o = GameObject::Create("FariousPortalGate", {.layer = ShotLayer()});
    ShotLook(o, "farious_gate");
    GameObject& muzzle = ShotChild("PosAttack", o);
    // Shots leave from a point 0.3 along the gate's own x axis, so the offset turns with the gate.
    muzzle.transform().SetLocalPosition(Vector3(0.3f, 0.0f, 0.0f));
    auto& finder = o.AddComponent<PortalFindTarget>({.layerTarget = FoeMask()});
    // The attack keeps the finder's address, so the finder is added first; both sit on this one
    // object.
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
    LoadLooks(kLooks, "farious_bow", "Farious's bow and gate draw as labelled boxes");
    engine::Templates::Register("FariousPortalGate", []() -> GameObject& { return MakeGate(); });
}

void AddFariousBow(GameObject& hero) {
    GameObject& weapon = ShotChild("FariousBow", hero);
    GameObject& arm = ShotChild("Arm", weapon);
    // The drawing hangs 0.3 above the arm's pivot, so turning the arm swings the bow around the
    // hero instead of spinning it on the spot.
    ShotLook(arm, "farious_bow", Vector3(0.0f, 0.3f, 0.0f));
    // The figure is found by its name, so "Body" must already be under the hero when the bow is
    // added. A hero without it gets a null bodyHero.
    engine::Transform* figure = hero.transform().Find("Body");
    weapon.AddComponent<Farious_FindTarget>({.layerTarget = FoeMask()});
    weapon.AddComponent<FariousAttack>({.body = &arm,
                                        .bodyHero = figure ? &figure->gameObject() : nullptr,
                                        .arrowSource = engine::Templates::Get("Bullet"),
                                        .timeDelayToAttack = kBowDelay});
}

void AddFariousArsenal(GameObject& hero) {
    // The first gate switched on is this flash where he stands; later casts reuse their gate.
    GameObject& flash = ShotChild("GateFlash", hero, false);
    ShotLook(flash, "farious_gate_flash");
    flash.AddComponent<engine::Animator>({.controller = "FariousGateFlash"});
    flash.AddComponent<AnimatorEventCatcher>();
    // The skill first: the bow looks for it when it wakes.
    hero.AddComponent<Farious_Skill>({.portalGateBabilon = engine::Templates::Get("FariousPortalGate"), .portalOpen = &flash});
    AddFariousBow(hero);
}

}  // namespace content
