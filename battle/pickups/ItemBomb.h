#pragma once
// Hurts everything on screen near the bomb. The trap bomb shares the blast.
#include <cstdint>

#include "battle/pickups/Item.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

class ItemBomb : public Item {
public:
    std::uint32_t layerTarget = 0;
    engine::Ref<engine::Camera> camView;

    // What each target takes; grows with the stage and the bomb upgrade.
    static float Damage();
    // Targets on the mask within 40 units whose position lies strictly inside the camera's view.
    // Without a camera nothing is on screen, so nothing is hit.
    static void Blast(engine::Component& taker, const engine::Vector3& centre, std::uint32_t layerTarget,
                      const engine::Camera* camView);

    void Start() override;

protected:
    void Use() override;
};
