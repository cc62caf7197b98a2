#pragma once
// The shared growing rings: `countBullet` rings are laid on the boss five seconds apart, each at
// a random start angle with its own spin. Shared, so they hit raw.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_MatrixBullet : public engine::Behaviour, public IBossAction {
public:
    static constexpr float kGap = 5.0f;

    struct Def {
        engine::TemplateRef bulletSource{};
        std::uint32_t layerTarget = 0;
        float damage = 0.0f;
        int countBullet = 3;
    };
    void Apply(const Def& def) {
        bulletSource = def.bulletSource;
        layerTarget = def.layerTarget;
        damage = def.damage;
        countBullet = def.countBullet;
    }

    engine::TemplateRef bulletSource;
    std::uint32_t layerTarget = 0;
    // No default: a template that leaves it unset lays harmless rings.
    float damage = 0.0f;
    int countBullet = 3;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }

    bool CanAction() override { return true; }
    float Action() override;

private:
    engine::Routine IEAction();
};
