#pragma once
// The slash enemy: it looks for the hero every half second and, within 4 units, swings; the swing's
// "attack" event sends a slash wave toward its head.
#include <string_view>

#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"
#include "opponents/enemies/Enemy_Skill.h"

class Enemy_Slash : public Enemy_Skill {
public:
    static constexpr float kReach = 4.0f;

    engine::Ref<engine::Animator> anim;
    engine::TemplateRef slashSource;
    engine::Ref<engine::Transform> head;
    engine::Ref<AnimatorEventCatcher> eventCatcher;

    void Awake() override;
    void OnObjectInited() override;

private:
    engine::Routine IEAttack();
    void OnEvent(std::string_view name);
};
