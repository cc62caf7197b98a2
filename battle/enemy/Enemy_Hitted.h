#pragma once
// The hit flash of an enemy: a short grey tint, at most once per 0.2 s so a stream of hits does
// not leave it grey. A frozen enemy keeps its ice colour.
#include "battle/damage/IObjectDestroyed.h"
#include "battle/damage/IObjectInit.h"
#include "battle/enemy/Enemy_Affect.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"

class Enemy_Hitted : public engine::Behaviour, public IObjectDestroyed, public IObjectInit {
public:
    // A flash may start.
    bool activate = true;
    engine::Ref<engine::Renderer> render;
    engine::Ref<Enemy_Affect> affect;

    void OnHitted();
    void OnObjectInited() override;
    void OnObjectDestroyed() override;

    void Awake() override;

private:
    bool Frozen() const { return affect && affect->IsFreeze(); }
    void SetBlack(const engine::Color& black);
};
