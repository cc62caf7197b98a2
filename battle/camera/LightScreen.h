#pragma once
// The white flash over the whole screen on explosions and at the start of boss fights: it fades
// in over the first half of its time and out over the second. A new flash always restarts from
// clear.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ScreenFlash.h"

class LightScreen : public engine::Behaviour {
public:
    static inline engine::Ref<LightScreen> Instance;

    engine::Ref<engine::ScreenFlash> image;

    // Does nothing without a flash in the scene.
    static void Action(float time);

    void Awake() override;

private:
    static engine::Routine IEAction(LightScreen* self, float time);
};
