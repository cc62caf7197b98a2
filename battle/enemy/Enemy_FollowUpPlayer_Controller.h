#pragma once
// Sets an enemy on the hero for each new life. It follows whichever hero is in play at the time,
// so a revived or changed hero is chased as well.
#include "battle/damage/IObjectInit.h"
#include "battle/enemy/Enemy_Motor.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Enemy_FollowUpPlayer_Controller : public engine::Behaviour, public IObjectInit {
public:
    engine::Ref<Enemy_Motor> motor;

    void Awake() override;
    void OnObjectInited() override;
};
