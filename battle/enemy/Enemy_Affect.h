#pragma once
// An enemy's status effects. Freezes stack by count: the enemy stays frozen until the last one
// ends. A burn takes a tenth of the current health per second without a hit, so it never kills.
#include "battle/damage/Base_Data.h"
#include "battle/damage/IBurn.h"
#include "battle/damage/IFreeze.h"
#include "battle/damage/IObjectInit.h"
#include "engine/animation/SkeletonAnimator.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"

class Enemy_Affect : public engine::Behaviour, public IFreeze, public IBurn, public IObjectInit {
public:
    struct Def {
        bool canFreeze = true;
        bool canBurn = true;
    };
    void Apply(const Def& def) {
        canFreeze = def.canFreeze;
        canBurn = def.canBurn;
    }

    bool canFreeze = true;
    bool canBurn = true;
    int countFreeze = 0;
    // Ticks done by the latest burn.
    int timeBurn = 0;
    float timeLimit = 0.0f;
    engine::Ref<engine::Rigidbody2D> rig;
    engine::Ref<engine::Renderer> render;
    engine::Ref<engine::SkeletonAnimator> skeleton;
    engine::Ref<Base_Data> data;

    void Freeze(float time) override;
    void Burn(float time) override;
    bool IsFreeze() const { return countFreeze > 0; }
    // Ends every freeze at once.
    void Clean();

    void Awake() override;
    void OnObjectInited() override;
    // Switching off drops the pending thaws and burns with the object's sequences, so their
    // counts must go too.
    void OnDisable() override;

private:
    engine::NotCopied<int> burning_;
    void EndFreeze();
    void SetLook(const engine::Color& black, const engine::Color& color);
    void Normal();
    static engine::Routine IEEndFreeze(Enemy_Affect* self, float time);
    static engine::Routine IEBurn(Enemy_Affect* self);
};
