#pragma once
// The shared triple dash: three times, aim at the hero for 2 s, mark the spot, and half a second
// later dash onto it at 10 units a second. The contact attack does the hurting.
#include "engine/assets/Templates.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/actions/BossCharge.h"

class Boss_Gore : public BossCharge {
public:
    static constexpr float kSpeed = 10.0f;

    engine::Ref<engine::Transform> gun;
    engine::TemplateRef hintSource;

    float Action() override;

protected:
    engine::Transform* Aiming() const override { return gun.Get(); }

private:
    engine::Routine IEAction();
    engine::Routine IEDash();
};
