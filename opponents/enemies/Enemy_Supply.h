#pragma once
// Leaves a supply box where the enemy leaves play.
#include "battle/damage/IObjectDestroyed.h"
#include "engine/assets/Templates.h"
#include "engine/object/Behaviour.h"

class Enemy_Supply : public engine::Behaviour, public IObjectDestroyed {
public:
    engine::TemplateRef boxSource;

    void OnObjectDestroyed() override;
};
