#pragma once
// The frozen look of a sprite: the second material while frozen, the first otherwise.
#include <array>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

class FreezeMaterial : public engine::Behaviour {
public:
    std::array<std::shared_ptr<engine::Material>, 2> materials;
    // The object's own sprite renderer when empty.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Activate(bool on);
};
