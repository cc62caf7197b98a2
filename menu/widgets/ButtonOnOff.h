#pragma once
// A button that flips an icon on and off at each tap.
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

class ButtonOnOff : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> iconOnOff;

    void Awake() override;
    void Activate();
};
