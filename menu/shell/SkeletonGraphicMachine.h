#pragma once
// A menu figure that plays its entrance each time it comes on screen, then idles.
#include "engine/object/Behaviour.h"

#include <string>

class SkeletonGraphicMachine : public engine::Behaviour {
public:
    std::string stateAppear;
    std::string stateIdle;

    void OnEnable() override;
};
