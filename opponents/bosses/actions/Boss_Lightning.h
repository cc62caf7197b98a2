#pragma once
// Lightning lines over the hero's half of the boss arena: five warnings at once, five lines on the
// animator's "attack" event, standing 10 s and hurting what walks into them. Shared: raw damage.
#include <string_view>
#include <utility>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"

class Boss_Lightning : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    static constexpr int kLines = 5;
    static constexpr float kLife = 10.0f;

    using Segment = std::pair<engine::Vector2, engine::Vector2>;

    engine::Ref<engine::Animator> anim;
    engine::TemplateRef lightningSource;
    engine::TemplateRef hintSource;
    float damage = 1000.0f;
    // Unset: the first among the boss's children.
    engine::Ref<AnimatorEventCatcher> eventCatcher;
    std::vector<engine::Ref<engine::GameObject>> hintObjs;
    std::vector<engine::Ref<engine::GameObject>> lightningObjs;
    std::vector<Segment> points;

    // The five lines over the hero's half of the rectangle (centre x, y, size x, y): vertical ones
    // when `vertical`, else horizontal; a hero on the centre line counts as left or below.
    static std::vector<Segment> Layout(const engine::Vector4& barrier, const engine::Vector3& hero, bool vertical);

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void OnObjectDestroyed() override;

private:
    void OnEvent(std::string_view name);
    engine::Routine IELines();
    static void SwitchOff(std::vector<engine::Ref<engine::GameObject>>& objects);
};
