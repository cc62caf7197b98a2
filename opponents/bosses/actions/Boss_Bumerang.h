#pragma once
// The shared boomerang throw: a gun turns toward the hero for a second, then five boomerangs fly
// out in a half fan that starts at the aim's right and leaves the hero's own line open. Shared
// moves hit raw.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_Bumerang : public engine::Behaviour, public IBossAction {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bumerangSource{};
        float damage = 1000.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        bumerangSource = def.bumerangSource;
        damage = def.damage;
    }

    // Degrees from the up axis, in throwing order.
    static constexpr int kOffsets[5] = {0, 36, 72, 108, 144};

    std::uint32_t layerTarget = 0;
    engine::TemplateRef bumerangSource;
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> gun;
    float damage = 1000.0f;
    bool action = false;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }

    bool CanAction() override { return true; }
    float Action() override;
    // The half fan around a planar direction.
    void Fire(const engine::Vector2& direction);
    void Update() override;

private:
    engine::Routine IEAction();
};
