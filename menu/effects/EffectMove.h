#pragma once
// One reward icon in flight: out along a curve through its turning point toward where its
// counter stood at launch, fading in on the way, then straight on to wherever the counter is now.
// Everything runs on real time, so icons still land on a paused board.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

namespace BE {

class EffectMove : public engine::Behaviour {
public:
    // Runs when the icon arrives, just before it switches itself off.
    std::function<void()> onEnd;

    void Move(const engine::Vector3& turningPoint, const engine::Transform& end, float speed);

private:
    engine::Routine IEMove(engine::Vector3 turningPoint, engine::Ref<engine::Transform> end, float speed);
};

}  // namespace BE
