#pragma once
// A parked vehicle's hint: now and then it plays its call animation three times over, then rests
// a random while (4 to 12 s), so the eye finds it without it nagging.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

class VehicleHelp : public engine::Behaviour {
public:
    struct Def {
        engine::Animator* anim = nullptr;
        std::string action = "action";
        std::string idle = "idle";
    };
    void Apply(const Def& def);

    engine::Ref<engine::Animator> anim;
    std::string action;
    std::string idle;

    void OnEnable() override;

private:
    static engine::Routine IEHelp(VehicleHelp* self);
};
