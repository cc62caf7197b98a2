#pragma once
// The ring of lightning of the circleLightning talent: it stays where it was cast, grows from
// its pooled size 1 to `size` by 0.05 every 0.01 s, at the talent's top level shrinks back to 1,
// then fades its two emitters and goes back to its pool. The first enemy it touches is hit and
// pushed away from the hero, and the ring ends there. An enemy that leaves it while it is on is
// hit, stunned and pushed; one still touching it when it switches itself off gets nothing more,
// as the physics sends no exit then.
#include <cstdint>

#include "battle/damage/Damager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sequence/Coroutine.h"

namespace engine {
class Collider2D;
}  // namespace engine

class CircleLightning : public engine::Behaviour {
public:
    struct Def {
        engine::ParticleSystem* particle1 = nullptr;
        engine::ParticleSystem* particle2 = nullptr;
    };
    void Apply(const Def& def) {
        particle1 = def.particle1;
        particle2 = def.particle2;
    }

    static constexpr float kGrowth = 0.05f;
    static constexpr float kTick = 0.01f;
    static constexpr float kFade = 0.03f;
    static constexpr float kPush = 200.0f;

    std::uint32_t layerTarget = 0;
    // One packet for the whole ring.
    Damager damager;
    // The scale it grows to.
    float size = 1.0f;
    bool isMax = false;
    engine::Ref<engine::ParticleSystem> particle1;
    engine::Ref<engine::ParticleSystem> particle2;

    void Action();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    bool Strike(engine::Collider2D& other);
    void SetAlpha(float alpha);
    float Alpha() const;
    static engine::Routine IEAction(CircleLightning* self);
};
