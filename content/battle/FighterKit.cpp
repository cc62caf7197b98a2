/*
 * Loads the shared drawings and animations and gives the template builders their layers, masks and
 * ready-made children. Loading follows two lifetimes: sprites are probed by name and read again
 * when gone, while skeletons and controllers are guarded by statics and read once per process.
 * Skin and Sprite call LoadAssets themselves, so builders using them need no earlier load.
 * ShotLook loads nothing, so its sprite must come from a library loaded beforehand, for instance
 * through LoadLooks.
 */
#include "content/battle/FighterKit.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "battle/projectiles/Burn.h"
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimatorControllerData.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"

namespace content::fighters {

namespace {
constexpr const char* kSprites = "battle/fighters_sprites.json";
constexpr const char* kAnimation = "battle/fighters_animation.json";
// The skill enemies' drawings, skeletons and animators, and the animations the bosses' strikes
// add to the boss skeletons.
constexpr const char* kSkills = "battle/enemy_skills.json";

// Merges the skills file into the animation registry. A skeleton not yet registered is added
// whole; a registered one only gains the animations whose names it lacks, so its own version wins.
// If a boss already has "idle" and the file lists "idle" and "strike" for it, only "strike" is
// added.
void LoadSkills() {
    std::optional<std::string> text = engine::Resources::ReadContentFile(kSkills);
    if (!text) {
        engine::LogError("content: {} is missing; the skill enemies and the bosses' strikes show nothing", kSkills);
        return;
    }
    std::vector<engine::SkeletonData> fresh;
    for (engine::SkeletonData& skeleton : engine::ParseSkeletonData(*text, kSkills)) {
        // A known skeleton is edited in place through this pointer, so the added animations belong
        // to the shared data and not to a copy.
        engine::SkeletonData* known =
            engine::Resources::Contains<engine::SkeletonData>(skeleton.name) ? engine::Resources::Load<engine::SkeletonData>(skeleton.name) : nullptr;
        if (!known) {
            fresh.push_back(std::move(skeleton));
            continue;
        }
        for (engine::SkeletonAnimationData& animation : skeleton.animations) {
            if (!known->FindAnimation(animation.name)) known->animations.push_back(std::move(animation));
        }
    }
    // New skeletons are registered together after the loop, so entries of this file are not merged
    // with each other; give each new skeleton a single entry.
    engine::AnimationAssets::AddSkeletons(std::move(fresh));
    engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, kSkills));
}
}  // namespace

void LoadAssets() {
    // The animation registry keeps its names for the whole run; the sprite library may be reset.
    static bool skeletons = false;
    // "enemy1" stands for both sprite files. It must stay among their drawings: Skin and Sprite
    // come through here for every figure, and without it each of those calls would read both files
    // again.
    if (!engine::Sprites::Find("enemy1")) {
        if (std::optional<std::string> text = engine::Resources::ReadContentFile(kSprites)) {
            engine::Sprites::LoadLibrary(*text, kSprites);
        } else {
            engine::LogError("content: {} is missing; enemies and bosses draw as labelled boxes", kSprites);
        }
        if (std::optional<std::string> text = engine::Resources::ReadContentFile(kSkills)) engine::Sprites::LoadLibrary(*text, kSkills);
    }
    if (skeletons) return;
    // Set before the read, so a missing animation file is reported once and not for every figure
    // built.
    skeletons = true;
    if (std::optional<std::string> text = engine::Resources::ReadContentFile(kAnimation)) {
        engine::AnimationAssets::AddSkeletons(engine::ParseSkeletonData(*text, kAnimation));
    } else {
        engine::LogError("content: {} is missing; enemies and bosses play no animations", kAnimation);
    }
    // Must follow the skeletons above, because extra animations are merged only into skeletons
    // already registered. Run earlier, the boss entries would be taken for new skeletons.
    LoadSkills();
}

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

std::uint32_t HeroMask() { return engine::LayerMask::GetMask("Hero"); }

// The "Boss" layer also holds the field's crates and talent boxes, so whatever aims with this mask
// can pick those as well.
std::uint32_t FoeMask() { return engine::LayerMask::GetMask("Enemy", "Boss"); }

std::uint32_t WallMask() { return engine::LayerMask::GetMask("Wall"); }

