#pragma once
// Boss 1 hurls itself onto the hero: it marks the spot as for its leap, turns for 1.5 s and comes
// down on the mark in one high half-second jump. From the mark to the landing its body is armed:
// whatever it touches is hurt, and the crash raises the landing effect on the mark.
#include <string>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectDestroyed.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

namespace engine {
class TrackEntry;
struct SkeletonEventData;
}  // namespace engine

class Boss1_Kamikaze : public Base_FindTarget, public IBossAction, public IObjectDestroyed {
public:
    static constexpr float kRange = 3.5f;
    static constexpr float kJumpHeight = 20.0f;
    static constexpr float kJumpTime = 0.5f;

    // Unset: the boss root.
    engine::Ref<engine::Transform> posCenterArea;
    std::string stateAttack;
    std::string stateDown;
    // Unset: the first skeleton among the boss's children.
    engine::Ref<engine::SkeletonAnimator> skeletonAnimation;
    engine::Ref<engine::Transform> body;
    engine::TemplateRef warningObject;
    engine::TemplateRef landBrokenSource;
    float damage = 1000.0f;
    engine::Vector3 pos;
    bool isCastSkill = false;
    engine::Vector3 posMove;
    bool rotate = false;
    engine::Ref<engine::GameObject> warning;

    engine::Vector2 posCheck() const override;
    float range() const override { return kRange; }
    bool CanAction() override { return true; }
    float Action() override;
    void OnObjectDestroyed() override { FreeWarning(); }
    void FreeWarning();

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;

private:
    engine::Routine IEAction();
    Damager NewDamager();
    void Crash();
    void AnimationState_Event(engine::TrackEntry& entry, const engine::SkeletonEventData& e);
};
