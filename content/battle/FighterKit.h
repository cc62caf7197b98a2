#pragma once
// What the enemy, boss, projectile and pickup templates share: their drawings and skeletons
// (content/battle/fighters_sprites.json and fighters_animation.json), children that take their
// parent's layer, and the look of a fighter's body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content::fighters {

// Reads the drawings (again, after the sprite library was reset) and the skeletons (once per
// process); a missing file is reported and the templates then draw as labelled boxes.
void LoadAssets();

int Layer(const char* name);
// The masks the templates aim at.
std::uint32_t HeroMask();
std::uint32_t FoeMask();
// What stops a flight or a charge.
std::uint32_t WallMask();

engine::GameObject& Child(const char* name, engine::GameObject& parent, bool active = true);
// A child drawing the skeleton `skeleton`, playing `animation` from the start.
engine::GameObject& Skin(engine::GameObject& parent, const std::string& skeleton, const char* animation = "idle",
                         const char* sortingLayer = "Characters");
// A child drawing one sprite.
engine::GameObject& Sprite(engine::GameObject& parent, const char* sprite, const char* sortingLayer = "Effects",
                           float scale = 1.0f);

// The hero's weapons and shots: the layer they live on, a child put on that layer, and such a
// child drawing one sprite at `at`, turned by `turn` degrees about z.
int ShotLayer();
engine::GameObject& ShotChild(const char* name, engine::GameObject& parent, bool active = true);
engine::GameObject& ShotLook(engine::GameObject& parent, const char* sprite, engine::Vector3 at = engine::Vector3::zero,
                             float turn = 0.0f);

// A burning patch on the shot layer: flames rising for 3 s once played, the burn hurting the foes
// standing in it, and its drawing on the ground.
struct Flames {
    engine::MinMax lifetime, speed, size;
    engine::Color color;
    int maxParticles = 0;
    float rate = 0.0f;
    float radius = 0.0f;
};
engine::GameObject& BurnPatch(const char* name, const char* sprite, const Flames& flames);

// Reads a content file of drawings, skeletons and animator controllers: the drawings whenever
// `probe` is missing from the sprite library (it may have been reset since), the skeletons and
// controllers once per process. `missing` tells what the player sees without the file.
void LoadLooks(const char* file, const char* probe, const char* missing);

// Registers one template per entry of a designer table, named by the entry and built by `make`.
template <typename Kind, std::size_t N, typename Make>
void RegisterEach(const Kind (&kinds)[N], Make make) {
    for (const Kind& k : kinds) {
        const Kind* kind = &k;
        engine::Templates::Register(k.name, [kind, make]() -> engine::GameObject& { return make(*kind); });
    }
}

}  // namespace content::fighters