engine::GameObject& Child(const char* name, engine::GameObject& parent, bool active) {
    return engine::GameObject::Create(name, {.parent = &parent.transform(), .layer = parent.layer(), .active = active});
}

int ShotLayer() { return engine::LayerMask::NameToLayer("HeroBullet"); }

// Unlike Child, this ignores the parent's layer: a weapon hung under the hero must be on the shot
// layer, not on the hero's.
engine::GameObject& ShotChild(const char* name, engine::GameObject& parent, bool active) {
    return engine::GameObject::Create(name, {.parent = &parent.transform(), .layer = ShotLayer(), .active = active});
}

engine::GameObject& ShotLook(engine::GameObject& parent, const char* sprite, engine::Vector3 at, float turn) {
    engine::GameObject& look = ShotChild("Look", parent);
    look.transform().SetLocalPosition(at);
    // The turn is about the drawing's own origin; the offset `at` stays in the parent's axes and
    // is not turned.
    if (turn != 0.0f) look.transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, turn));
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = "Effects"});
    return look;
}

// The flames wait to be played, as playOnAwake is off, whereas the ground drawing is there from
// the start. There is no burst, so a Flames left at its default rate of 0 emits nothing. Particles
// born near the end of the 3 s still live out their lifetime.
engine::GameObject& BurnPatch(const char* name, const char* sprite, const Flames& flames) {
    engine::GameObject& o = engine::GameObject::Create(name, {.layer = ShotLayer()});
    o.AddComponent<engine::ParticleSystem>({.duration = 3.0f,
                                            .loop = false,
                                            .startLifetime = flames.lifetime,
                                            .startSpeed = flames.speed,
                                            .startSize = flames.size,
                                            .startColor = flames.color,
                                            .playOnAwake = false,
                                            .maxParticles = flames.maxParticles,
                                            .rateOverTime = flames.rate,
                                            .shapeRadius = flames.radius,
                                            .sortingLayer = "Default"});
    o.AddComponent<Burn>().layerTarget = FoeMask();
    Sprite(o, sprite, "Default");
    return o;
}

// Drawings and animations are tracked apart. On a first call both are loaded; after a reset of the
// sprite library only the drawings are; if the probe is already there but the file is new, only
// the skeletons and controllers are.
void LoadLooks(const char* file, const char* probe, const char* missing) {
    // The animation registry keeps its names for the whole run; the sprite library may be reset.
    static std::set<std::string> animated;
    const bool drawn = engine::Sprites::Find(probe) != nullptr;
    const bool known = animated.contains(file);
    if (drawn && known) return;
    std::optional<std::string> text = engine::Resources::ReadContentFile(file);
    if (!text) {
        engine::LogError("content: {} is missing; {}", file, missing);
        // The file is not marked as read here, so unlike in LoadAssets a later call tries again,
        // and reports again if it is still missing.
        return;
    }
    if (!drawn) engine::Sprites::LoadLibrary(*text, file);
    if (known) return;
    animated.insert(file);
    engine::AnimationAssets::AddSkeletons(engine::ParseSkeletonData(*text, file));
    engine::AnimationAssets::AddControllers(engine::ParseAnimatorControllers(*text, file));
}

engine::GameObject& Skin(engine::GameObject& parent, const std::string& skeleton, const char* animation,
                         const char* sortingLayer) {
    LoadAssets();
    engine::GameObject& skin = Child("Skin", parent);
    skin.AddComponent<engine::SkeletonAnimator>({.skeletonData = skeleton, .animationName = animation});
    // A crowd of names under the figures would bury the field.
    skin.AddComponent<engine::SkeletonRenderer>({.sortingLayer = sortingLayer, .showAnimationName = false});
    return skin;
}

engine::GameObject& Sprite(engine::GameObject& parent, const char* sprite, const char* sortingLayer, float scale) {
    LoadAssets();
    engine::GameObject& look = Child("Look", parent);
    look.AddComponent<engine::SpriteRenderer>({.sprite = sprite, .sortingLayer = sortingLayer});
    // Only the child holding the drawing is scaled, so a collider on the parent keeps its size.
    if (scale != 1.0f) look.transform().SetLocalScale({scale, scale, scale});
    return look;
}

}  // namespace content::fighters
