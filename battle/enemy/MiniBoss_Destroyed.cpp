#include "battle/enemy/MiniBoss_Destroyed.h"

#include "core/pools/PoolingManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"

void MiniBoss_Destroyed::SpawnDestroyExplosive() {
    engine::GameObject* explosive = PoolingManager::GetObjectPooled(explosiveSource, transform().position());
    if (!explosive) return;
    const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(collider.Get());
    const float factor = circle ? circle->radius() / kBaseRadius : 1.0f;
    // The pool hands copies back at scale 1, so a reused explosion never keeps a bigger boss's size.
    explosive->transform().SetLocalScale(explosive->transform().localScale() * factor);
}
