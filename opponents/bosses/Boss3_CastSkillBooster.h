#pragma once
// Boss 3's aura: once, when its health bar falls to 30 %, it glows for 10 s and tells its slams
// to hit harder.
#include "battle/damage/Blood.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "opponents/bosses/Boss_Data.h"

class Boss3_CastSkillBooster : public engine::Behaviour {
public:
    static constexpr float kAura = 10.0f;

    engine::Ref<engine::GameObject> fx;
    engine::Ref<Blood> _blood;
    bool _skillWasCast = false;
    float _canCastSkill = 0.0f;
    engine::Ref<Boss_Data> data;

    void Awake() override;
    void Start() override { data = GetComponent<Boss_Data>(); }
    void Update() override;
};
