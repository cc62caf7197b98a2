#pragma once
// The debris turrets, in two halves that alternate: "attack" throws a piece from every throwing
// point whose line meets a wall, and each piece lands short of the wall as a small turret;
// "attack2" calls the pieces back one by one. The move rests 20 s after each use. Shared: raw
// damage. When its boss leaves play the pieces go with it and the move is free for the next life.
#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/damage/IObjectDestroyed.h"
#include "core/visual/AnimatorEventCatcher.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/sequence/Routine.h"
#include "opponents/bosses/IBossAction.h"
#include "opponents/bosses/projectiles/DebrisBoss12.h"

class Boss_Action12 : public engine::Behaviour, public IBossAction, public IObjectDestroyed {
public:
    static constexpr float kRest = 20.0f;
    static constexpr float kReach = 100.0f;
    static constexpr float kRecallApart = 0.4f;

    engine::Ref<engine::Animator> anim;
    engine::TemplateRef debrisSource;
    std::uint32_t layerWall = 0;
    std::vector<engine::Ref<engine::Transform>> posThrows;
    std::uint32_t layerTarget = 0;
    float damageFire = 1000.0f;
    // Unset: the first among the boss's children.
    engine::Ref<AnimatorEventCatcher> eventCatcher;
    std::vector<engine::Ref<DebrisBoss12>> debrises;
    // The next use recalls.
    bool attacking = false;
    // Resting.
    bool action = false;

    void Throw();
    void Return();

    bool CanAction() override { return !action; }
    float Action() override;
    void Awake() override;
    void OnObjectDestroyed() override;

private:
    engine::Routine IEAction();
    engine::Routine IEReturn();
    void OnEvent(std::string_view name);
};
