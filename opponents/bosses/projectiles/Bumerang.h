#pragma once
// A boomerang: it flies 20 units straight, its edge (a child `BumerangHitter`) hurting what it
// passes; a blocking collider or a shot from the hero's side ends it.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/projectiles/BumerangHitter.h"

class Bumerang : public engine::Behaviour, public IDamageable {
public:
    engine::Ref<BumerangHitter> hitter;
    engine::Ref<PointerMovement> pointerMovement;
    std::uint32_t layerTarget = 0;
    Damager damager;

    void Fire(const engine::Vector3& point);
    void TakeDamage(Damager* damager) override;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
