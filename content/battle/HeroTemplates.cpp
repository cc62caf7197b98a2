/*
 * Assembles each hero twice, as the player's fighter and as a companion, out of components and
 * child objects. Registration loads the figures and then stores two builders per name, each
 * holding its template name and a lower-case key. That key picks the skeleton, the damage intake
 * and the weapons. Both builders start from the same body, health and shield; the player's version
 * adds movement, healing, rebirth, the magnet and talents, the companion's adds its own driver and
 * just a basic weapon.
 */
#include "content/battle/HeroTemplates.h"

#include <cctype>
#include <optional>
#include <string>

#include "arsenal/talents/Magnet.h"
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
#include "content/battle/AndorTemplates.h"
#include "arsenal/heroes/andor/Andor_TakeDamage.h"
#include "arsenal/heroes/grove/Grove_TakeDamage.h"
#include "content/battle/GroveTemplates.h"
#include "content/battle/FariousTemplates.h"
#include "content/battle/FidenTemplates.h"
#include "content/battle/FighterKit.h"
#include "content/battle/HadadTemplates.h"
#include "content/battle/KanikaTemplates.h"
#include "content/battle/SawberTemplates.h"
#include "content/battle/RaphenTemplates.h"
#include "content/battle/TalentWeaponTemplates.h"
#include "content/battle/WoodieTemplates.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprites.h"

