#pragma once
// CowBoy's gun: a fan of countBullet shots an attack, the first straight along the body and the
// rest spread a little to the sides. Its count follows the raphenAttack talent, which belongs to
// Raphen, so in play CowBoy fans one shot.
#include <string>

#include "arsenal/heroes/raphen/Archer_Attack.h"

class CowBoy_Attack : public Archer_Attack {
public:
    struct Def {
        engine::GameObject* body = nullptr;
        engine::GameObject* bodyHero = nullptr;
        engine::TemplateRef bullet{};
        engine::TemplateRef vobeo{};
        std::string attack1 = "attack1";
        std::string attack2 = "attack2";
        std::string attack3 = "attack3";
        std::string stateAttackSkill = "attackSkill";
        float timeDelayToAttack = 0.0f;
    };
    void Apply(const Def& def) {
        body = def.body;
        bodyHero = def.bodyHero;
        arrowSource = def.bullet;
        vobeo = def.vobeo;
        attack1 = def.attack1;
        attack2 = def.attack2;
        attack3 = def.attack3;
        stateAttackSkill = def.stateAttackSkill;
        timeDelayToAttack = def.timeDelayToAttack;
    }

    std::string attack1, attack2, attack3;

protected:
    void PlayShot(engine::AnimationState& state) override;
    int Shots() const override { return countBullet; }
};
