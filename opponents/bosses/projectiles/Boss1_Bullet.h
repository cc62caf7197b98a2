#pragma once
// The magic ball of boss 1 and of the tower enemies: it drifts 5 units a second for at most 5 s,
// hurting what it passes and ending on a wall or when anything shoots it. A tower's ball leaves a
// poison pool where it ends.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "battle/movement/PointerMovement.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Boss1_Bullet : public engine::Behaviour, public IDamageable {
public:
    static constexpr float kSpeed = 5.0f;
    static constexpr float kLife = 5.0f;

    engine::TemplateRef explosiveSource;
    engine::Ref<PointerMovement> pointerMovement;
    std::uint32_t layerTarget = 0;
    float damage = 1000.0f;
    Damager damager;
    engine::Vector3 dir;
    float time = kLife;
    // Aimed at the hero on its first frame. Boss 1's balls are fresh copies and are destroyed when
    // they end; nothing reads them again.
    bool isBoss = false;
    // Leaves a poison pool when it ends.
    bool castSkill = false;

    // Without the check the ball flies along its own up axis; the point is not used.
    void Fire(const engine::Vector3& point, bool isCheck, bool isCastSkill);
    void TakeDamage(Damager* damager) override;
    void End();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
