#pragma once
// What the enemy, boss, projectile and pickup templates share: their drawings and skeletons
// (content/battle/fighters_sprites.json and fighters_animation.json), children that take their
// parent's layer, and the look of a fighter's body.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"

namespace content::fighters {

// Reads the drawings (again, after the sprite library was reset) and the skeletons (once per
// process); a missing file is reported and the templates then draw as labelled boxes.
void LoadAssets();

int Layer(const char* name);
// The masks the templates aim at.
std::uint32_t HeroMask();
std::uint32_t FoeMask();

engine::GameObject& Child(const char* name, engine::GameObject& parent, bool active = true);
// A child drawing the skeleton `skeleton`, playing `animation` from the start.
engine::GameObject& Skin(engine::GameObject& parent, const std::string& skeleton, const char* animation = "idle",
                         const char* sortingLayer = "Characters");
// A child drawing one sprite.
engine::GameObject& Sprite(engine::GameObject& parent, const char* sprite, const char* sortingLayer = "Effects",
                           float scale = 1.0f);

// Registers one template per entry of a designer table, named by the entry and built by `make`.
template <typename Kind, std::size_t N, typename Make>
void RegisterEach(const Kind (&kinds)[N], Make make) {
    for (const Kind& k : kinds) {
        const Kind* kind = &k;
        engine::Templates::Register(k.name, [kind, make]() -> engine::GameObject& { return make(*kind); });
    }
}

}  // namespace content::fighters
