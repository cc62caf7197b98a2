#pragma once
// A fighter's health bar, somewhere below the fighter; its first child is the bar itself, hidden
// once the fighter is down.
#include "battle/damage/Base_Data.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"

class Blood : public engine::Behaviour {
public:
    struct Def {
        engine::ui::Image* hpBar = nullptr;
    };
    void Apply(const Def& def) { hpBar = def.hpBar; }

    engine::Ref<engine::ui::Image> hpBar;
    engine::Ref<Base_Data> data;
    engine::Ref<engine::GameObject> child;

    void Awake() override;

private:
    void OnHpChanged(float hp, float maxHp);
};
