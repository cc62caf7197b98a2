#pragma once
// The straight laser: the gun aims at the hero for 1 s, then the beam burns for 3 s without turning.
// Shared: raw damage, one packet per beam part made when the boss is created.
#include <cstdint>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "battle/projectiles/Laser.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_Laser : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    static constexpr float kAim = 1.0f;
    static constexpr float kFire = 3.0f;

    engine::Ref<engine::Transform> gun;
    std::vector<engine::Ref<Laser>> lasers;
    engine::Ref<engine::GameObject> laserObj;
    float damage = 1000.0f;
    bool loolAtPlayer = false;
    // Not read.
    std::uint32_t layerTarget = 0;

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;
    void OnObjectDestroyed() override;

private:
    engine::Routine IEAction();
};
