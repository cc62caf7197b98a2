#pragma once
// A button of the menu's tab bar; its animation shows whether its page is the one on screen.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Animator;
}

class MenuUIItem : public engine::Behaviour {
public:
    void Awake() override;
    void Activate(bool value);

private:
    engine::NotCopied<engine::Ref<engine::Animator>> animator_;
};