namespace content {

namespace {

using engine::GameObject;

// Each entry is used as it stands in the template names and in lower case as the key, so "CowBoy"
// gives "Hero_CowBoy", "HeroAuto_CowBoy" and "cowboy". A new hero needs an entry here, a
// "hero_<key>" skeleton in the looks file and a branch in both builders. A key that matches no
// branch still gets a body, but no weapon of its own.
constexpr const char* kHeroes[] = {"Andor", "Farious", "Fiden", "Grove", "Hadad",
                                   "Kanika", "Raphen", "Sawber", "VoBeo", "Woodie",
                                   "CowBoy"};
// The heroes' figures and their animations.
constexpr const char* kLooks = "battle/heroes.json";

using fighters::Child;

// What the player's hero and a companion share: a body that takes hits and its health.
void AddFighter(GameObject& o) {
    // Drag stops a shot's push from sending the hero gliding; an off-centre bump must not spin it.
    o.AddComponent<engine::Rigidbody2D>({.linearDrag = 10.0f, .gravityScale = 0.0f, .freezeRotation = true});
    o.AddComponent<engine::CircleCollider2D>({.radius = 0.3f});
    o.AddComponent<Hero_Data>();
    o.AddComponent<Base_Shield>({.shieldObj = &Child("Shield", o, false)});
}

// One file feeds two stores with different lifetimes, so each is tested by itself. On the first
// call both are filled; after a reset of the sprite library only the sprites are loaded again, and
// the skeletons are not added a second time.
void LoadLooks() {
    // The animation registry keeps its names for the whole run; the sprite library may be reset.
    static bool skeletons = false;
    // One sprite, "hero_fiden", stands for the whole library: if it is found, all the heroes'
    // sprites count as loaded.
    if (skeletons && engine::Sprites::Find("hero_fiden")) return;
    std::optional<std::string> text = engine::Resources::ReadContentFile(kLooks);
    // A missing file leaves the skeletons flag false, so a later call tries again.
    if (!text) {
        engine::LogError("{} is missing; the heroes are drawn as grey boxes", kLooks);
        return;
    }
    if (!engine::Sprites::Find("hero_fiden")) engine::Sprites::LoadLibrary(*text, kLooks);
    if (!skeletons) engine::AnimationAssets::AddSkeletons(engine::ParseSkeletonData(*text, kLooks));
    skeletons = true;
}

// The figure the skeleton stands in for, facing left or right with the body.
GameObject& Body(const std::string& hero, GameObject& o) {
    // The skeleton's name is put together from the key, so "fiden" asks for "hero_fiden".
    GameObject& body = Child("Body", o);
    body.AddComponent<engine::SkeletonAnimator>({.skeletonData = "hero_" + hero, .animationName = "idle"});
    body.AddComponent<engine::SkeletonRenderer>({.sortingLayer = "Characters", .showAnimationName = false});
    return body;
}

// The pickup collector: a circle of its own that only pickups meet.
void AddMagnet(GameObject& o) {
    // A child with its own layer is needed because the hero's own circle lies on "Hero", and one
    // object has one layer.
    GameObject& magnet = GameObject::Create("Magnet", {.parent = &o.transform(),
                                                       .layer = engine::LayerMask::NameToLayer("Magnet")});
    // The circle starts from the component's own constant, so the two cannot disagree about the
    // base range.
    magnet.AddComponent<engine::CircleCollider2D>({.radius = Magnet::kBaseRange, .isTrigger = true});
    magnet.AddComponent<Magnet>();
}

// Here name is the template's name and hero the lower-case key; swapping them compiles but matches
// no branch. The child objects come before the components that store pointers to them, and the
// weapons come last, onto a fighter that already has its body, health and intake.
GameObject& MakeHero(const std::string& name, const std::string& hero) {
    GameObject& o = GameObject::Create(name, {.layer = engine::LayerMask::NameToLayer("Hero")});
    AddFighter(o);
    // Tank is the part that turns with the heading, and Body is its sibling, not its child, so
    // turning the one does not tilt the drawn figure.
    GameObject& tank = Child("Tank", o);
    GameObject& body = Body(hero, o);
    o.AddComponent<Hero_Immune>({.shieldObj = &Child("Immunity", o, false)});
    o.AddComponent<Hero_TeamAbility>({.highlightObj = &Child("TeamHighlight", o, false)});
    o.AddComponent<Hero_Hitted>();
    o.AddComponent<Hero_Heal>({.healObj = &Child("Heal", o, false)});
    o.AddComponent<Hero_TalentHealCatcher>();
    o.AddComponent<Hero_Destroyed>();
    // The mask takes in enemy shots as well as enemies and bosses.
    o.AddComponent<Hero_Reborn>({.rebornForceObj = &Child("RebornForce", o, false),
                                 .layerTarget = engine::LayerMask::GetMask("Enemy", "Boss", "BulletEnemy")});
    o.AddComponent<Hero_ShockWave>({.layerTarget = fighters::FoeMask()});
    o.AddComponent<Hero_Motor>({.speedRotate = 10.0f, .tankObj = &tank, .bodyHero = &body,
                                .directionObj = &Child("Direction", o)});
    o.AddComponent<Knot_Head>();
    o.AddComponent<CharacterAnimState>({.stateIdle = "idle", .stateRun = "run"});
    // The heroes whose skill keeps them from harm have an intake of their own.
    if (hero == "andor") {
        o.AddComponent<Andor_TakeDamage>();
    } else if (hero == "grove") {
        o.AddComponent<Grove_TakeDamage>();
    } else {
        // The chain gives a hero exactly one intake. Adding another beside it would leave two
        // components answering for the same hits.
        o.AddComponent<Hero_TakeDamage>();
    }
    o.AddComponent<ObjectInit>();
    AddMagnet(o);
    // The keys are distinct, so at most one of these branches runs. The arsenals that also take
    // tank need the turning part, as Kanika's lasers do; the others get the hero alone.
    if (hero == "fiden") AddFidenArsenal(o, tank);
    if (hero == "andor") AddAndorArsenal(o, tank);
    if (hero == "grove") AddGroveArsenal(o);
    if (hero == "kanika") AddKanikaArsenal(o, tank);
    if (hero == "farious") AddFariousArsenal(o);
    if (hero == "sawber") AddSawberArsenal(o, tank);
    if (hero == "hadad") AddHadadArsenal(o);
    if (hero == "woodie") AddWoodieArsenal(o, tank);
    if (hero == "raphen") AddRaphenArsenal(o);
    if (hero == "cowboy") AddCowBoyArsenal(o);
    // Talent weapons go on whatever the key is, and a companion gets none.
    AddTalentArsenal(o);
    return o;
}

// A lighter fighter with the plain damage intake and no motor, magnet, immunity or talents. Each
// branch calls the basic weapon's function instead of the whole arsenal, so Hadad's companion gets
// the staff without the skill or the ring.
GameObject& MakeCompanion(const std::string& name, const std::string& hero) {
    GameObject& o = GameObject::Create(name, {.layer = engine::LayerMask::NameToLayer("Hero")});
    AddFighter(o);
    o.AddComponent<Base_TakeDamage>();
    GameObject& tank = Child("Tank", o);
    // Mind the field names: body takes the turning Tank, and bodyHero takes the drawn figure.
    o.AddComponent<Hero_Auto>({.body = &tank, .bodyHero = &Body(hero, o)});
    if (hero == "fiden") AddFidenBreath(tank);
    if (hero == "andor") AddAndorSword(tank);
    if (hero == "grove") AddGroveStrike(o);
    if (hero == "kanika") AddKanikaLasers(tank);
    if (hero == "farious") AddFariousBow(o);
    if (hero == "sawber") AddSawberSaws(tank);
    if (hero == "hadad") AddHadadStaff(o);
    if (hero == "woodie") AddWoodieGun(o);
    if (hero == "raphen") AddRaphenBow(o);
    if (hero == "cowboy") AddCowBoyGun(o);
    o.AddComponent<ObjectInit>();
    // Looked up while the companion is being built, so the marker's template must exist by then.
    o.AddComponent<HeroAuto_Destroyed>({.rebornerSource = engine::Templates::Get("HeroAutoReborner")});
    return o;
}

}  // namespace

void RegisterHeroTemplates() {
    LoadLooks();
    // Registered ahead of the loop because every companion's builder asks for it by name.
    engine::Templates::Register("HeroAutoReborner", []() -> GameObject& {
        GameObject& o = GameObject::Create("HeroAutoReborner");
        o.AddComponent<HeroAutoReborner>();
        return o;
    });
    for (const char* hero : kHeroes) {
        const std::string own = std::string("Hero_") + hero;
        const std::string companion = std::string("HeroAuto_") + hero;
        std::string look = hero;
        // The cast to unsigned char matters: std::tolower is undefined for negative values, which
        // a plain char can hold.
        for (char& c : look) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The strings are captured by value, since own, companion and look end with each pass of
        // the loop while the builders live on.
        engine::Templates::Register(own, [own, look]() -> GameObject& { return MakeHero(own, look); });
        engine::Templates::Register(companion,
                                    [companion, look]() -> GameObject& { return MakeCompanion(companion, look); });
    }
}

}  // namespace content
