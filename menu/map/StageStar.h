#pragma once
// A row of star images showing the first n.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

class StageStar : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> stars;

    void Setup(int star);
    // The reveal of a newly won star: the stars before it at once, the new one after two real
    // seconds with its "poc" animation and the "star" sound.
    void StarUp(int star);

private:
    engine::Routine IEStarUp(int star);
};
