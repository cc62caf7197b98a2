#pragma once
// Break HP limit (breakHpLimit): every reload raises the hero's max HP by a step fixed at the
// level change (that moment's max HP times the level's share); HP itself does not rise. A revival
// sets max HP back, and the raises start again on the new value.
#include "arsenal/weapons/TalentWeapon.h"
#include "core/tables/talents/BreakLimitDatabase.h"
#include "engine/object/Ref.h"

class Base_Data;

class IncreaseLimitHp : public TalentWeapon<BreakLimitDatabase, TalentID::breakHpLimit> {
public:
    struct Def {
        engine::GameObject* healObj = nullptr;
    };
    void Apply(const Def& def) { healObj = def.healObj; }

    engine::Ref<engine::GameObject> healObj;
    engine::Ref<Base_Data> dataBaseHero;

    void Attack() override;
    void Awake() override;

protected:
    void OnLevel(int level) override;

private:
    void ShowHeal();
};
