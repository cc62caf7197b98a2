#pragma once
// Hadad's own ring of lightning (circleLightning): from the talent on, every reload a ring grows
// where he stands, larger with each level; at the top level it shrinks back before it fades.
#include <cstdint>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/CircleLightningHadadDatabase.h"
#include "engine/assets/Templates.h"

class CircleLightning_Attack : public TalentWeapon<CircleLightningHadadDatabase, TalentID::circleLightning> {
public:
    struct Def {
        engine::TemplateRef cirlceLightningSource{};
        std::uint32_t layerTarget = 0;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        cirlceLightningSource = def.cirlceLightningSource;
        layerTarget = def.layerTarget;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::TemplateRef cirlceLightningSource{};
    std::uint32_t layerTarget = 0;
    float size = 1.0f;
    bool max = false;

    Damager damager() override { return Packet(database ? database->ratioDamage : 1.0f); }
    void Attack() override;

protected:
    void OnLevel(int level) override;
};
