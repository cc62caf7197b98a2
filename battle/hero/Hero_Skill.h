#pragma once
// The base of the heroes' active skills. Each hero's skill starts its cast in Action and calls
// the base, which speaks the skill's line.
#include "battle/damage/Damager.h"
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Hero_Data;

class Hero_Skill : public engine::Behaviour, public IObjectDestroyed {
public:
    engine::Ref<Hero_Data> data;

    // A new packet for one hit of the skill.
    virtual Damager damager();
    virtual void Action();
    // A cast runs: no talent offer may cover it.
    virtual bool IsSkilling() const { return isSkilling_; }
    virtual void SetIsSkilling(bool value) { isSkilling_ = value; }

    void Awake() override;
    void OnObjectDestroyed() override {}

private:
    bool isSkilling_ = false;
};
