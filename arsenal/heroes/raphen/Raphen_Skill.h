#pragma once
// Raphen's and CowBoy's skill: for the hero's main-skill time the weapon reaches farther and calls
// the summon instead of shooting, and a bar over the hero empties as the time runs out. Pressing
// it again starts over from the full time.
#include "battle/hero/Hero_Skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Raphen_Skill : public Hero_Skill {
public:
    struct Def {
        engine::GameObject* loaderObj = nullptr;
        engine::GameObject* loader = nullptr;
    };
    void Apply(const Def& def) {
        loaderObj = def.loaderObj;
        loader = def.loader;
    }

    // Shown while the skill runs.
    engine::Ref<engine::GameObject> loaderObj;
    // The bar's fill: its x scale is the share of the time left.
    engine::Ref<engine::GameObject> loader;
    float fill = 1.0f;

    // The hero's current main-skill time, from Raphen's or CowBoy's stats, whichever the hero has.
    float timeAction() const;

    void Action() override;
    void SetIsSkilling(bool value) override;
    void OnObjectDestroyed() override;

private:
    void SetFill(float value);
    static engine::Routine IEAction(Raphen_Skill* self);
};
