#pragma once
// The shared jump: the boss marks the hero's spot, vanishes far off the field for 1.5 s and drops
// onto the spot, hurting what stands within `range` by its raw damage, whatever the difficulty.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_Jump : public engine::Behaviour, public IBossAction {
public:
    // Where the boss waits in the air: far outside any field, so nothing aims at it.
    static constexpr engine::Vector3 kAway{1000.0f, 0.0f, 0.0f};

    std::uint32_t layerTarget = 0;
    engine::TemplateRef hintSource;
    engine::TemplateRef smokeSource;
    engine::Ref<engine::Animator> anim;
    float damage = 10000.0f;
    float range = 4.0f;

    bool CanAction() override { return true; }
    // A second jump started within the first one's 2 s runs alongside it.
    float Action() override;
    void TakeDamage();

private:
    engine::Routine IEAction();
};
