#pragma once
// The health of a fighter: heroes, drones, enemies and bosses derive it. Health may go below 0
// (an overkill shows as such); only the top is clamped.
#include "battle/damage/IObjectInit.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Signal.h"

class Base_Data : public engine::Behaviour, public IObjectInit {
public:
    struct Def {
        float healthy = 0.0f;
    };
    void Apply(const Def& def) { healthy = def.healthy; }

    // (hp, maxHp), on every change of health.
    engine::Signal<float, float> onHpChanged;
    float healthy = 0.0f;
    float maxHp = 0.0f;
    float hp = 0.0f;
    // Kept by one talent until it asks for the raise.
    float MaxPercentageHpIncrease = 0.0f;

    // Full health for a new life.
    void OnObjectInited() override;

    float hpCurrent() const { return hp; }
    void SetHpCurrent(float value);
    bool isLife() const { return hp > 0.0f; }

    void SetValueIncreaseMaxHp(float percentValue);
    // Raises only the maximum: the health itself and the bar wait for the next change.
    void IncreaseMaxHPValue();
};
