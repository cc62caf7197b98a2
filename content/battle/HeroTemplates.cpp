#include "content/battle/HeroTemplates.h"

#include <string>

#include "battle/allies/HeroAutoReborner.h"
#include "battle/allies/HeroAuto_Destroyed.h"
#include "battle/allies/Hero_Auto.h"
#include "battle/damage/Base_Shield.h"
#include "battle/damage/Base_TakeDamage.h"
#include "battle/damage/ObjectInit.h"
#include "battle/hero/CharacterAnimState.h"
#include "battle/hero/Hero_Data.h"
#include "battle/hero/Hero_Destroyed.h"
#include "battle/hero/Hero_Heal.h"
#include "battle/hero/Hero_Hitted.h"
#include "battle/hero/Hero_Immune.h"
#include "battle/hero/Hero_Motor.h"
#include "battle/hero/Hero_Reborn.h"
#include "battle/hero/Hero_ShockWave.h"
#include "battle/hero/Hero_TakeDamage.h"
#include "battle/hero/Hero_TalentHealCatcher.h"
#include "battle/hero/Hero_TeamAbility.h"
#include "battle/hero/Knot_Head.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace content {

namespace {

using engine::GameObject;

constexpr const char* kHeroes[] = {"Andor", "Farious", "Fiden", "Grove", "Hadad",
                                   "Kanika", "Raphen", "Sawber", "VoBeo", "Woodie"};

GameObject& Child(const char* name, GameObject& parent, bool active = true) {
    return GameObject::Create(name, {.parent = &parent.transform(), .layer = parent.layer(), .active = active});
}

// What the player's hero and a companion share: a body that takes hits and its health.
void AddFighter(GameObject& o) {
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>({.radius = 0.3f});
    o.AddComponent<Hero_Data>();
    o.AddComponent<Base_Shield>({.shieldObj = &Child("Shield", o, false)});
}

GameObject& MakeHero(const std::string& name) {
    GameObject& o = GameObject::Create(name, {.layer = engine::LayerMask::NameToLayer("Hero")});
    AddFighter(o);
    GameObject& tank = Child("Tank", o);
    GameObject& body = Child("Body", o);
    o.AddComponent<Hero_Immune>({.shieldObj = &Child("Immunity", o, false)});
    o.AddComponent<Hero_TeamAbility>({.highlightObj = &Child("TeamHighlight", o, false)});
    o.AddComponent<Hero_Hitted>();
    o.AddComponent<Hero_Heal>({.healObj = &Child("Heal", o, false)});
    o.AddComponent<Hero_TalentHealCatcher>();
    o.AddComponent<Hero_Destroyed>();
    o.AddComponent<Hero_Reborn>({.rebornForceObj = &Child("RebornForce", o, false),
                                 .layerTarget = engine::LayerMask::GetMask("Enemy", "Boss", "BulletEnemy")});
    o.AddComponent<Hero_ShockWave>({.layerTarget = engine::LayerMask::GetMask("Enemy", "Boss")});
    o.AddComponent<Hero_Motor>({.speedRotate = 10.0f, .tankObj = &tank, .bodyHero = &body,
                                .directionObj = &Child("Direction", o)});
    o.AddComponent<Knot_Head>();
    o.AddComponent<CharacterAnimState>({.stateIdle = "idle", .stateRun = "run"});
    o.AddComponent<Hero_TakeDamage>();
    o.AddComponent<ObjectInit>();
    return o;
}

GameObject& MakeCompanion(const std::string& name) {
    GameObject& o = GameObject::Create(name, {.layer = engine::LayerMask::NameToLayer("Hero")});
    AddFighter(o);
    o.AddComponent<Base_TakeDamage>();
    o.AddComponent<Hero_Auto>({.body = &Child("Tank", o), .bodyHero = &Child("Body", o)});
    o.AddComponent<ObjectInit>();
    o.AddComponent<HeroAuto_Destroyed>({.rebornerSource = engine::Templates::Get("HeroAutoReborner")});
    return o;
}

}  // namespace

void RegisterHeroTemplates() {
    engine::Templates::Register("HeroAutoReborner", []() -> GameObject& {
        GameObject& o = GameObject::Create("HeroAutoReborner");
        o.AddComponent<HeroAutoReborner>();
        return o;
    });
    for (const char* hero : kHeroes) {
        const std::string own = std::string("Hero_") + hero;
        const std::string companion = std::string("HeroAuto_") + hero;
        engine::Templates::Register(own, [own]() -> GameObject& { return MakeHero(own); });
        engine::Templates::Register(companion, [companion]() -> GameObject& { return MakeCompanion(companion); });
    }
}

}  // namespace content
