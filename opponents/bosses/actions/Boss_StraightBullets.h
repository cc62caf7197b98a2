#pragma once
// The shared turning gun: five shots half a second apart, each aimed where the hero is at that
// moment. Shared moves hit for their raw damage.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_StraightBullets : public engine::Behaviour, public IBossAction {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bulletSource{};
        float damage = 1000.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        bulletSource = def.bulletSource;
        damage = def.damage;
    }

    std::uint32_t layerTarget = 0;
    engine::TemplateRef bulletSource;
    // Unset: the boss root.
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> gun;
    float damage = 1000.0f;
    bool action = false;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }

    bool CanAction() override { return true; }
    float Action() override;
    void Update() override;

private:
    engine::Routine IEAction();
};
