#pragma once
// The mark of one of boss 1's strikes: when its warning animation raises an event, the strike
// falls on it and the mark goes.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/damage/Damager.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class LightningSpawn_Boss1 : public engine::Behaviour {
public:
    engine::Ref<AnimatorEventCatcher> eventCatcher;
    std::uint32_t layerTarget = 0;
    Damager damager;
    float Range = 2.5f;
    std::vector<engine::TemplateRef> listEnemySpawns;
    engine::TemplateRef lightningObject;

    void Awake() override;
    void Strike();
};
