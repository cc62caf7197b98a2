#pragma once
// Counted immunity: every call adds one for its own time, so overlapping immunities last until
// the last one ends. While immune the hero sits on the layer enemies pass through.
#include "battle/damage/IObjectDestroyed.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class Hero_Immune : public engine::Behaviour, public IObjectDestroyed {
public:
    struct Def {
        engine::GameObject* shieldObj = nullptr;
    };
    void Apply(const Def& def) { shieldObj = def.shieldObj; }

    int count = 0;
    // The object's own layer, taken when it is created.
    int layer = 0;
    engine::Ref<engine::GameObject> shieldObj;

    void Immunity(float time);
    bool IsImmunity() const { return count > 0; }

    void Awake() override;
    void OnObjectDestroyed() override;

private:
    static engine::Routine IEImmunity(Hero_Immune* self, float time);
};
