#pragma once
// A small straight shot: it flies along its own up axis for its life (`defaultTime`, 5 s when
// the template leaves it 0), hurts what it touches on its layers with its one packet, and ends at
// the first hit when `isHeadDog`, else flies on through. A shooter that wants another life writes
// `time` after taking it from the pool, since the pool wakes it with the default.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "battle/damage/IDamageable.h"
#include "engine/object/Behaviour.h"

class BulletHeadogVehicle : public engine::Behaviour, public IDamageable {
public:
    struct Def {
        float speed = 8.0f;
        float defaultTime = 0.0f;
        std::uint32_t layerTarget = 0;
        bool isHeadDog = false;
    };
    void Apply(const Def& def) {
        speed = def.speed;
        defaultTime = def.defaultTime;
        layerTarget = def.layerTarget;
        isHeadDog = def.isHeadDog;
    }

    static constexpr float kDefaultLife = 5.0f;

    float speed = 8.0f;
    float defaultTime = 0.0f;
    float time = 0.0f;
    Damager damager;
    std::uint32_t layerTarget = 0;
    bool isHeadDog = false;

    // Takes the direction object and does nothing with it: the rotation was given already.
    void InitData(engine::GameObject* direction) { (void)direction; }
    void TakeDamage(Damager* damager) override;
    void DestroyBullet();

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
