#pragma once
// A hero figure in the menu: now and then it shows off its action, and idles in between.
#include "engine/object/Behaviour.h"

#include <string>

class HeroPreview : public engine::Behaviour {
public:
    std::string clipAction;
    std::string clipIdle;

    void OnEnable() override;

private:
    engine::Routine IEPreview();
};
