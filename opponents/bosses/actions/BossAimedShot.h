#pragma once
// The frame of the numbered aimed moves: the attack animation plays, the body turns toward the
// hero while it runs, and every event keyed into it fires one shot, so the animation decides how
// many shots a play fires. Each member says how it plays, sounds and shoots; a member that plays
// without a sequence of its own (the second boss's) replaces Action and what keeps it turning.
#include <cstdint>
#include <string>

#include "battle/damage/Damager.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class GameObject;
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class BossAimedShot : public engine::Behaviour, public IBossAction {
public:
    struct Frame {
        int track = 1;
        float mix = 0.2f;
        float pace = 4.0f;
        const char* sound = "";
        // Plays of the attack animation per move, one after the other.
        int plays = 1;
    };
    struct Def {
        std::uint32_t layerTarget = 0;
        engine::TemplateRef bulletSource{};
        std::string stateAttack{};
        float damage = 1000.0f;
    };
    void Apply(const Def& def) {
        layerTarget = def.layerTarget;
        bulletSource = def.bulletSource;
        stateAttack = def.stateAttack;
        damage = def.damage;
    }

    std::uint32_t layerTarget = 0;
    engine::TemplateRef bulletSource;
    // Unset: the boss root.
    engine::Ref<engine::Transform> posAttack;
    engine::Ref<engine::Transform> body;
    std::string stateAttack;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    float damage = 1000.0f;
    bool action = false;

    // Numbered moves are softened by the upgrade against boss damage.
    Damager damager();

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;

protected:
    explicit BossAimedShot(Frame frame) : frame_(frame) {}
    virtual void Fire() = 0;
    // At the start of the animated sequence, before the first play.
    virtual void BeginAction() {}
    // While true the body turns toward the hero.
    virtual bool Turning() const { return action; }
    // Plays the attack once on the member's track, falling back to the base animation after it;
    // its length, 0 without a skeleton.
    float PlayAttack();
    engine::Transform& Muzzle(engine::Ref<engine::Transform>& muzzle) { return muzzle ? *muzzle : transform(); }
    // The hero's position, or the boss's own when there is no hero.
    engine::Vector3 HeroPosition();
    engine::GameObject* TakeShot(engine::Transform& muzzle);
    void PlaySound();

private:
    engine::Routine IEAction();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
    Frame frame_;
};
