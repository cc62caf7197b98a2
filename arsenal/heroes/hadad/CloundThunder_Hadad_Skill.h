#pragma once
// The thunder cloud of Hadad's skill: it drifts after the hero, a little aside and above him,
// and for `timeSkill` seconds drops a bolt every 0.05 s on a random enemy within 4 of itself
// (one link each, no jumps). Then it goes back to its pool.
#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

namespace engine {
class Transform;
}

class CloundThunder_Hadad_Skill : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef lightningSource{};
        engine::Vector3 offset{1.0f, -1.0f, 2.0f};
    };
    void Apply(const Def& def) {
        lightningSource = def.lightningSource;
        offset = def.offset;
    }

    static constexpr float kRange = 4.0f;
    static constexpr float kStep = 0.05f;
    static constexpr float kFollow = 2.0f;

    engine::TemplateRef lightningSource{};
    Damager damager;
    // Seconds of striking.
    float timeSkill = 0.0f;
    engine::Ref<engine::Transform> targetFollow;
    engine::Vector3 offset{1.0f, -1.0f, 2.0f};

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }

    void SetFollow(engine::GameObject& o);
    void Fire();

    void LateUpdate() override;

private:
    static engine::Routine IEStrike(CloundThunder_Hadad_Skill* self);
};
