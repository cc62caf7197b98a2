/*
 * Swaps the sprite's shared material by state, finding the renderer on first use and keeping it.
 */
#include "core/visual/FreezeMaterial.h"

#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

void FreezeMaterial::Activate(bool on) {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    // Slot 1 is frozen, slot 0 normal; an empty slot leaves the current material.
    const std::shared_ptr<engine::Material>& material = materials[on ? 1 : 0];
    if (renderer && material) renderer->SetSharedMaterial(material);
}
