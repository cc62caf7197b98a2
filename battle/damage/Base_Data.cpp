/*
 * Health starts each life at healthy for both values, and later changes are clamped only at the
 * top. A maximum raise takes two calls, one storing the amount and one adding it.
 */
#include "battle/damage/Base_Data.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/text/NumberText.h"

void Base_Data::OnObjectInited() {
    maxHp = healthy;
    hp = healthy;
    onHpChanged.Invoke(healthy, healthy);
}

void Base_Data::SetHpCurrent(float value) {
    hp = std::min(value, maxHp);
    onHpChanged.Invoke(hp, maxHp);
}

void Base_Data::SetValueIncreaseMaxHp(float percentValue) {
    // The argument is a fraction: 0.1 on a maximum of 200 stores 20.
    MaxPercentageHpIncrease = maxHp * percentValue;
    engine::LogDebug(" percent Increase {}", engine::ToText(percentValue));
}

void Base_Data::IncreaseMaxHPValue() {
    maxHp += MaxPercentageHpIncrease;
    engine::LogDebug(" maxHp = {}", engine::ToText(maxHp));
}
