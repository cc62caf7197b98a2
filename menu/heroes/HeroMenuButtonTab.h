#pragma once
// A button of the hero tab's page bar: sprite 1 while its page is shown, else sprite 0.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ImageUI;

class HeroMenuButtonTab : public engine::Behaviour {
public:
    engine::Ref<ImageUI> imageUI;

    void Activate(bool value);
};
