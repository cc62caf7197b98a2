#pragma once
// Fiden's skill: meteors rain around him for the skill's duration, two every 0.2 s, while his
// breath comes ten times as often. Pressing it again restarts the duration.
#include <functional>

#include "battle/hero/Hero_Skill.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/sequence/Coroutine.h"

class Fiden_Skill : public Hero_Skill {
public:
    struct Def {
        engine::TemplateRef rocketSource{};
    };
    void Apply(const Def& def) { rocketSource = def.rocketSource; }

    static constexpr float kRainGap = 0.2f;
    static constexpr int kMeteorsPerGap = 2;
    static constexpr float kRainRadius = 8.0f;
    static constexpr float kMeteorSpeed = 20.0f;
    static constexpr engine::Vector3 kMeteorOffset{5.0f, 10.0f, 0.0f};

    engine::TemplateRef rocketSource{};
    engine::Coroutine fireAction;

    // The hero's current skill duration.
    float timeAction() const;

    void Action() override;
    void OnObjectDestroyed() override;
    // One meteor from the pool at point + offset, sent to the point with the skill's packet.
    void CallRocket(const engine::Vector3& point, const engine::Vector3& offset, std::function<void()> callback = {});

private:
    static engine::Routine IEAction(Fiden_Skill* self);
    static engine::Routine IERain(Fiden_Skill* self);
};
