#pragma once
// One bar of the reserve box (gold or gems): the amount over the maximum, counted up or down to a
// new value in about twenty frames after a second's pause, so the player sees the video's drop land.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

class AdsRewardReserveProcess : public engine::Behaviour {
public:
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Slider> bar;
    // The value shown now.
    int oldValue = 0;

    void SetValue(int current, int max);
    void DisplayValue(int current, int max);

private:
    engine::Routine IECount(int current, int max);
};
