#pragma once
// The hero's steering. The hero always moves along its heading, and the heading turns toward the
// stick, so a sharp turn is a curve rather than a jump.
#include <optional>
#include <string>
#include <vector>

#include "battle/damage/ISlow.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class Hero_Motor : public engine::Behaviour, public ISlow {
public:
    struct Def {
        float speed = 5.0f;
        float speedMultiply = 1.0f;
        float speedRotate = 1.0f;
        engine::Vector2 extents{1.0f, 1.0f};
        engine::GameObject* tankObj = nullptr;
        engine::GameObject* bodyHero = nullptr;
        engine::GameObject* directionObj = nullptr;
    };
    void Apply(const Def& def);

    float speed = 5.0f;
    float speedMultiply = 1.0f;
    float speedRotate = 1.0f;
    // The half size kept inside the map.
    engine::Vector2 extents{1.0f, 1.0f};
    float timeSlow = 0.0f;
    engine::Vector2 directionCurrent{};
    // The map's box; without one the hero is not held in.
    std::optional<engine::Bounds> bounds;
    // Set by the loader for the first hero of a stage, which walks in to the centre.
    bool moveToCenter = false;
    // The last frame was steered by the player.
    bool isControler = false;
    engine::Ref<engine::GameObject> tankObj;
    engine::Ref<engine::GameObject> bodyHero;
    engine::Ref<engine::GameObject> directionObj;
    std::vector<std::string> voices;

    float Speed() const;
    engine::Vector2 direction() const;
    engine::Vector2 activateDirection() const;
    engine::Quaternion currentRotation() const;
    bool isMoving() const;

    // A new slow replaces a running one.
    void Slow(float time, float speedNew) override;
    void MoveDirection(engine::Vector2 d);

    void Start() override;
    void Update() override;

private:
    void PlayVoiceOnTouch();
    engine::Transform& Tank();

    float speedBase_ = 5.0f;
};
