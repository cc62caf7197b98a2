#pragma once
// The burn car: while in the train it drops a patch of fire each time it has moved just over
// half a unit from the last one, so it leaves a burning trail and drops nothing standing still.
#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "core/tables/vehicles/VehicleData.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

class Vehicle_Burn_Attack : public engine::Behaviour, public IObjectInit, public IObjectDestroyed {
public:
    struct Def {
        engine::TemplateRef burnSource{};
    };
    void Apply(const Def& def) { burnSource = def.burnSource; }

    static constexpr float kStep = 0.5f;
    static constexpr float kRange = 0.25f;

    engine::TemplateRef burnSource{};
    VehicleBurnData data;
    // The last drop point; the origin until the first.
    engine::Vector3 pos{};
    bool action = false;

    void OnObjectInited() override { action = true; }
    void OnObjectDestroyed() override { action = false; }
    // One patch where the car stands.
    void Attack();

    void Awake() override;
    void Update() override;
};
