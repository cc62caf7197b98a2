#pragma once
// Raphen's bow: one arrow an attack, aimed up, level or down by where the target stands. The
// raphenAttack talent keeps its arrow count in countBullet, but the bow looses one arrow whatever
// the count; its last level takes the reload away.
#include <string>

#include "arsenal/heroes/raphen/Archer_Attack.h"

class Raphen_Attack : public Archer_Attack {
public:
    struct Def {
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
        engine::TemplateRef arrowSource{};
        engine::TemplateRef vobeo{};
        std::string stateUp = "attackUp";
        std::string stateDown = "attackDown";
        std::string stateBeside = "attackBeside";
        std::string stateAttackSkill = "attackSkill";
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        body = def.body;
        bodyHero = def.bodyHero;
        arrowSource = def.arrowSource;
        vobeo = def.vobeo;
        stateUp = def.stateUp;
        stateDown = def.stateDown;
        stateBeside = def.stateBeside;
        stateAttackSkill = def.stateAttackSkill;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    std::string stateUp, stateDown, stateBeside;

protected:
    void PlayShot(engine::AnimationState& state) override;
    int Shots() const override { return 1; }
};
