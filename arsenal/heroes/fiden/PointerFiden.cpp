/*
 * Places a pooled strike, sizes its look to its radius, damages what it finds there and schedules
 * its own switching off. Damager, layer and Range must be set before Fire.
 */
#include "arsenal/heroes/fiden/PointerFiden.h"

#include <vector>

#include "battle/damage/IDamageable.h"
#include "core/helpers/GameExtension.h"
#include "engine/object/GameObject.h"

engine::Vector2 PointerFiden::posCheck() const { return GameExtension::ToPosition2D(transform().position()); }

void PointerFiden::Fire(const engine::Vector3& point) {
    // Range 3 gives a scale of 1.5.
    const float scale = Range * 0.5f;
    transform().SetLocalScale(engine::Vector3(scale, scale, scale));
    transform().SetPosition(point);
    // The search is centred on this object's position, so it has to come after the move.
    std::vector<engine::Ref<engine::GameObject>> hit;
    for (engine::GameObject* o : FindTargets()) hit.emplace_back(o);
    for (const auto& o : hit) {
        if (auto* damageable = o ? o->GetComponent<IDamageable>() : nullptr) damageable->TakeDamage(&damager);
    }
    GameExtension::SetOff(gameObject(), kLinger, 0.0f);
}
