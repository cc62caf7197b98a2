#pragma once
// Hadad's bolt: a chain beam twice as thick as the picture. It hits when its own animation says
// so ("TakeDamage"), once per link, and after a jump plays that animation again for the next
// link; with no jump left, or nothing in reach, it goes back to its pool. So a bolt whose
// animation lacks the event would stay on without ever hitting: the content checks each one.
#include "arsenal/kit/ChainBeam.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
struct AnimationEvent;
}  // namespace engine

class LightningStrike_Hadad : public ChainBeam {
public:
    static constexpr const char* kHitEvent = "TakeDamage";
    static constexpr float kHeight = 2.0f;

    LightningStrike_Hadad() { height = kHeight; }

    void Attack(const engine::Vector3& rootPoint, engine::GameObject& to) { ChainBeam::Fire(rootPoint, to); }
    // One hit and maybe one jump; a jump starts the bolt's animation over.
    void TakeDamage();

    void Awake() override;
    void OnAnimationEvent(const engine::AnimationEvent& e) override;

private:
    engine::Ref<engine::Animator> animator_;
};
