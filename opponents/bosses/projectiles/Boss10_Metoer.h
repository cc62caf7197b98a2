#pragma once
// A meteor: it falls straight on its point at 20 units a second and, landing, hurts everything
// within 1 unit with its one packet.
#include <functional>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "battle/movement/PointerMovement.h"
#include "core/helpers/GameExtension.h"
#include "engine/assets/Templates.h"
#include "engine/object/Transform.h"

class Boss10_Metoer : public Base_FindTarget {
public:
    static constexpr float kSpeed = 20.0f;

    engine::TemplateRef explosiveSource;
    Damager damager;
    engine::Ref<PointerMovement> movement;

    engine::Vector2 posCheck() const override { return GameExtension::ToPosition2D(transform().position()); }
    float range() const override { return 1.0f; }

    void Fire(const engine::Vector3& position, float speed, std::function<void()> explosive);
    void Awake() override;

private:
    void Land(const std::function<void()>& explosive);
};
