#pragma once
// The aim the two charges share: a part of the boss turns fast toward the hero while they aim.
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "opponents/bosses/IBossAction.h"

class BossCharge : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    bool lookAtPlayer = false;

    bool CanAction() override { return true; }
    void OnObjectDestroyed() override { lookAtPlayer = false; }
    void Update() override;

protected:
    BossCharge() = default;
    virtual engine::Transform* Aiming() const = 0;
    engine::Vector3 HeroPosition() const;
};
