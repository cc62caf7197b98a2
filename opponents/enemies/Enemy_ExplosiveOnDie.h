#pragma once
// The death blast, only in a normal stage at very hard: the fall hurts everything within 2 units.
#include "battle/damage/Base_FindTarget.h"
#include "core/helpers/GameExtension.h"
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"

class Enemy_ExplosiveOnDie : public Base_FindTarget {
public:
    static constexpr float kRadius = 2.0f;

    engine::TemplateRef explosiveSource;
    float damage = 1000.0f;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return kRadius; }

    // Whether the stage being played arms the blast.
    static bool Armed();
    void Awake() override;
    void OnKnockedDown();
};
