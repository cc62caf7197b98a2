#pragma once
// A fan of lasers that bounce off the arena walls: the boss aims for 1 s, the paths show as
// warnings for 2 s, and the animator's "fire" event turns them into beams. Shared: raw damage.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"
#include "opponents/bosses/projectiles/LaserReflection.h"

class Boss_LaserReflection : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Transform> posAttack;
    std::vector<engine::Ref<LaserReflection>> lasers;
    float damage = 1000.0f;
    // Unset: the first among the boss's children.
    engine::Ref<AnimatorEventCatcher> eventCatcher;
    bool loolAtPlayer = false;
    // Not read.
    std::uint32_t layerTarget = 0;

    // Laser i of n leaves along r + a (-r.y, r.x), a = i + 0.5 - n / 2: one unit apart sideways.
    static engine::Vector2 FanDirection(const engine::Vector2& r, int i, int n);

    bool CanAction() override { return true; }
    float Action() override;
    void Awake() override;
    void Update() override;
    void OnObjectDestroyed() override { loolAtPlayer = false; }

private:
    engine::Routine IEAction();
    void OnEvent(std::string_view name);
};
