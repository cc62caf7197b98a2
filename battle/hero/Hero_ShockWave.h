/*
 * Supplies the target search of Base_FindTarget with a centre, the hero's position, and a reach of
 * 20 units, and strikes what it finds when a talent changes.
 */
#pragma once
// A talent brought to its top level shakes the field around the hero.
#include "battle/damage/Base_FindTarget.h"
#include "core/state/GameEnums.h"
#include "engine/assets/Templates.h"

class Hero_ShockWave : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef sockWaveSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        sockWaveSource = def.sockWaveSource;
        // Not declared in this class: the field comes from Base_FindTarget.
        layerTarget = def.layerTarget;
    }

    static constexpr float kDamage = 500.0f;
    static constexpr int kTopLevel = 6;

    engine::TemplateRef sockWaveSource{};

    engine::Vector2 posCheck() const override;
    float range() const override { return 20.0f; }

    void Start() override;
    void OnTalentChanged(TalentID talentID);
};
