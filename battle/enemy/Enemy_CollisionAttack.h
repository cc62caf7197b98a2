#pragma once
// An enemy's contact damage: every `timeAttack` seconds, while not frozen, whatever on the target
// layers overlaps its collider takes a hit. Damage grows with the stage and the difficulty, and
// the first stages of the normal mode go easier on new players.
#include <cstdint>
#include <string>

#include "battle/damage/IObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collider2D.h"

class Enemy_CollisionAttack : public engine::Behaviour, public IObjectInit {
public:
    struct Def {
        std::uint32_t layerTarget = 0;
        float damage = 0.0f;
        float timeAttack = 0.1f;
        float ratioDamageWithStage = 0.2f;
        bool isBoss = false;
        std::string stateAttack;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        damage = def.damage;
        timeAttack = def.timeAttack;
        ratioDamageWithStage = def.ratioDamageWithStage;
        isBoss = def.isBoss;
        stateAttack = def.stateAttack;
    }

    std::uint32_t layerTarget = 0;
    float damage = 0.0f;
    float timeAttack = 0.1f;
    float ratioDamageWithStage = 0.2f;
    bool isBoss = false;
    std::string stateAttack;
    float damageCurrent = 0.0f;
    float t = 0.0f;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<Enemy_Affect> affect;
    engine::Ref<engine::SkeletonAnimator> skeleton;

    virtual void Caculate();
    void Attack();

    void Awake() override;
    void OnObjectInited() override;
    void Update() override;
};
