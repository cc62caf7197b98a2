#pragma once
// The hero's pickup collector: whatever pickup its circle touches flies to the hero. The magnet
// talent widens the circle.
#include <any>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/CircleCollider2D.h"

class MagnetDatabase;

class Magnet : public engine::Behaviour {
public:
    // Before the talent is taken.
    static constexpr float kBaseRange = 0.7f;

    engine::Ref<engine::CircleCollider2D> col;
    const MagnetDatabase* database = nullptr;

    float Range() const { return range_; }
    void SetRange(float value);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void OnTalentChanged(const std::any& argument);

    float range_ = kBaseRange;
};
