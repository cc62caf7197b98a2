#pragma once
// Funky spikes (funkySpike): every reload sends spikes out from the hero (1 at level 1, 2 at
// levels 2-3, 3 from level 4, the super spikes at level 6); each travels straight on and, while it
// lives, shoots rings of small bullets around itself (the first ring, and from level 3 the second
// too). A bullet carries the base packet times the level's ratio twice.
#include <vector>

#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/FunkySpikeDatabase.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class FunkySpikeAttack : public TalentWeapon<FunkySpikeDatabase, TalentID::funkySpike> {
public:
    struct Def {
        engine::TemplateRef spike{};
        engine::TemplateRef spikeSuper{};
        std::vector<engine::GameObject*> directionShoot;
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        spike = def.spike;
        spikeSuper = def.spikeSuper;
        directionShoot.assign(def.directionShoot.begin(), def.directionShoot.end());
        timeDelayToAttack = def.timeDelayToAttack;
    }

    engine::TemplateRef spike{};
    engine::TemplateRef spikeSuper{};
    // Anchor i turns spike i; anchor n (the volley's size) is where all n start.
    std::vector<engine::Ref<engine::GameObject>> directionShoot;
    float ratioDamage = 1.0f;
    int levelTalent = 0;
    bool super = false;

    Damager damager() override { return Packet(ratioDamage); }
    void Attack() override;
    void CreateProjectTilePhase(int count, int levelShoot);

protected:
    void OnLevel(int level) override;
};
