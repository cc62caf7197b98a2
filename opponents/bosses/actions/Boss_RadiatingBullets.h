#pragma once
// The shared fan: five bullets spread over 40 degrees around the hero, twice in quick succession,
// and the same again five seconds later. The two fans of a pass share one aim, so a hero who
// side-steps the first is still met by the second where it stood. Shared moves hit raw.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_RadiatingBullets : public engine::Behaviour, public IBossAction {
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

    // From the first to the last bullet of a fan, in degrees from the up axis; 90 is the aim.
    static constexpr int kOffsets[5] = {110, 100, 90, 80, 70};

    std::uint32_t layerTarget = 0;
    engine::TemplateRef bulletSource;
    engine::Ref<engine::Transform> posAttack;
    float damage = 1000.0f;
    bool action = false;

    Damager damager() { return Damager{.damage = damage, .taker = this}; }

    bool CanAction() override { return true; }
    float Action() override;
    // One fan around a planar direction.
    void Fire(const engine::Vector2& direction);

private:
    engine::Routine IEAction();
};
