#pragma once
// Andor's roll: he rises, spins for the skill's duration hitting everything within 3.5 every
// 0.1 s with twice the skill's packet, and lands. From the rise to the landing he takes no
// damage and his sword rests. Pressing it again starts over from the rise.
#include <cstdint>
#include <string>

#include "battle/hero/Hero_Skill.h"
#include "engine/assets/Templates.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Coroutine.h"

class Andor_RollFindTarget;

namespace engine {
class AudioClip;
class AudioSource;
class SkeletonAnimator;
}  // namespace engine

class Andor_Skill : public Hero_Skill {
public:
    struct Def {
        std::string stateUp = "skillUp";
        std::string stateRoll = "skillRoll";
        std::string stateDown = "skillDown";
        engine::GameObject* effectSpin = nullptr;
        engine::TemplateRef effectHit{};
        Andor_RollFindTarget* roll = nullptr;
    };
    void Apply(const Def& def);

    static constexpr float kTick = 0.1f;
    static constexpr float kRollFactor = 2.0f;

    std::string stateUp;
    std::string stateRoll;
    std::string stateDown;
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::GameObject> effectSpin;
    engine::TemplateRef effectHit{};
    engine::Ref<Andor_RollFindTarget> roll;
    bool isRolling = false;
    // The playing roll sound, kept to stop it when the roll ends.
    engine::Ref<engine::AudioSource> skillSoundSource;
    const engine::AudioClip* skillSoundClip = nullptr;

    bool IsRolling() const { return isRolling; }
    // The hero's current skill duration.
    float timeAction() const;

    void Action() override;
    void OnObjectDestroyed() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void StopRollSound();
    static engine::Routine IEAction(Andor_Skill* self);
    static engine::Routine IERollDamage(Andor_Skill* self);
};
