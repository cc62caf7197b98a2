#pragma once
// A meteor of Fiden's rain: it falls straight onto its point and hurts everything within 3 of
// where it lands.
#include <functional>

#include "battle/damage/Base_FindTarget.h"
#include "battle/damage/Damager.h"
#include "engine/assets/Templates.h"
#include "engine/object/Ref.h"

class PointerMovement;

class FidenMetoer : public Base_FindTarget {
public:
    struct Def {
        engine::TemplateRef explosiveSource{};
        std::uint32_t layerTarget = 0;
    };
    void Apply(const Def& def) {
        explosiveSource = def.explosiveSource;
        layerTarget = def.layerTarget;
    }

    static constexpr float kBlast = 3.0f;

    engine::TemplateRef explosiveSource{};
    Damager damager;
    engine::Ref<PointerMovement> movement;

    engine::Vector2 posCheck() const override;
    float range() const override { return kBlast; }

    void Fire(const engine::Vector3& point, float speed, std::function<void()> callback = {});

    void Awake() override;

private:
    void Land(const std::function<void()>& callback);
};
