#pragma once
// The ice wall boss 2's second leap leaves: solid blocks that stand `timeLife` seconds, then
// shatter and go back to the pool. Each time the wall is taken from the pool it stands its full
// time again: counted down in place, a reused wall would start at nothing and vanish at once.
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class IceWallController : public engine::Behaviour {
public:
    struct Def {
        float timeLife = 6.0f;
        engine::TemplateRef explodeEffet{};
    };
    void Apply(const Def& def) {
        timeLife = def.timeLife;
        explodeEffet = def.explodeEffet;
    }

    // The designer's lifetime; each stand counts down its own copy.
    float timeLife = 6.0f;
    engine::TemplateRef explodeEffet;
    std::vector<engine::Ref<engine::GameObject>> iceBarrier;

    float timeLeft() const { return timeLeft_; }

    void Awake() override;
    void OnEnable() override { timeLeft_ = timeLife; }
    void Update() override;

private:
    float timeLeft_ = 0.0f;
};
