/*
 * Turns a table of particle bursts into named templates, one row to an effect. MakeBurst gives an
 * object a single particle system that fires once as soon as it wakes and then disables the
 * object, which is what lets a pool hand it out again.
 */
#include "content/battle/EffectTemplates.h"

#include <string>

#include "content/battle/FighterKit.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

namespace {

using engine::GameObject;

struct Burst {
    const char* name;
    const char* sprite;
    engine::Color color;
    // Used twice in MakeBurst, as the size of the burst and as the particle limit, so the limit
    // can't cut the burst short.
    int count;
    engine::MinMax lifetime;
    engine::MinMax speed;
    engine::MinMax size;
};

// Explosions are scaled by whoever fetches them (a boss's body, an area's range); their world
// particles keep their own size, so the burst radius is what grows.
const Burst kBursts[] = {
    {"CritHit", "fx_crit", engine::Color(1.0f, 0.85f, 0.1f, 1.0f), 6, {0.3f, 0.45f}, {1.5f, 3.0f}, {0.25f, 0.4f}},
    {"MissHit", "particle", engine::Color(0.8f, 0.8f, 0.85f, 0.8f), 4, {0.25f, 0.35f}, {0.5f, 1.2f}, {0.15f, 0.25f}},
    {"HitEffect", "fx_spark", engine::Color(1.0f, 1.0f, 1.0f, 1.0f), 5, {0.15f, 0.25f}, {2.0f, 4.0f}, {0.15f, 0.25f}},
    {"EnemyExplosion", "particle", engine::Color(0.95f, 0.35f, 0.2f, 1.0f), 10, {0.3f, 0.5f}, {1.0f, 3.0f}, {0.15f, 0.3f}},
    {"BossExplosion", "particle", engine::Color(1.0f, 0.55f, 0.1f, 1.0f), 40, {0.6f, 1.0f}, {2.0f, 6.0f}, {0.3f, 0.6f}},
    {"BulletExplosion", "particle", engine::Color(1.0f, 0.7f, 0.2f, 1.0f), 14, {0.25f, 0.4f}, {2.0f, 5.0f}, {0.15f, 0.3f}},
    {"Heal", "particle", engine::Color(0.35f, 1.0f, 0.45f, 0.9f), 12, {0.4f, 0.6f}, {0.8f, 1.8f}, {0.15f, 0.3f}},
};

GameObject& MakeBurst(const Burst& b) {
    GameObject& o = GameObject::Create(b.name);
    // With no steady rate and one burst at time 0, the whole count appears at once. BossExplosion
    // throws 40 particles that live at most 1.0 second at a speed of up to 6.0, so they fly about
    // 6 units.
    o.AddComponent<engine::ParticleSystem>({.duration = 0.1f,
                                            .loop = false,
                                            .startLifetime = b.lifetime,
                                            .startSpeed = b.speed,
                                            .startSize = b.size,
                                            .startColor = b.color,
                                            .playOnAwake = true,
                                            .stopAction = engine::ParticleStopAction::Disable,
                                            .maxParticles = b.count,
                                            .rateOverTime = 0.0f,
                                            .bursts = {{.time = 0.0f, .count = b.count}},
                                            .shapeRadius = 0.1f,
                                            .sprite = b.sprite,
                                            .sortingLayer = "Effects"});
    return o;
}

}  // namespace

// A new effect needs just a row in kBursts, plus an entry in PooledEffectSources if play fetches
// it by name.
void RegisterEffectTemplates() {
    fighters::LoadAssets();
    fighters::RegisterEach(kBursts, MakeBurst);
}

// These names repeat entries of kBursts, so a rename there must be carried over here.
std::vector<engine::TemplateRef> PooledEffectSources() {
    return {engine::Templates::Get("CritHit"), engine::Templates::Get("MissHit"), engine::Templates::Get("Heal")};
}

}  // namespace content
