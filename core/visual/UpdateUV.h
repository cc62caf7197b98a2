#pragma once
// Scrolls its renderer's texture: conveyor belts, flowing water, moving backdrops.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

class UpdateUV : public engine::Behaviour {
public:
    struct Def {
        engine::Vector2 offset{};
        bool unTimeScale = false;
    };
    UpdateUV() = default;
    explicit UpdateUV(const Def& d) : offset(d.offset), unTimeScale(d.unTimeScale) {}

    // Texture units per second.
    engine::Vector2 offset;
    // Keeps scrolling while the game is paused.
    bool unTimeScale = false;

    void Update() override;
};
